/*
 * Declares the link between the cheat panel and the game's services. The services and the config
 * come in through the constructor and are held by reference, so they must outlive this object.
 * Construction alone shows nothing: the panel appears with Initialize.
 */
#pragma once

#include "core/cheats/configs.h"
#include "core/cheats/interfaces.h"
#include "core/game_loop/interfaces.h"
#include "core/storage/interfaces.h"
#include "meta/currencies/interfaces.h"

namespace Core::Cheats {

/// Makes the cheat panel, and carries out what its buttons ask. No value is bounded: a negative one subtracts.
class CheatSystem final : public ICheatSystem {
 public:
  CheatSystem(Meta::Currencies::ICurrencySystem<Meta::Currencies::SoftCurrency>& softCurrencySystem,
              Storage::IDataStorageSystem& dataStorageSystem, GameLoop::IGameLoopSystem& gameLoopSystem,
              Storage::IAddPlayerCardSystem& addPlayerCardSystem, const CheatsConfig& cheatsConfig);

  // Call it once, since each call makes another panel with its own subscriptions.
  void Initialize() override;

 private:
  // The player's progress in the storage, open to change; whoever changes it must save it.
  Storage::MetaStorageData& Progress() const;
  void AddPlayerLevel(int value);
  void SetPlayerLevel(int value);
  void ClearUpgradesData();
  // Gives `count` cards to each hero in the storage, not `count` in total.
  void AddHeroesCards(int count);

  Meta::Currencies::ICurrencySystem<Meta::Currencies::SoftCurrency>& _softCurrencySystem;
  Storage::IDataStorageSystem& _dataStorageSystem;
  GameLoop::IGameLoopSystem& _gameLoopSystem;
  Storage::IAddPlayerCardSystem& _addPlayerCardSystem;
  const CheatsConfig& _cheatsConfig;
};

}  // namespace Core::Cheats
