#pragma once

#include "core/characters/character_data.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace Core::Characters {

/// A health bar with its defense badge. A loss shows at once, and a second bar slides down behind it.
class HealthPanel : public Engine::Component {
 public:
  void Read(Engine::AssetReader& in) override;

  /// Shows a character that has just entered the battle.
  void SetCharacter(Engine::Sprite fillSprite, const CharacterData& data);

  void SetFillSprite(Engine::Sprite sprite) { _healthFillImage->Sprite = sprite; }
  void SetMaxHealth(int maxHealth);
  void SetHealth(int health);
  void SetDefense(int defense);

 private:
  void Refresh();

  Engine::Ref<Engine::Slider> _healthSlider;
  Engine::Ref<Engine::Slider> _healthSlowFillSlider;
  Engine::Ref<Engine::Image> _healthFillImage;
  Engine::Ref<Engine::Text> _healthText;
  Engine::Ref<Engine::Object> _panelGO;
  Engine::Ref<Engine::Text> _defenseText;
  Engine::Ref<Engine::Object> _defensePanelGO;
  float _slowFillDuration = 0.5f;  // seconds

  int _health = 0;
  int _maxHealth = 0;
  Engine::Tween _slowFillTween;
};

}  // namespace Core::Characters
