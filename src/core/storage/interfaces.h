#pragma once

#include <tuple>
#include <type_traits>
#include <utility>

#include "core/storage/storage_data.h"
#include "engine/core/event.h"
#include "engine/core/log.h"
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
  ///
  /// A finished run on disk is not written over while the progress or the heroes, which it pays into, failed their last
  /// write and fail again: the next launch could then bank it neither from the run nor from them.
  template <class T>
  bool Save() {
    if (_heldSaves > 0) {
      std::get<Held<T>>(_held).IsDue = true;
      return true;
    }
    if constexpr (std::is_same_v<T, GameLoopStorageData>) {
      const bool isPaidOut = WriteAgainIfFailed<MetaStorageData>() & WriteAgainIfFailed<AllPlayerStorageData>();
      if (!isPaidOut && _isFinishedRunOnDisk) {
        Engine::Log::Warning("Завершённый забег остаётся в файле {0}, пока не сохранены его награды", T::TypeName);
        return false;
      }
    }
    const T& record = GetStorageData<T>();
    const bool isWritten = Write(record);
    std::get<Held<T>>(_held).HasFailed = !isWritten;
    if constexpr (std::is_same_v<T, GameLoopStorageData>) {
      if (isWritten) _isFinishedRunOnDisk = record.IsFinished();
    }
    return isWritten;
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
    const bool heroes = WriteHeld<AllPlayerStorageData>();
    const bool progress = WriteHeld<MetaStorageData>();
    const bool run = WriteHeld<GameLoopStorageData>();
    return heroes && progress && run;
  }

 protected:
  virtual bool Write(const AllPlayerStorageData& record) = 0;
  virtual bool Write(const GameLoopStorageData& record) = 0;
  virtual bool Write(const MetaStorageData& record) = 0;

  /// For the loader, once the records hold what the files held.
  void TakeUpLoadedRecords() {
    _held = {};
    _isFinishedRunOnDisk = GetStorageData<GameLoopStorageData>().IsFinished();
  }

  std::tuple<AllPlayerStorageData, GameLoopStorageData, MetaStorageData> _storagesData;

 private:
  template <class T>
  struct Held {
    bool IsDue = false;
    bool HasFailed = false;  // the file may hold less than the record
  };

  template <class T>
  bool WriteHeld() {
    return !std::exchange(std::get<Held<T>>(_held).IsDue, false) || Save<T>();
  }

  template <class T>
  bool WriteAgainIfFailed() {
    return !std::get<Held<T>>(_held).HasFailed || Save<T>();
  }

  int _heldSaves = 0;
  bool _isFinishedRunOnDisk = false;
  std::tuple<Held<AllPlayerStorageData>, Held<GameLoopStorageData>, Held<MetaStorageData>> _held;
};

class IAddPlayerCardSystem : public Engine::Tracked {
 public:
  Engine::Event<> OnAdd;

  /// A negative count spends cards. Either way the hero is opened, and the caller saves the heroes.
  virtual void AddCards(Players::PlayerType playerType, int count) = 0;
};

}  // namespace Core::Storage
