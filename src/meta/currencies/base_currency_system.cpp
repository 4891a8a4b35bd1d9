/*
 * Keeps a running amount beside the stored one and raises an event on each add, which makes the
 * bound panels count to the new amount. Initialize has to come first, as it loads the amount and
 * has screens bound to it. An animated add pays nothing at its start: the value goes through
 * Receive when the coins have landed, or at once where no flight can be shown.
 */
#include "meta/currencies/base_currency_system.h"

#include "common/utils/extensions.h"
#include "common/utils/saturate.h"
#include "engine/core/random.h"
#include "meta/currencies/add_currency_view.h"

namespace Meta::Currencies {
namespace {

/// A direction in space as the screen shows it, so that the coins fill a disc instead of forming a ring.
Engine::Vec2 RandomSpread() {
  Engine::RandomStream& dice = Engine::Random::Cosmetic();
  const float depth = dice.Range(-1, 1);
  // The root is the radius of a unit sphere's slice at that depth: 1 at depth 0, 0.8 at 0.6, and 0
  // at either end.
  return Engine::DirectionOf(dice.Range(0, 360)) * std::sqrt(1 - depth * depth);
}

Engine::Sequence FlyCoins(const AddCurrencyView& view, Engine::Vec2 target,
                          const AddCurrencyUIAnimationConfig& config) {
  const Engine::Sequence flight(view);
  for (const auto& coin : view.CoinViews) {
    const Engine::Vec2 spread = view.Owner().Position() + RandomSpread() * config.FirstMoveMaxDistance;
    // Each coin draws its own delay, so they leave one by one: with the default config between 0.3
    // and 0.5, the last landing by 1.5.
    const float departure = config.FirstMoveDuration + Engine::Random::Cosmetic().Range(0, config.FlyToTargetMaxDelay);
    flight.Insert(0, Engine::TweenPosition(coin->Owner(), spread, config.FirstMoveDuration));
    flight.Insert(departure, Engine::TweenPosition(coin->Owner(), target, config.FlyToTargetDuration));
  }
  return flight;
}

}  // namespace

template <class Currency>
void BaseCurrencySystem<Currency>::Initialize() {
  _amount = StoredAmount();
  _screenManager.Decorate(this, &BaseCurrencySystem::BindScreen);
}

template <class Currency>
void BaseCurrencySystem<Currency>::Clear() {
  // Goes first, so that no coin still in the air can pay into the emptied purse. The stored amount
  // is left as it is.
  _flights.End();
  _amount = 0;
  _screenManager.OnCreateScreen.Remove(this, &BaseCurrencySystem::BindScreen);
}

template <class Currency>
void BaseCurrencySystem<Currency>::AddCurrency(int value) {
  _amount = Common::SaturatingAdd(_amount, value);
  // Listeners run before the record is written, so they must take the amount from the event or
  // from GetAmount, not from the record.
  this->OnAmountChange.Raise(_amount);
  StoredAmount() = _amount;
}

template <class Currency>
Engine::Task BaseCurrencySystem<Currency>::AnimatedAddCurrencyAsync(int value, Engine::Vec2 startPosition) {
  // The coins fly on the screen that was shown alone: the settings may lie over it.
  const auto& screens = _screenManager.ShownScreens();
  const CurrencyPanel* panel = screens.empty() ? nullptr : PanelOf(*screens.front());
  const auto* animation = _currenciesConfig.GetUIAnimationConfig<AddCurrencyUIAnimationConfig>();
  const CurrencyConfig* currency = _currenciesConfig.GeCurrencyConfig(Currency::Type);
  // With nothing to fly, or nowhere to fly to, the value is still paid, only without the show.
  if (!panel || !animation || !currency) {
    Receive(value);
    return {};
  }

  Engine::Object* screen = &screens.front()->Owner();
  const auto& viewTemplate = animation->AddCurrencyViewTemplate;
  // Compares the squared length, so a start closer to zero than 0.00001 counts as none given.
  const bool hasStart = glm::dot(startPosition, startPosition) >= 1e-10f;
  const Engine::Ref<AddCurrencyView> view =
      hasStart ? viewTemplate.Instantiate(screen, startPosition) : viewTemplate.Instantiate(screen);
  view->SetCoinSprite(currency->IconSprite);

  // Can be called both at the end of a flight and on a kill, hence the check that the view is
  // still there.
  const auto removeCoins = [view] {
    if (view) view->Owner().Destroy();
  };
  // The payment is a step of the sequence, while a kill runs only the removal. A flight cut short
  // therefore adds nothing.
  const Engine::Tween flight = FlyCoins(*view, panel->Owner().Position(), *animation)
                                   .AppendCallback([this, value] { Receive(value); })
                                   .AppendCallback(removeCoins)
                                   .OnKill(removeCoins);
  return Common::MotionExtensions::ToTask(_flights.Own(flight));
}

template <class Currency>
void BaseCurrencySystem<Currency>::BindScreen(Common::BaseScreen& screen) {
  CurrencyPanel* panel = PanelOf(screen);
  if (!panel) return;
  // Set plainly, so that a new screen opens with the right amount instead of counting up to it.
  panel->SetAmount(_amount, false);
  this->OnAmountChange.Add(panel, &CurrencyPanel::SetAmountSmooth);
}

template <class Currency>
void BaseCurrencySystem<Currency>::Receive(int value) {
  // A virtual call, so that flown coins also go through a subclass's override, such as the one
  // that saves.
  AddCurrency(value);
  if (value > 0) _soundsSystem.PlaySound(Sounds::SoundKey::CurrencyIncrease);
}

// The template's bodies are in this file, so a further currency needs a line here and an extern
// one in the header, or it will not link.
template class BaseCurrencySystem<SoftCurrency>;
template class BaseCurrencySystem<CoreGameCurrency>;

}  // namespace Meta::Currencies
