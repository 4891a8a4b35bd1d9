/*
 * Spawns the upgrade effect under a screen's container and keeps its particle system, whose
 * PlayOnAwake flag decides whether showing the screen plays it again.
 */
#include "core/effects/purchase_effect.h"

namespace Core::Effects {

void PurchaseEffect::Create(const EffectsConfig& effectsConfig, Engine::Object& container) {
  if (_particleSystem) return;
  const Engine::Ref<Engine::Object> effect = effectsConfig.Spawn(EffectType::Upgrade, container);
  if (effect) _particleSystem = effect->GetInChildren<Engine::ParticleSystem>();
  // A new effect starts with the flag off, so showing the screen before a purchase does not play
  // it.
  StopReplaying();
}

void PurchaseEffect::Play() {
  if (!_particleSystem) return;
  _particleSystem->PlayOnAwake = true;
  _particleSystem->Play();
}

void PurchaseEffect::StopReplaying() {
  if (_particleSystem) _particleSystem->PlayOnAwake = false;
}

}  // namespace Core::Effects
