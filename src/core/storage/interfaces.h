#pragma once

#include <tuple>
#include <utility>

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

  /// Whether the file now holds the record. A failure is reported, and the record in memory stays as it is.
  template <class T>
  bool Save() {
    if (_heldSaves > 0) {
      std::get<Held<T>>(_held).IsDue = true;
      return true;
    }
    return Write(GetStorageData<T>());
  }

  /// The saves that `change` asks for are held, and each record is written once when it returns. So each file holds
  /// the whole change or none of it, though of two files one may have it and the other not. Whether every write held
  /// back worked.
  template <class Change>
  bool SaveTogether(Change&& change) {
    ++_heldSaves;
    try {
      change();
    } catch (...) {
      --_heldSaves;
      throw;
    }
    if (--_heldSaves > 0) return true;
    return WriteHeld<AllPlayerStorageData>() & WriteHeld<GameLoopStorageData>() & WriteHeld<MetaStorageData>();
  }

 protected:
  virtual bool Write(const AllPlayerStorageData& record) = 0;
  virtual bool Write(const GameLoopStorageData& record) = 0;
  virtual bool Write(const MetaStorageData& record) = 0;

  std::tuple<AllPlayerStorageData, GameLoopStorageData, MetaStorageData> _storagesData;

 private:
  template <class T>
  struct Held {
    bool IsDue = false;
  };

  template <class T>
  bool WriteHeld() {
    return !std::exchange(std::get<Held<T>>(_held).IsDue, false) || Save<T>();
  }

  int _heldSaves = 0;
  std::tuple<Held<AllPlayerStorageData>, Held<GameLoopStorageData>, Held<MetaStorageData>> _held;
};

class IAddPlayerCardSystem : public Engine::Tracked {
 public:
  Engine::Event<> OnAdd;

  /// A negative count spends cards. Either way the hero is opened, and the caller saves the heroes.
  virtual void AddCards(Players::PlayerType playerType, int count) = 0;
};

}  // namespace Core::Storage
