#include "core/damage_texts/damage_text_system.h"

#include "core/damage_texts/damage_text_panel.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"

namespace Core::DamageTexts {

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
