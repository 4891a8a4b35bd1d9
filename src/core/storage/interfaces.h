#pragma once

#include <tuple>

#include "core/storage/storage_data.h"
#include "engine/core/event.h"
#include "engine/tasks/task.h"

namespace Core::Storage {

/// Owns the three save records. Services change a record in place and save it themselves; nothing is saved for them.
class IDataStorageSystem : public Engine::Tracked {
 public:
  /// After `ClearAll`, for those who have taken something from the old records.
  Engine::Event<> OnClearAll;

  /// A record whose file is missing or broken starts afresh.
  virtual Engine::Task LoadAsync() = 0;
  /// Resets all three records, and saves them.
  virtual void ClearAll() = 0;

  /// The same object for the life of the game: loading and clearing change it in place.
  template <class T>
  T& GetStorageData() {
    return std::get<T>(_storagesData);
  }

  template <class T>
  void Save() {
    Write(GetStorageData<T>());
  }

 protected:
  virtual void Write(const AllPlayerStorageData& record) = 0;
  virtual void Write(const GameLoopStorageData& record) = 0;
  virtual void Write(const MetaStorageData& record) = 0;

  std::tuple<AllPlayerStorageData, GameLoopStorageData, MetaStorageData> _storagesData;
};

class IAddPlayerCardSystem : public Engine::Tracked {
 public:
  Engine::Event<> OnAdd;

  /// A negative count spends cards. Either way the hero is opened, and the caller saves the heroes.
  virtual void AddCards(Players::PlayerType playerType, int count) = 0;
};

}  // namespace Core::Storage
