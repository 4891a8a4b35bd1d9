#pragma once

#include "core/effects/configs.h"
#include "engine/render/particle_system.h"

namespace Core::Effects {

/// The sparkle of a purchase. It is made once on its screen, and played again at every purchase.
class PurchaseEffect {
 public:
  /// Does nothing when it has been made before.
  void Create(const EffectsConfig& effectsConfig, Engine::Object& container);

  /// Plays it now, and again if its screen is shown anew, which a purchase does to refresh the screen.
  void Play();
  /// The next showing of its screen is no longer part of a purchase.
  void StopReplaying();

 private:
  Engine::Ref<Engine::ParticleSystem> _particleSystem;
};

}  // namespace Core::Effects
