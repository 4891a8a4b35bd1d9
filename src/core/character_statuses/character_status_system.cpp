/*
 * Keeps a list of statuses for each registered character and shows them on its panel. A character
 * is added first, hits then append statuses through AddStatus, TryEndStatuses drops those that
 * have run out, and removal hands the list back to the pool. Durations are only read here;
 * counting them down is left to the code that plays the turns. SetStatusesPanel does not run by
 * itself, so a panel shows the state of its last call.
 */
#include "core/character_statuses/character_status_system.h"

#include "core/character_statuses/character_statuses_panel.h"

namespace Core::CharacterStatuses {
namespace {

using Characters::CharacterData;

/// What a panel shows of all the statuses of one type.
struct StatusPanelInfoData {
  CharacterStatusType StatusType = CharacterStatusType::None;
  int Duration = 0;  // the longest left
};

}  // namespace

void CharacterStatusSystem::AddCharacterToSystem(const CharacterData& characterData) {
  if (_characterDataToStatusesPairs.contains(&characterData)) {
    Engine::Log::Error("Не возможно добавить ключ в словарь статусов персонажей, т.к. ключ уже содержит в словаре");
    return;
  }
  // The key is the address of the data, not its content, so the object must stay in place until it
  // is removed from the system.
  _characterDataToStatusesPairs[&characterData] = &_statusesPool.GetFreeElement();
}

void CharacterStatusSystem::RemoveCharacterFromSystem(const CharacterData* characterData) {
  if (!characterData) {
    Engine::Log::Error("Не возможно убрать ключ из словаря статусов персонажей, т.к. искомый ключ = null");
    return;
  }
  // Extracting takes the entry out of the map but keeps its list reachable, so it can be emptied
  // and returned below.
  const auto entry = _characterDataToStatusesPairs.extract(characterData);
  if (!entry) {
    Engine::Log::Error("Не возможно убрать ключ из словаря статусов персонажей, т.к. ключ не содержится в словаре");
    return;
  }
  // The pool hands the list out again, and the next character must not inherit these statuses.
  entry.mapped()->clear();
  _statusesPool.Free(*entry.mapped());
}

void CharacterStatusSystem::AddStatus(const CharacterData& characterData, const Characters::HitData& hitData) {
  const auto entry = _characterDataToStatusesPairs.find(&characterData);
  if (entry == _characterDataToStatusesPairs.end()) return;

  const auto add = [&](std::unique_ptr<ICharacterStatus> status) {
    // A type without a settings row only loses its sound; the status is added all the same.
    if (const auto* row = _characterStatusesConfig.GetCharacterStatusConfigData(status->StatusType())) {
      _soundsSystem.PlaySound(row->ApplySoundConfigData);
    }
    entry->second->push_back(std::move(status));
  };
  // The three checks are independent, so one hit can leave several statuses. A duration of 0 means
  // that the hit lacks that effect. Repeated hits add further entries and do not extend an old
  // one.
  if (hitData.FreezeDuration > 0) {
    add(std::make_unique<FreezeCharacterStatus>(hitData.FreezeDuration, hitData.FreezePercent));
  }
  if (hitData.BurnDuration > 0) add(std::make_unique<BurnCharacterStatus>(hitData.BurnDuration, hitData.BurnDamage));
  if (hitData.StunDuration > 0) add(std::make_unique<StunCharacterStatus>(hitData.StunDuration));
}

const StatusList& CharacterStatusSystem::GetStatuses(const CharacterData& characterData) const {
  // The method returns a reference, so an unknown character needs an empty list that outlives the
  // call.
  static const StatusList none;
  const auto entry = _characterDataToStatusesPairs.find(&characterData);
  return entry == _characterDataToStatusesPairs.end() ? none : *entry->second;
}

void CharacterStatusSystem::TryEndStatuses() {
  for (const auto& [character, statuses] : _characterDataToStatusesPairs) {
    std::erase_if(*statuses, [](const auto& status) { return status->Duration <= 0; });
  }
}

void CharacterStatusSystem::SetStatusesPanel(CharacterStatusesPanel& panel, const CharacterData& data) const {
  StatusPanelInfoData infos[] = {
      {CharacterStatusType::Freeze}, {CharacterStatusType::Burn}, {CharacterStatusType::Stun}};
  for (StatusPanelInfoData& info : infos) {
    for (const auto& status : GetStatuses(data)) {
      // Statuses of one type share an icon that shows the longest: burns with 2 and 3 turns left
      // show 3.
      if (status->StatusType() == info.StatusType) info.Duration = std::max(info.Duration, status->Duration);
    }
    CharacterStatusElement& element = ElementOf(panel, info.StatusType);
    element.SetDuration(info.Duration);
    // An element is made even for a type that is not active, and is then hidden with a duration of
    // 0.
    element.SetActive(info.Duration > 0);
  }
}

CharacterStatusElement& CharacterStatusSystem::ElementOf(CharacterStatusesPanel& panel,
                                                         CharacterStatusType type) const {
  for (const auto& element : panel.StatusElements) {
    if (element->StatusType() == type) return *element;
  }
  const auto element = _characterStatusesConfig.CharacterStatusElementTemplate.Instantiate(panel.Container);
  element->SetStartType(type);
  if (const auto* row = _characterStatusesConfig.GetCharacterStatusConfigData(type)) {
    element->SetIconSprite(row->IconSprite);
  }
  // Storing the element lets the next call find it by type instead of making a second one.
  return *panel.StatusElements.emplace_back(element);
}

}  // namespace Core::CharacterStatuses
