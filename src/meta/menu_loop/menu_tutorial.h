#pragma once

#include "core/storage/storage_data.h"

namespace Meta::MenuLoop {

/// The sequences of the hints that the menu shows or asks about. Each has the one step 1.
namespace Hint {

inline constexpr int PreviousShot = 4;  // of the tutorial battle
inline constexpr int OpenHero = 7;
inline constexpr int LevelUp = 8;
inline constexpr int StartRun = 9;

}  // namespace Hint

/// The player is past this hint, or past the whole tutorial.
inline bool IsHintDone(Core::Storage::MetaStorageData& progress, int sequence) {
  return progress.IsTutorialComplete || progress.GetTutorialStorageData(sequence, 1).IsComplete;
}

/// The tutorial battle is behind the player for good.
inline bool HasReachedMenu(Core::Storage::MetaStorageData& progress) {
  return progress.IsTutorialComplete || progress.GetTutorialStorageData(Hint::OpenHero, 1).IsStarted;
}

}  // namespace Meta::MenuLoop
