#pragma once

#include <vector>

#include "engine/core/event.h"

namespace Core::Buffs {

struct BuffConfig;

/// The shop between two levels, and the buffs bought in it during this run.
class IBuffSystem : public Engine::Tracked {
 public:
  /// After a purchase's animation, or by the close button. The shop stays up until another screen is shown alone.
  Engine::Event<> OnCloseChooseBuffScreen;

  /// Those still in force, in the order bought.
  virtual const std::vector<const BuffConfig*>& BoughtBuffs() const = 0;

  /// Starts a run, with the buffs that the run record holds.
  virtual void Initialize() = 0;
  virtual void Clear() = 0;
  virtual void ShowChooseBuffScreen() = 0;

  /// Uses up one bought copy of a buff that acts once. It leaves `BoughtBuffs` and the run record too, so that a
  /// continued run does not apply it again.
  virtual void ConsumeBuff(const BuffConfig& buff) = 0;
};

}  // namespace Core::Buffs
