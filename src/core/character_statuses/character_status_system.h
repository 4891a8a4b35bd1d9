/*
 * Declares the service that ties characters to the statuses hits have left on them. Lists come
 * from a pool and are reached through a map keyed by the character's address, so adding and
 * removing a character must be paired.
 */
#pragma once

#include <unordered_map>

#include "common/utils/simple_pool.h"
#include "core/character_statuses/configs.h"
#include "core/character_statuses/interfaces.h"
#include "meta/sounds/interfaces.h"

namespace Core::CharacterStatuses {

// Characters that were never added are tolerated: AddStatus ignores them and GetStatuses gives an
// empty list.
class CharacterStatusSystem : public ICharacterStatusSystem {
 public:
  CharacterStatusSystem(Meta::Sounds::ISoundsSystem& soundsSystem,
                        const CharacterStatusesConfig& characterStatusesConfig)
      : _soundsSystem(soundsSystem), _characterStatusesConfig(characterStatusesConfig) {}

  void AddCharacterToSystem(const Characters::CharacterData& characterData) override;
  void RemoveCharacterFromSystem(const Characters::CharacterData* characterData) override;
  void AddStatus(const Characters::CharacterData& characterData, const Characters::HitData& hitData) override;
  const StatusList& GetStatuses(const Characters::CharacterData& characterData) const override;
  void TryEndStatuses() override;
  void SetStatusesPanel(CharacterStatusesPanel& panel, const Characters::CharacterData& data) const override;

 private:
  /// The panel's element of that type, which is made when it is first needed.
  CharacterStatusElement& ElementOf(CharacterStatusesPanel& panel, CharacterStatusType type) const;

  Meta::Sounds::ISoundsSystem& _soundsSystem;
  const CharacterStatusesConfig& _characterStatusesConfig;

  // Lends out the lists; a list goes back empty when its character is removed.
  Common::SimplePool<StatusList> _statusesPool;
  // Both pointers are borrowed: the character belongs to the caller and the list to the pool.
  std::unordered_map<const Characters::CharacterData*, StatusList*> _characterDataToStatusesPairs;
};

}  // namespace Core::CharacterStatuses
