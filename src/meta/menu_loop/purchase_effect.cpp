/*
 * Spawns the upgrade effect into a container and keeps its particle system to be played on demand.
 * If nothing was spawned, playing does nothing.
 */
#include "meta/menu_loop/purchase_effect.h"

namespace Meta::MenuLoop {

void PurchaseEffect::Create(const Core::Effects::EffectsConfig& effectsConfig, Engine::Object& container) {
  const Engine::Ref<Engine::Object> effect = effectsConfig.Spawn(Core::Effects::EffectType::Upgrade, container);
  if (effect) _particleSystem = effect->GetInChildren<Engine::ParticleSystem>();
  StopReplaying();
}

void PurchaseEffect::Play() {
  if (!_particleSystem) return;
  // The flag stays raised until StopReplaying lowers it.
  _particleSystem->PlayOnAwake = true;
  _particleSystem->Play();
}

void PurchaseEffect::StopReplaying() {
  if (_particleSystem) _particleSystem->PlayOnAwake = false;
}

}  // namespace Meta::MenuLoop
