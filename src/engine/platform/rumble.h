#pragma once

#include "engine/core/module.h"

struct _SDL_Haptic;  // NOLINT(bugprone-reserved-identifier): SDL's own name

namespace Engine {

/// The motor behind `Haptics`, where the machine has one.
class Rumble : public Module<Rumble> {
 public:
  ~Rumble();

  void Open();
  void Play(float strength, unsigned milliseconds);

 private:
  bool _isSubsystemOpen = false;
  _SDL_Haptic* _device = nullptr;
};

}  // namespace Engine
