/*
 * Draws a character's health and defense. Each change of health or of its maximum is stored and
 * then redrawn by one shared method, which sets the main bar and the text at once and lets the
 * slow bar follow.
 */
#include "core/characters/health_panel.h"

#include "common/utils/string_formatter.h"

namespace Core::Characters {

using Common::StringFormatter::FormatNumber;

ENGINE_COMPONENT(HealthPanel);

void HealthPanel::Read(Engine::AssetReader& in) {
  in("_healthSlider", _healthSlider);
  in("_healthSlowFillSlider", _healthSlowFillSlider);
  in("_healthFillImage", _healthFillImage);
  in("_healthText", _healthText);
  in("_panelGO", _panelGO);
  in("_defenseText", _defenseText);
  in("_defensePanelGO", _defensePanelGO);
  in("_slowFillDuration", _slowFillDuration);
}

void HealthPanel::SetCharacter(Engine::Sprite fillSprite, const CharacterData& data) {
  SetFillSprite(fillSprite);
  // The maximum goes first, because a redraw with a maximum of 0 only logs an error.
  SetMaxHealth(data.MaxHealth);
  SetHealth(data.Health);
  SetDefense(data.Defense);
}

void HealthPanel::SetMaxHealth(int maxHealth) {
  _maxHealth = maxHealth;
  Refresh();
}

void HealthPanel::SetHealth(int health) {
  _health = health;
  Refresh();
}

void HealthPanel::SetDefense(int defense) {
  _defenseText->SetText(FormatNumber(defense));
  // A defense of 0 hides the badge altogether.
  _defensePanelGO->SetActive(defense > 0);
}

void HealthPanel::Refresh() {
  // Guards the division below. The health is already stored by then, so a later SetMaxHealth still
  // shows it.
  if (_maxHealth == 0) {
    Engine::Log::Error("Необходимо сначала установить максимальное здоровье");
    return;
  }
  const float fraction = static_cast<float>(_health) / static_cast<float>(_maxHealth);
  _healthSlider->SetValue(fraction);
  _healthText->SetText(FormatNumber(_health) + "/" + FormatNumber(_maxHealth));

  // The old slide is stopped first, or two tweens would write to the same bar. The new one starts
  // from wherever the bar has got to, so quick hits in a row make one continuous slide.
  _slowFillTween.Kill();
  _slowFillTween = Engine::TweenValue(
      *this, [this] { return _healthSlowFillSlider->Value(); },
      [this](float value) { _healthSlowFillSlider->SetValue(value); }, fraction, _slowFillDuration);
}

}  // namespace Core::Characters
