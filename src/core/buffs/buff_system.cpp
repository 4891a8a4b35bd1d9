/*
 * Runs the shop from its opening to its close. `ShowChooseBuffScreen` starts the sale, and `Draw`
 * picks the offers, marks them and fills the cards. Taps come back through the screen's events: a
 * refresh charges and draws again, while a purchase or a close ends the sale and leads to
 * `CloseScreen`. The marks `IsFree` and `IsEnoughCurrency` sit on the shared configs, not on the
 * cards. Purchases are kept twice, as config pointers here and as keys in storage, and buying,
 * consuming and clearing change both.
 */
#include "core/buffs/buff_system.h"

#include <algorithm>

#include "common/utils/saturate.h"
#include "core/buffs/choose_buff_screen.h"
#include "engine/core/random.h"
#include "engine/platform/analytics.h"

namespace Core::Buffs {
namespace {

using Meta::Sounds::SoundKey;

constexpr std::size_t OfferCount = 3;
constexpr Meta::Tutorial::StepData ShopHint{3, 1};

int PriceOf(const BuffConfig& buff) { return buff.IsFree ? 0 : buff.Cost; }

// The list must not be empty. The pointer is read before the erase, which invalidates the
// iterator, and the removal keeps the same entry from being drawn twice.
const BuffConfig* TakeAtRandom(std::vector<const BuffConfig*>& buffs) {
  const auto taken = buffs.begin() + Engine::Random::Index(static_cast<int>(buffs.size()));
  const BuffConfig* buff = *taken;
  buffs.erase(taken);
  return buff;
}

// Works on its own copy of the list, so thinning it out leaves the caller's offers whole. With
// costs of 50, 30 and 30 the first is dropped and one of the other two becomes free. At least one
// offer is required.
void MakeOneOfTheCheapestFree(std::vector<const BuffConfig*> offers) {
  const int lowestCost = std::ranges::min(offers, {}, &BuffConfig::Cost)->Cost;
  std::erase_if(offers, [&](const BuffConfig* offer) { return offer->Cost != lowestCost; });
  TakeAtRandom(offers)->IsFree = true;
}

template <class T>
void EraseFirst(std::vector<T>& items, const T& item) {
  if (const auto found = std::ranges::find(items, item); found != items.end()) items.erase(found);
}

}  // namespace

BuffSystem::BuffSystem(Common::IScreenManager& screenManager, Purse& currencySystem,
                       Storage::IDataStorageSystem& dataStorageSystem, Meta::Tutorial::ITutorialSystem& tutorialSystem,
                       Meta::Sounds::ISoundsSystem& soundsSystem, const BuffsConfig& buffsConfig,
                       const Effects::EffectsConfig& effectsConfig)
    : _screenManager(screenManager),
      _currencySystem(currencySystem),
      _dataStorageSystem(dataStorageSystem),
      _tutorialSystem(tutorialSystem),
      _soundsSystem(soundsSystem),
      _buffsConfig(buffsConfig),
      _effectsConfig(effectsConfig) {}

void BuffSystem::Initialize() {
  _screen = _screenManager.GetScreen<ChooseBuffScreen>();
  if (_screen) {
    _screen->BuyParticleSystem.Create(_effectsConfig, *_screen->BuyEffectContainer);
    _screen->OnBuyBuffButtonClick.Add(this, &BuffSystem::BuyBuff);
    _screen->OnCloseButtonClick.Add(this, &BuffSystem::CloseButtonClick);
    _screen->OnRefreshButtonClick.Add(this, &BuffSystem::RefreshButtonClick);
  }

  _boughtBuffs.clear();
  // Keys become config pointers again, since `IsBought` compares addresses. A key that finds no
  // config is passed over but stays in the record.
  for (const BuffTypeData key : SavedBuffs()) {
    if (const BuffConfig* buff = _buffsConfig.GetBuffConfig(key)) _boughtBuffs.push_back(buff);
  }
  ClearOfferMarks();
}

void BuffSystem::Clear() {
  // Ended before the rest is taken down, because the animation's last step calls `CloseScreen` on
  // this object.
  _boughtAnimation.End();
  _isSelling = false;
  _boughtBuffs.clear();
  if (_screen) {
    _screen->BuyParticleSystem.StopReplaying();
    _screen->OnBuyBuffButtonClick.RemoveAll(this);
    _screen->OnCloseButtonClick.RemoveAll(this);
    _screen->OnRefreshButtonClick.RemoveAll(this);
  }
  // The saved record goes too, so an `Initialize` after this starts with no buffs.
  SavedBuffs().clear();
  ClearOfferMarks();
}

void BuffSystem::ShowChooseBuffScreen() {
  if (!_screen) {
    OnCloseChooseBuffScreen.Raise();  // the run goes on without its shop
    return;
  }
  _soundsSystem.PlaySound(SoundKey::ShowBuffs);
  _isSelling = true;
  _refreshStep = 0;
  Draw();
}

// Removes one entry from each list, so a second entry for the same buff would stay.
void BuffSystem::ConsumeBuff(const BuffConfig& buff) {
  EraseFirst(_boughtBuffs, &buff);
  EraseFirst(SavedBuffs(), buff.BuffTypeData);
}

void BuffSystem::Draw() {
  const bool isTutorialShop = IsTutorialShop();
  const Offers offers = isTutorialShop ? _buffsConfig.TutorialBuffs : DrawOffers();
  // Marked before the cards are filled and the hint is chosen, as both read this flag.
  for (const BuffConfig* offer : offers) offer->IsEnoughCurrency = CanPay(PriceOf(*offer));

  for (std::size_t index = 0; index < _screen->BuffPanels.size(); ++index) {
    ChooseBuffPanel& card = *_screen->BuffPanels[index];
    // With two offers and three cards the third card is hidden. Offers beyond the number of cards
    // are not shown.
    card.Owner().SetActive(index < offers.size());
    if (index < offers.size()) FillCard(card, *offers[index]);
  }
  _screen->PrepareScreen();

  const bool canRefresh = CanPay(RefreshCost());
  _screen->SetRefreshButton(RefreshCost(), canRefresh, ButtonSprite(canRefresh), ButtonTextColor(canRefresh));
  _screenManager.ShowScreen<ChooseBuffScreen>();
  if (isTutorialShop) ShowShopHint(offers);
}

// The hint leaves only its card to be tapped, so it would trap a player who cannot buy that card.
void BuffSystem::ShowShopHint(const Offers& offers) {
  if (!offers.empty() && offers.front()->IsEnoughCurrency && !IsBought(*offers.front())) {
    _tutorialSystem.ShowTutorial(ShopHint.Sequence, ShopHint.Step, &_screen->BuffPanels.front()->Owner());
  } else {
    _tutorialSystem.HideTutorial(ShopHint.Sequence, ShopHint.Step);  // a re-draw has spent the money while it waited
  }
}

BuffSystem::Offers BuffSystem::DrawOffers() const {
  // A copy, because each draw removes what it takes. If the catalogue has five buffs and four are
  // bought, one candidate is left and the loop below stops at a single offer.
  Offers candidates = _buffsConfig.BuffConfigs;
  std::erase_if(candidates, [this](const BuffConfig* buff) { return IsBought(*buff); });

  Offers offers;
  while (offers.size() < OfferCount && !candidates.empty()) offers.push_back(TakeAtRandom(candidates));
  if (Engine::Random::Value() <= _buffsConfig.FreeBuffChance && !offers.empty()) MakeOneOfTheCheapestFree(offers);
  return offers;
}

void BuffSystem::FillCard(ChooseBuffPanel& card, const BuffConfig& offer) const {
  card.SetIcon(offer.IconSprite);
  card.SetBuyCost(PriceOf(offer));
  card.SetBuffType(offer.BuffTypeData);
  card.SetBuffInfoText(offer.Description);
  card.SetBought(IsBought(offer));
  // Without data for this rarity the card keeps the look it had before.
  if (const BuffRarityConfigData* rarity = _buffsConfig.GetBuffRarityConfigData(offer.BuffRarityType)) {
    card.SetRarity(rarity->BackSprite, rarity->IconBackSprite, rarity->RarityBackSprite, rarity->Name);
  }
  const bool canBuy = !IsBought(offer) && offer.IsEnoughCurrency;
  card.SetBuyButtonInteractable(canBuy, ButtonSprite(canBuy), ButtonTextColor(canBuy));
}

void BuffSystem::RefreshButtonClick() {
  if (!_isSelling || !CanPay(RefreshCost())) return;
  PlayButtonFeedback(_soundsSystem);
  // Charged before the step goes up, as `RefreshCost` depends on it: with a base of 10 and a step
  // of 5, the first re-draw costs 10 and the next 15.
  _currencySystem.AddCurrency(-RefreshCost());
  ++_refreshStep;
  Draw();
}

void BuffSystem::BuyBuff(BuffTypeData key) {
  if (!_isSelling) return;
  const BuffConfig* buff = _buffsConfig.GetBuffConfig(key);
  if (!buff || !CanPay(PriceOf(*buff))) return;
  // Ends the sale before anything is paid, so that a second tap during the animation can neither
  // buy again nor close early.
  _isSelling = false;

  PlayButtonFeedback(_soundsSystem);
  _soundsSystem.PlaySound(SoundKey::BuyBuff);
  _tutorialSystem.HideTutorial(ShopHint.Sequence, ShopHint.Step);
  _boughtBuffs.push_back(buff);
  SavedBuffs().push_back(key);
  // The free mark decides the charge, so the marks may be cleared only after this.
  if (!buff->IsFree) _currencySystem.AddCurrency(-buff->Cost);
  Engine::Analytics::CustomEvent(fmt::format("ChoseBuff:{0}", Engine::EnumName(key.BuffType)));
  ClearOfferMarks();

  const auto* animation = _buffsConfig.GetUIAnimationConfig<ChooseBuffScreenBoughtUIAnimationConfig>();
  // With no animation there is no later callback to close the shop, so it closes at once and
  // whoever waits for the event is not left hanging.
  if (!animation) {
    CloseScreen();
    return;
  }
  const auto close = [this] { CloseScreen(); };
  _boughtAnimation.Own(_screen->ShowBuffBought(*buff, close, *animation));
  _screen->BuyParticleSystem.Play();
}

void BuffSystem::CloseButtonClick() {
  // After a purchase the end of the animation does the closing. A tap let through here would raise
  // the close event a second time.
  if (!_isSelling) return;
  _isSelling = false;
  PlayButtonFeedback(_soundsSystem);
  CloseScreen();
}

void BuffSystem::CloseScreen() {
  _screen->BuyParticleSystem.StopReplaying();
  OnCloseChooseBuffScreen.Raise();
}

// Can be const although it writes, since the marks may be changed through pointers to const
// configs.
void BuffSystem::ClearOfferMarks() const {
  for (const BuffConfig* buff : _buffsConfig.BuffConfigs) {
    buff->IsFree = false;
    buff->IsEnoughCurrency = false;
  }
}

// The fixed offers stop as soon as either the whole tutorial or just this hint's step is complete.
bool BuffSystem::IsTutorialShop() const {
  auto& progress = _dataStorageSystem.GetStorageData<Storage::MetaStorageData>();
  return !progress.IsTutorialComplete && !progress.GetTutorialStorageData(ShopHint).IsComplete;
}

bool BuffSystem::IsBought(const BuffConfig& buff) const {
  return std::ranges::find(_boughtBuffs, &buff) != _boughtBuffs.end();
}

// A price of 0 passes without a look at the purse, so a free offer can be taken at any balance.
bool BuffSystem::CanPay(int price) const { return price == 0 || _currencySystem.GetAmount() >= price; }

int BuffSystem::RefreshCost() const {
  // The factor 1.0 moves the sum into double, so a large step count stops at the int limit instead
  // of overflowing.
  return Common::SaturateToInt(_buffsConfig.RefreshBuffsCost + 1.0 * _refreshStep * _buffsConfig.RefreshBuffsCostStep);
}

Engine::Sprite BuffSystem::ButtonSprite(bool isActive) const {
  return isActive ? _buffsConfig.ActiveBuyButtonSprite : _buffsConfig.InactiveBuyButtonSprite;
}

Engine::Color BuffSystem::ButtonTextColor(bool isActive) const {
  return isActive ? _buffsConfig.ActiveBuyButtonTextColor : _buffsConfig.InactiveBuyButtonTextColor;
}

// Gives out the stored list itself, so what callers add or erase changes the run record directly.
std::vector<BuffTypeData>& BuffSystem::SavedBuffs() const {
  return _dataStorageSystem.GetStorageData<Storage::GameLoopStorageData>().BoughtBuffs;
}

}  // namespace Core::Buffs
