/*
 * Runs the hero grid and the hero screen on top of the save data. Showing the grid builds its
 * cards once and refills them on each visit; a tap on a card either unfolds its panel or opens the
 * hero screen, where a level can be bought. Each action takes a fresh HeroStanding, changes the
 * save record, saves it and fills the view again. The level-up hint of the tutorial is tied to the
 * same flow, and is withdrawn whenever the button it points at cannot be pressed.
 */
#include "meta/menu_loop/heroes/heroes_system.h"

#include "common/utils/saturate.h"
#include "common/utils/string_formatter.h"
#include "engine/platform/analytics.h"
#include "engine/platform/haptics.h"
#include "meta/menu_loop/heroes/hero_screen.h"
#include "meta/menu_loop/heroes/heroes_screen.h"
#include "meta/menu_loop/menu_tutorial.h"

namespace Meta::MenuLoop {

using Common::StringFormatter::FormatNumber;
using Core::Players::PlayerLevelConfigData;
using Core::Storage::AllPlayerStorageData;
using Core::Storage::MetaStorageData;

namespace {

void FillProgress(HeroProgressView& view, const std::string& name, const HeroStanding& standing) {
  view.SetNameText(name);
  view.SetLevelText(standing.Row.Level);
  // At the highest level there is no target to show, so the count is left alone and the callers'
  // SetIsMaxLevel writes over it.
  if (standing.Next) view.SetCardCount(standing.Row.CardCount, standing.Next->CostCards);
}

// The member pointer picks the stat, so one function serves all three. Damage of 10 now and 14 at
// the next level shows 10 with a gain of 4. A level without config data counts as 0.
void FillStat(HeroStatElement& element, const HeroStanding& standing, int PlayerLevelConfigData::*stat) {
  const int value = standing.Current ? standing.Current->*stat : 0;
  const int gain = standing.Next ? Common::SaturatingSubtract(standing.Next->*stat, value) : 0;
  element.SetValueText(FormatNumber(value));
  element.SetLevelUpValueText("+" + FormatNumber(gain));
  element.SetLevelUpTextActive(standing.Next != nullptr);
}

}  // namespace

void HeroesSystem::Initialize() {
  // Fetched once and kept. If there is no such screen, its events are never wired, and the other
  // methods check for null before touching the effect or the hint.
  _heroScreen = _screenManager.GetScreen<HeroScreen>();
  if (!_heroScreen) return;
  _heroScreen->LevelUpParticleSystem.Create(_effectsConfig, *_heroScreen->LevelUpEffectContainer);
  _heroScreen->OnCloseButtonClick.Add(this, &HeroesSystem::HeroScreenCloseButtonClick);
  _heroScreen->OnLevelUpButtonClick.Add(this, &HeroesSystem::HeroScreenLevelUpButtonClick);
}

void HeroesSystem::ShowHeroesScreen() {
  // Here, not at the close button: the hero screen can be left by the bottom bar too.
  if (_heroScreen) _heroScreen->LevelUpParticleSystem.StopReplaying();
  _heroesScreen = _screenManager.ShowScreen<HeroesScreen>();
  if (!_heroesScreen) return;
  // Cards are built on the first visit only; building them again would double the grid.
  if (_heroesScreen->HeroElements.empty()) {
    for (const PlayerConfig* hero : _playersConfig.PlayerConfigs) AddCard(*hero);
  }
  // Levels, card counts and the current hero may have changed since the last visit.
  for (const auto& card : _heroesScreen->HeroElements) FillCard(*card);
  CloseSelectPanels();
}

MetaStorageData& HeroesSystem::Progress() const { return _dataStorageSystem.GetStorageData<MetaStorageData>(); }

// Made anew for each use, since Current and Next are looked up once, for the level the hero has at
// that moment.
HeroStanding HeroesSystem::StandingOf(const PlayerConfig& hero) const {
  return {hero, _dataStorageSystem.GetStorageData<AllPlayerStorageData>()};
}

void HeroesSystem::AddCard(const PlayerConfig& hero) {
  // The row is chosen from the number of cards already in the list, so this must come before the
  // push_back below.
  const Engine::Ref<HeroElement> card =
      _heroesConfig.HeroElementTemplate.Instantiate(&_heroesScreen->GetPossibleHeroElementContainer());
  // Registered before the card can be filled or tapped, because HeroOf looks it up here.
  _heroElementToPlayerConfigPairs[card] = &hero;
  card->OnElementButtonClick.Add(this, &HeroesSystem::HeroElementSelectButtonClick);
  card->OnOpenButtonClick.Add(this, &HeroesSystem::HeroElementOpenButtonClick);
  card->OnSelectButtonClick.Add(this, &HeroesSystem::HeroElementSelectHeroButtonClick);
  _heroesScreen->HeroElements.push_back(card);
}

void HeroesSystem::FillCard(HeroElement& card) {
  const PlayerConfig& hero = HeroOf(card);
  const HeroStanding standing = StandingOf(hero);
  card.SetBackColor(hero.BackHeroInfoPanelColor);
  card.SetIconImage(hero.HeroIconSprite);
  FillProgress(card, hero.HeroName, standing);
  // HasCards is also true at the highest level, so a finished hero gets the full sprite.
  card.SetCardSliderFillSprite(standing.HasCards() ? _heroesConfig.HeroCardSliderFullSprite
                                                   : _heroesConfig.HeroCardSliderSprite);
  card.SetSelectedHero(hero.PlayerType == Progress().CurrentPlayerType);
  card.SetIsMaxLevel(!standing.Next);
  card.SetIsOpened(standing.IsOpened);
}

void HeroesSystem::CloseSelectPanels() {
  for (const auto& card : _heroesScreen->HeroElements) card->SetSelectedPanelActive(false);
}

// A tap on the current hero goes straight to the hero screen. On any other hero it folds or
// unfolds the card's panel, with at most one panel open in the grid.
void HeroesSystem::HeroElementSelectButtonClick(HeroElement& card) {
  Sounds::PlayButtonFeedback(_soundsSystem);
  if (HeroOf(card).PlayerType != Progress().CurrentPlayerType) {
    // Read before all panels are closed. Afterwards it would always be false, and a second tap
    // could not fold the panel.
    const bool wasOpen = card.IsSelected();
    CloseSelectPanels();
    card.SetSelectedPanelActive(!wasOpen);
    return;
  }

  HeroElementOpenButtonClick(card);
  if (!_heroScreen || IsHintDone(Progress(), Hint::LevelUp)) return;
  _tutorialSystem.HideTutorial(Hint::OpenHero, 1);
  _tutorialSystem.ShowTutorial(Hint::LevelUp, 1, &_heroScreen->LevelUpButton->Owner());
  // The check inside HeroElementOpenButtonClick ran before this hint was shown, so it has to be
  // made again.
  SkipLevelUpHintIfUnaffordable();
}

void HeroesSystem::HeroElementSelectHeroButtonClick(HeroElement& card) {
  Sounds::PlayButtonFeedback(_soundsSystem);
  // Goes by the standing, so a hero opened for test can be selected too.
  if (!StandingOf(HeroOf(card)).IsOpened) return;
  // Moves the marker to the tapped card and gives the other cards their select button back,
  // without refilling them.
  for (const auto& each : _heroesScreen->HeroElements) each->SetSelectedHero(each == &card);
  Progress().CurrentPlayerType = HeroOf(card).PlayerType;
  _dataStorageSystem.Save<MetaStorageData>();
}

void HeroesSystem::HeroElementOpenButtonClick(HeroElement& card) {
  Sounds::PlayButtonFeedback(_soundsSystem);
  if (!_screenManager.ShowScreen<HeroScreen>()) return;
  // Sets the level-up button's Interactable, which the hint check below reads, so the order
  // matters.
  FillHeroScreen(HeroOf(card));
  // Remembered for the level-up button, whose event does not say which hero is meant.
  _openedHeroElement = &card;
  SkipLevelUpHintIfUnaffordable();  // it may still be on its way, from a look at another hero
}

void HeroesSystem::FillHeroScreen(const PlayerConfig& hero) {
  const HeroStanding standing = StandingOf(hero);
  HeroScreen& screen = *_heroScreen;
  screen.SetRarityColors(hero.BackHeroColor, hero.CloudHeroColor, hero.BackHeroInfoPanelColor);
  screen.SetIconSkin(hero.SkinName);
  FillProgress(screen, hero.HeroName, standing);
  FillStat(*screen.AttackHeroStatElement, standing, &PlayerLevelConfigData::Damage);
  FillStat(*screen.HealthHeroStatElement, standing, &PlayerLevelConfigData::Health);
  FillStat(*screen.DefenseHeroStatElement, standing, &PlayerLevelConfigData::Defense);
  screen.SetExtraInfoText(hero.HeroExtraInfo);
  screen.SetIsMaxLevel(!standing.Next);
  screen.SetLevelUpCostText(standing.Next ? standing.Next->Cost : 0);

  const int coins = _softCurrencySystem.GetAmount();
  const bool canBuy = standing.CanLevelUp(coins);
  // The button needs an open hero, cards and coins, but the text colour judges coins alone. If the
  // next level costs 500 coins and 10 cards, a player with 600 coins and 4 cards sees the
  // enough-coins colour on a disabled button.
  screen.SetCanLevelUp(
      canBuy,
      standing.HasCoins(coins) ? _heroesConfig.EnoughCurrencyTextColor : _heroesConfig.NotEnoughCurrencyTextColor,
      canBuy ? _heroesConfig.EnoughCurrencyLevelUpButtonSprite : _heroesConfig.NotEnoughCurrencyLevelUpButtonSprite);
}

void HeroesSystem::SkipLevelUpHintIfUnaffordable() {
  // That hint lets nothing but the level-up button be tapped, so over a dead button it would hold the player for good.
  if (!_heroScreen->LevelUpButton->Interactable) _tutorialSystem.HideTutorial(Hint::LevelUp, 1);
}

// Buys one level for the hero last opened, so HeroElementOpenButtonClick must have run before.
// Cards and coins are both checked before anything is changed.
void HeroesSystem::HeroScreenLevelUpButtonClick() {
  _soundsSystem.PlaySound(Sounds::SoundKey::ButtonTap);
  const PlayerConfig& hero = HeroOf(*_openedHeroElement);
  const HeroStanding standing = StandingOf(hero);
  if (!standing.CanLevelUp(_softCurrencySystem.GetAmount())) {
    FillHeroScreen(hero);  // the button was out of date
    SkipLevelUpHintIfUnaffordable();
    return;
  }

  Engine::Haptics::Play(Engine::Haptics::Kind::Success);
  // Row refers to the save record, so this changes the record itself. Next was looked up before
  // and still points at the level being bought: going from 3 to 4, the costs below are those of
  // level 4, while Row.Level already reads 4.
  ++standing.Row.Level;
  _addPlayerCardSystem.AddCards(hero.PlayerType, -standing.Next->CostCards);
  _dataStorageSystem.Save<AllPlayerStorageData>();
  Engine::Analytics::UpgradeEvent("Hero", hero.HeroName, standing.Row.Level);
  _softCurrencySystem.AddCurrency(-standing.Next->Cost);
  _heroScreen->LevelUpParticleSystem.Play();

  // Once that hint is done, opening the same hero again refreshes the stats, the price and the
  // button for the new level.
  if (IsHintDone(Progress(), Hint::StartRun)) {
    HeroElementOpenButtonClick(*_openedHeroElement);
  } else {
    // The menu then moves on to the journey; until it does, the screen shows what was bought.
    _tutorialSystem.HideTutorial(Hint::LevelUp, 1);
    _dataStorageSystem.Save<MetaStorageData>();
    FillHeroScreen(hero);
  }
  _soundsSystem.PlaySound(Sounds::SoundKey::Upgrade);
}

void HeroesSystem::HeroScreenCloseButtonClick() {
  Sounds::PlayButtonFeedback(_soundsSystem);
  // Going through the full show refills the cards, so a level just bought appears in the grid, and
  // it stops the effect's replay.
  ShowHeroesScreen();
}

}  // namespace Meta::MenuLoop
