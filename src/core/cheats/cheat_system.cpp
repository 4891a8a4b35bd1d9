/*
 * Connects the buttons of the cheat panel to the services of the game. Initialize makes the panel
 * and subscribes to its buttons; from then on, everything runs from clicks. Currency, cards, time
 * scale and the end of a battle are passed on to their services, while level and upgrades are
 * changed right in the stored progress and then saved.
 */
#include "core/cheats/cheat_system.h"

#include "common/utils/saturate.h"
#include "core/cheats/cheats_view.h"

namespace Core::Cheats {

CheatSystem::CheatSystem(Meta::Currencies::ICurrencySystem<Meta::Currencies::SoftCurrency>& softCurrencySystem,
                         Storage::IDataStorageSystem& dataStorageSystem, GameLoop::IGameLoopSystem& gameLoopSystem,
                         Storage::IAddPlayerCardSystem& addPlayerCardSystem, const CheatsConfig& cheatsConfig)
    : _softCurrencySystem(softCurrencySystem),
      _dataStorageSystem(dataStorageSystem),
      _gameLoopSystem(gameLoopSystem),
      _addPlayerCardSystem(addPlayerCardSystem),
      _cheatsConfig(cheatsConfig) {}

void CheatSystem::Initialize() {
  // The view is not kept in a field: after the subscriptions below, this class has no more need of
  // it.
  const Engine::Ref<CheatsView> view = _cheatsConfig.CheatsViewTemplate.Instantiate();

  view->AddSoftCurrencyInputField->OnButtonClick.Add(this,
                                                     [this](int value) { _softCurrencySystem.AddCurrency(value); });
  view->AddPlayerLevelInputField->OnButtonClick.Add(this, &CheatSystem::AddPlayerLevel);
  view->SetPlayerLevelInputField->OnButtonClick.Add(this, &CheatSystem::SetPlayerLevel);
  view->ClearUpgradesDataButton->OnButtonClick.Add(this, &CheatSystem::ClearUpgradesData);
  // Goes to the storage as a whole, unlike ClearUpgradesData, which resets a single counter.
  view->ClearAllDataButton->OnButtonClick.Add(this, [this] { _dataStorageSystem.ClearAll(); });
  view->AddHeroesCardsInputField->OnButtonClick.Add(this, &CheatSystem::AddHeroesCards);

  view->WinButton->OnButtonClick.Add(this, [this] { _gameLoopSystem.ForceWin(); });
  view->LoseButton->OnButtonClick.Add(this, [this] { _gameLoopSystem.ForceLose(); });
  view->DefaultTimeScaleButton1->OnButtonClick.Add(this, [this] { _gameLoopSystem.SetDefaultTimeScale(1); });
  view->DefaultTimeScaleButton2->OnButtonClick.Add(this, [this] { _gameLoopSystem.SetDefaultTimeScale(2); });
  view->DefaultTimeScaleButton3->OnButtonClick.Add(this, [this] { _gameLoopSystem.SetDefaultTimeScale(3); });
  view->CompleteTutorial->OnButtonClick.Add(this, [this] { _gameLoopSystem.ForceCompleteTutorial(); });
}

// Gives a reference to the stored record, so that callers change the record itself and not a copy.
Storage::MetaStorageData& CheatSystem::Progress() const {
  return _dataStorageSystem.GetStorageData<Storage::MetaStorageData>();
}

// The sum stops at the limits of int instead of overflowing. At level 5, a value of -2 sets level
// 3.
void CheatSystem::AddPlayerLevel(int value) { SetPlayerLevel(Common::SaturatingAdd(Progress().PlayerLevel, value)); }

void CheatSystem::SetPlayerLevel(int value) {
  Progress().PlayerLevel = value;
  // Saving comes after the change, so that what is written holds the new level.
  _dataStorageSystem.Save<Storage::MetaStorageData>();
}

void CheatSystem::ClearUpgradesData() {
  // Only the count of bought upgrades is reset; the player's level stays.
  Progress().PlayerUpgradeBoughtCount = 0;
  _dataStorageSystem.Save<Storage::MetaStorageData>();
}

void CheatSystem::AddHeroesCards(int count) {
  // A copy, because those who hear of new cards may add rows.
  const auto heroes = _dataStorageSystem.GetStorageData<Storage::AllPlayerStorageData>().PlayerStoragesData;
  // Cards go to the heroes that have a row in the storage. With no rows nothing is added.
  for (const Storage::PlayerStorageData& hero : heroes) _addPlayerCardSystem.AddCards(hero.PlayerType, count);
  // Saved once after the loop, not once for each hero.
  _dataStorageSystem.Save<Storage::AllPlayerStorageData>();
}

}  // namespace Core::Cheats
