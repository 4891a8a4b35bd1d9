#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace Core::DamageTexts {

/// One floating text.
class DamageTextPanel : public Engine::Component {
 public:
  Engine::Ref<Engine::CanvasGroup> CanvasGroup;

  void Read(Engine::AssetReader& in) override;
  void Update(float deltaTime) override;

  void SetText(std::string text) { _damageText->SetText(std::move(text)); }
  void SetColor(Engine::Color color) { _damageText->Color = color; }
  /// Of the label alone, since the panel's own scale is animated.
  void SetScale(float value) { _damageText->Owner().SetLocalScale(value); }

  /// Notes what the styled text covers now, at its full size and before it drifts.
  void MarkPlace();
  /// That place, with all that it has been raised by.
  const Engine::Rect& Place() const { return _place; }
  /// Slides the label up inside the panel by that many world units, or down for a negative height.
  void Raise(float height);
  /// The height in the world of a pixel of the letters.
  float Pixel() const { return _pixel; }
  /// How far the panel has drifted up since its place was marked.
  float Drift() const { return Owner().Position().y - _startY; }
  /// Keeps the letters that far over the place of another text, wherever each has drifted; for the texts of one
  /// list, which start and so drift at different moments.
  void SitOn(DamageTextPanel& below, float overlap);

 private:
  Engine::Ref<Engine::Text> _damageText;
  Engine::Rect _place;
  float _fullScale = 1;
  float _pixel = 1;
  float _startY = 0;
  Engine::Ref<DamageTextPanel> _below;
  float _overlap = 0;
  float _heightToRise = 0;
};

}  // namespace Core::DamageTexts
