#pragma once

#include <vector>

#include "engine/assets/template.h"
#include "engine/scene/object.h"

namespace Common {

/// Makes things of one kind at a point that it was given beforehand.
template <class T>
class IPresetedSpawner : public Engine::Tracked {
 public:
  virtual void SetPoint(Engine::Object* point) = 0;
  /// Makes nothing while there is no point.
  virtual Engine::Ref<T> Spawn() = 0;
  /// Destroys the last one made.
  virtual void Clear() = 0;
};

/// Makes a thing from whichever template it is handed.
template <class T>
class IConcreteSpawner : public Engine::Tracked {
 public:
  virtual Engine::Ref<T> Spawn(const Engine::Template<T>& viewTemplate) = 0;
  /// Destroys the last one made.
  virtual void Clear() = 0;
};

/// Makes one thing for each of the rows that it was given beforehand.
template <class T, class Row>
class IMultiplePresetedSpawner : public Engine::Tracked {
 public:
  virtual void SetConfigsData(const std::vector<Row>& rows) = 0;
  /// The first `count` rows, in their order.
  virtual std::vector<Engine::Ref<T>> MultipleSpawn(int count) = 0;
  /// All the rows.
  virtual std::vector<Engine::Ref<T>> MultipleSpawn() = 0;
};

}  // namespace Common
