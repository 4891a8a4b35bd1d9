#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/render/renderer.h"

namespace Engine {

/// A cut-out character, drawn facing right with its feet at the object's origin. It plays one animation at a time,
/// blending from the last, with others queued behind it.
class SkeletonAnimation : public Renderer {
 public:
  float TimeScale = 1;

  /// A named event of the playing animation was reached. A handler that sets `TimeScale` to 0 holds that very pose.
  Event<const std::string&> OnEvent;
  /// The named animation reached its end, or the end of a loop.
  Event<const std::string&> OnComplete;
  /// The named animation was replaced before it ever reached its end.
  Event<const std::string&> OnInterrupt;

  void Read(AssetReader& in) override;
  void Animate(float deltaTime) override;
  void Draw(Painter& painter) override;

  /// Replaces what is playing, and drops the queue.
  void SetAnimation(std::string_view name, bool loop);
  /// Plays `delay` seconds after the start of the one before it; with no delay, after its end.
  void AddAnimation(std::string_view name, bool loop, float delay);
  void SetSkin(std::string_view name);
};

/// A point that a skeleton aims at: its object's position.
class AimBone : public Component {
 public:
  /// From 0, the animation alone, to 1, fully turned to the point.
  float OverrideWeight = 0;

  void Read(AssetReader& in) override;
};

}  // namespace Engine
