#pragma once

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

}  // namespace Common
