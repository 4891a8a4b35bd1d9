#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace Core::DamageTexts {

/// One floating text.
class DamageTextPanel : public Engine::Component {
 public:
  Engine::Ref<Engine::CanvasGroup> CanvasGroup;

  void Read(Engine::AssetReader& in) override;

  void SetText(std::string text) { _damageText->SetText(std::move(text)); }
  void SetColor(Engine::Color color) { _damageText->Color = color; }
  /// Of the label alone, since the panel's own scale is animated.
  void SetScale(float value) { _damageText->Owner().SetLocalScale(value); }

 private:
  Engine::Ref<Engine::Text> _damageText;
};

}  // namespace Core::DamageTexts
