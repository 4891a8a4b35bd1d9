#include "core/damage_texts/damage_text_system.h"

#include "core/damage_texts/damage_text_panel.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"

namespace Core::DamageTexts {
namespace {

/// A higher pile than this would leave the screen.
constexpr std::size_t MostStackedTexts = 12;

}  // namespace

void DamageTextSystem::ShowText(const DamageTextData& textData) {
  const DamageTextConfig& config = _damageTextConfig;
  const DamageTextTypedConfigData* style = config.GetDamageTextConfigData(textData.DamageTextType);
  if (!style) return;

  const Engine::Vec2 scatter = Engine::Random::Cosmetic().Value() * config.DeltaStartPosition;
  const auto panel =
      config.DamageTextPanel.Instantiate(nullptr, textData.Position + config.ExtraDeltaStartPosition + scatter);
  panel->SetText(textData.Text);
  panel->SetColor(style->TextColor);
  panel->SetScale(style->TextScale);
  MakeRoomFor(*panel);

  Engine::Object& object = panel->Owner();
  const float fullScale = object.LocalScale().x;
  object.SetLocalScale(0);

  const Engine::Sequence animation(*panel);
  animation.Append(Engine::TweenScale(object, fullScale, config.ScaleInDuration).SetEase(Engine::Ease::OutBack))
      .Insert(0, Engine::TweenLocalPosition(object, object.LocalPosition() + config.DeltaMove, config.MoveDuration));
  const Engine::Tween fade =
      Engine::TweenField(*panel->CanvasGroup, panel->CanvasGroup->Alpha, 0.0f, config.FadeOutDuration);
  animation.Insert(std::max(0.0f, animation.Duration() - config.FadeOutDuration), fade.SetEase(Engine::Ease::Linear));

  const auto destroy = [panel] {
    if (panel) panel->Owner().Destroy();
  };
  _animations.Own(animation.OnComplete(destroy).OnKill(destroy));
}

/// All texts drift alike, so an earlier one whose start is raised clear of this one's stays clear of it to the end.
void DamageTextSystem::MakeRoomFor(DamageTextPanel& panel) {
  panel.MarkPlace();
  std::erase_if(_latestPanels, [](const auto& shown) { return !shown; });
  if (_latestPanels.size() == MostStackedTexts) _latestPanels.pop_back();
  _latestPanels.emplace(_latestPanels.begin(), &panel);

  _stack.Clear();
  for (DamageTextPanel* shown : _latestPanels) shown->Raise(_stack.Add(shown->Place()));
}

void DamageTextSystem::ShowTexts(std::vector<DamageTextData>& textsData, float delay) {
  const Engine::Sequence series(*this);
  for (const DamageTextData& text : textsData) {
    series.AppendCallback([this, &text] { ShowText(text); }).AppendInterval(delay);
  }

  const auto takeBack = [this, &textsData] {
    textsData.clear();
    _damageTextsDataPool.Free(textsData);
  };
  _animations.Own(series.OnComplete(takeBack).OnKill(takeBack));
}

}  // namespace Core::DamageTexts
