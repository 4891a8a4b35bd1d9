#pragma once

#include <memory>
#include <vector>

#include "core/character_statuses/character_status.h"
#include "core/characters/character_data.h"
#include "core/characters/hit_data.h"

namespace Core::CharacterStatuses {

class CharacterStatusesPanel;

/// Oldest first. Statuses of one type are never merged: each runs its own course.
using StatusList = std::vector<std::unique_ptr<ICharacterStatus>>;

/// Keeps the statuses of every character in the battle. Making them act is up to whoever gives the character its turn.
class ICharacterStatusSystem : public Engine::Tracked {
 public:
  /// The record must stay where it is until it is removed.
  virtual void AddCharacterToSystem(const Characters::CharacterData& characterData) = 0;
  virtual void RemoveCharacterFromSystem(const Characters::CharacterData* characterData) = 0;

  /// Adds the statuses that the hit carries.
  virtual void AddStatus(const Characters::CharacterData& characterData, const Characters::HitData& hitData) = 0;
  /// The live list. It outlasts the character's removal, which empties it. A stranger's is empty.
  virtual const StatusList& GetStatuses(const Characters::CharacterData& characterData) const = 0;
  /// Removes the statuses that have run out.
  virtual void TryEndStatuses() = 0;

  virtual void SetStatusesPanel(CharacterStatusesPanel& panel, const Characters::CharacterData& data) const = 0;
};

}  // namespace Core::CharacterStatuses
