/*
 * Gathers the taps of the cards and buttons into the screen's own events and plays the purchase
 * animation. Two canvas groups take turns: the main one holds the offers, the other the copy of
 * the bought card. `ShowBuffBought` leaves the main one faded out, so `PrepareScreen` has to run
 * before the shop is shown again.
 */
#include "core/buffs/choose_buff_screen.h"

#include <string>
#include <utility>

namespace Core::Buffs {
namespace {

Engine::Tween FadeOut(Engine::CanvasGroup& group, float duration) {
  return Engine::TweenField(group, group.Alpha, 0.0f, duration).SetEase(Engine::Ease::Linear);
}

}  // namespace

ENGINE_COMPONENT(ChooseBuffScreen);

void ChooseBuffScreen::Read(Engine::AssetReader& in) {
  BaseGameScreen::Read(in);
  in("_buffPanels", BuffPanels);
  in("_closeButton", _closeButton);
  in("_refreshButton", _refreshButton);
  in("_refreshText", _refreshText);
  in("_refreshCostText", _refreshCostText);
  in("_mainCanvasGroup", _mainCanvasGroup);
  in("_boughtCanvasGroup", _boughtCanvasGroup);
  in("_boughtBuffPanel", _boughtBuffPanel);
  in("_centerPoint", _centerPoint);
  in("_buyEffectContainer", BuyEffectContainer);
  // Reported on reading, because the shop's hint takes the first card without checking that there
  // is one.
  if (BuffPanels.empty()) in.Fail("_buffPanels", "the shop needs a card");
}

void ChooseBuffScreen::Start() {
  for (const auto& card : BuffPanels) card->OnBuyButtonClick.Relay(this, OnBuyBuffButtonClick);
  _closeButton->OnClick.Relay(this, OnCloseButtonClick);
  _refreshButton->OnClick.Relay(this, OnRefreshButtonClick);
}

void ChooseBuffScreen::PrepareScreen() {
  _mainCanvasGroup->Alpha = 1;
  _boughtCanvasGroup->Alpha = 0;
  // Needed when an animation was cut short, as its own step that hides this group then never ran.
  _boughtCanvasGroup->Owner().SetActive(false);
}

void ChooseBuffScreen::SetRefreshButton(int cost, bool isActive, Engine::Sprite sprite, Engine::Color color) {
  _refreshCostText->SetText(std::to_string(cost));
  _refreshButton->Interactable = isActive;
  _refreshButton->SetSprite(sprite);
  _refreshText->Color = color;
  _refreshCostText->Color = color;
}

Engine::Tween ChooseBuffScreen::ShowBuffBought(const BuffConfig& buff, std::function<void()> onEnd,
                                               const ChooseBuffScreenBoughtUIAnimationConfig& animation) {
  Engine::Object& copy = _boughtBuffPanel->Owner();
  for (const auto& card : BuffPanels) {
    // Finds the card by its key. If none matches, the copy keeps its earlier content, place and
    // size.
    if (card->BuffTypeData != buff.BuffTypeData) continue;
    _boughtBuffPanel->CopyFrom(*card);
    _boughtBuffPanel->SetBought(true);
    // Starts the copy exactly over its card, so the card seems to leave its own place.
    copy.SetPosition(card->Owner().Position());
    copy.SetLocalScale(1);  // the last purchase left it grown
    break;
  }
  _boughtCanvasGroup->Owner().SetActive(true);
  _boughtCanvasGroup->Alpha = 1;

  // The steps run in turn, except that the growth runs beside the move. With 0.2 s for the first
  // fade, 0.5 for the move, 0.3 for the growth, a delay of 1 and a last fade of 0.2, `onEnd` comes
  // after 1.9 s. `FadeInDuration` times the offers' fade to 0. The group is hidden before `onEnd`,
  // so whatever that callback opens finds the copy gone.
  return Engine::Sequence(*this)
      .Append(FadeOut(*_mainCanvasGroup, animation.FadeInDuration))
      .Append(
          Engine::TweenPosition(copy, _centerPoint->Position(), animation.MoveDuration).SetEase(Engine::Ease::Linear))
      .Join(Engine::TweenScale(copy, animation.Scale, animation.ScaleDuration).SetEase(Engine::Ease::Linear))
      .AppendInterval(animation.AfterMoveDelay)
      .Append(FadeOut(*_boughtCanvasGroup, animation.FadeOutDuration))
      .AppendCallback([this] { _boughtCanvasGroup->Owner().SetActive(false); })
      .AppendCallback(std::move(onEnd));
}

}  // namespace Core::Buffs
