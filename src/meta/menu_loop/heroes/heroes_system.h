/*
 * Declares the system behind the hero grid and the hero screen. Cards report taps with themselves
 * as the argument, the map turns a card into its hero's config, and StandingOf joins that config
 * with the save record. Everything the two screens show is derived from these and the coin amount.
 */
#pragma once

#include <map>

#include "common/screens/interfaces.h"
#include "core/effects/configs.h"
#include "core/storage/interfaces.h"
#include "meta/currencies/interfaces.h"
#include "meta/menu_loop/configs.h"
#include "meta/menu_loop/heroes/hero_standing.h"
#include "meta/menu_loop/interfaces.h"
#include "meta/sounds/interfaces.h"
#include "meta/tutorial/interfaces.h"

namespace Meta::MenuLoop {

// Only refs to the screens are held here, so their headers are needed by the source file alone.
class HeroScreen;
class HeroesScreen;

/// Lets the player choose who fights the next battle, and level heroes up with coins and cards.
class HeroesSystem final : public IHeroesSystem {
 public:
  HeroesSystem(Common::IScreenManager& screenManager, Core::Storage::IDataStorageSystem& dataStorageSystem,
               Currencies::ICurrencySystem<Currencies::SoftCurrency>& softCurrencySystem,
               Tutorial::ITutorialSystem& tutorialSystem, Sounds::ISoundsSystem& soundsSystem,
               Core::Storage::IAddPlayerCardSystem& addPlayerCardSystem, const HeroesConfig& heroesConfig,
               const Core::Players::PlayersConfig& playersConfig, const Core::Effects::EffectsConfig& effectsConfig)
      : _screenManager(screenManager),
        _dataStorageSystem(dataStorageSystem),
        _softCurrencySystem(softCurrencySystem),
        _tutorialSystem(tutorialSystem),
        _soundsSystem(soundsSystem),
        _addPlayerCardSystem(addPlayerCardSystem),
        _heroesConfig(heroesConfig),
        _playersConfig(playersConfig),
        _effectsConfig(effectsConfig) {}

  void Initialize() override;
  void ShowHeroesScreen() override;

 private:
  using PlayerConfig = Core::Players::PlayerConfig;

  // Gives the live record, not a copy: a change counts at once but is kept only after Save.
  Core::Storage::MetaStorageData& Progress() const;
  // Throws std::out_of_range for a card that did not come from AddCard.
  const PlayerConfig& HeroOf(const HeroElement& card) const { return *_heroElementToPlayerConfigPairs.at(&card); }
  HeroStanding StandingOf(const PlayerConfig& hero) const;

  void AddCard(const PlayerConfig& hero);
  // Needs the card to be in the map already.
  void FillCard(HeroElement& card);
  void CloseSelectPanels();
  void HeroElementSelectButtonClick(HeroElement& card);
  void HeroElementSelectHeroButtonClick(HeroElement& card);
  void HeroElementOpenButtonClick(HeroElement& card);

  // Leaves the hint alone, so callers follow it with SkipLevelUpHintIfUnaffordable where the hint
  // may be up.
  void FillHeroScreen(const PlayerConfig& hero);
  // Judges by the button's state, so the hero screen must have been filled first.
  void SkipLevelUpHintIfUnaffordable();
  void HeroScreenLevelUpButtonClick();
  void HeroScreenCloseButtonClick();

  Common::IScreenManager& _screenManager;
  Core::Storage::IDataStorageSystem& _dataStorageSystem;
  Currencies::ICurrencySystem<Currencies::SoftCurrency>& _softCurrencySystem;
  Tutorial::ITutorialSystem& _tutorialSystem;
  Sounds::ISoundsSystem& _soundsSystem;
  Core::Storage::IAddPlayerCardSystem& _addPlayerCardSystem;
  const HeroesConfig& _heroesConfig;
  const Core::Players::PlayersConfig& _playersConfig;
  const Core::Effects::EffectsConfig& _effectsConfig;

  // Set on each ShowHeroesScreen; the card methods rely on it.
  Engine::Ref<HeroesScreen> _heroesScreen;
  // Set once by Initialize, and null if the screen was not found.
  Engine::Ref<HeroScreen> _heroScreen;
  // Keyed by the card's address. The values point at the configs listed in _playersConfig, which
  // must therefore stay in place as long as the cards do.
  std::map<const HeroElement*, const PlayerConfig*> _heroElementToPlayerConfigPairs;
  Engine::Ref<HeroElement> _openedHeroElement;  // whose hero the hero screen shows
};

}  // namespace Meta::MenuLoop
