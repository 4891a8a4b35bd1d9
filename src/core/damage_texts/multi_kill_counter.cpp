/*
 * Counts kills and names the series once no new kill has come for KillCountDelay. AddKill sets the
 * timer back to zero, and Update, driven by the frame cycle, lets it run only while there are
 * kills to name.
 */
#include "core/damage_texts/multi_kill_counter.h"

namespace Core::DamageTexts {

MultiKillCounter::MultiKillCounter(IDamageTextSystem& damageTextSystem, Common::IFrameCycle& frameCycle,
                                   const MultiKillCounterConfig& multiKillCounterConfig)
    : _damageTextSystem(damageTextSystem), _multiKillCounterConfig(multiKillCounterConfig) {
  frameCycle.OnUpdate.Add(this, &MultiKillCounter::Update);
}

void MultiKillCounter::AddKill(Engine::Vec2 killPosition) {
  _killPosition = killPosition;
  _timer = 0;
  ++_kills;
}

void MultiKillCounter::ResetKills() {
  _timer = 0;
  _kills = 0;
}

void MultiKillCounter::Update(float deltaTime) {
  if (_kills == 0) return;
  _timer += deltaTime;
  if (_timer < _multiKillCounterConfig.KillCountDelay) return;

  if (const MultiKillConfigData* row = _multiKillCounterConfig.GetDamageTextConfigData(_kills)) {
    _damageTextSystem.ShowText(
        {.Text = row->Name, .Position = _killPosition, .DamageTextType = DamageTextType::MultiKill});
  }
  // Done with or without a row for this count, or the ended series would carry over into the next
  // one.
  ResetKills();
}

}  // namespace Core::DamageTexts
