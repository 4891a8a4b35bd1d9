/*
 * Ties the pointer polling to the frame update on construction, so the events need no separate
 * start.
 */
#pragma once

#include "common/scene/interfaces.h"
#include "core/shooting/interfaces.h"

namespace Core::Shooting {

class ShootingInput : public IShootingInput {
 public:
  explicit ShootingInput(Common::IFrameCycle& frameCycle) { frameCycle.OnUpdate.Add(this, &ShootingInput::Poll); }

 private:
  void Poll();
};

}  // namespace Core::Shooting
