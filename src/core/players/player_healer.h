/*
 * Turns a heal into an event, which PlayerSystem hears and applies to the hero.
 */
#pragma once

#include "core/players/interfaces.h"

namespace Core::Players {

class PlayerHealer : public IPlayerHealer {
 public:
  void Heal(int value) override { OnHeal.Raise(value); }
};

}  // namespace Core::Players
