#pragma once

#include <functional>
#include <string>

#include "engine/scene/object.h"
#include "engine/tasks/task.h"
#include "engine/tween/tween.h"

namespace Engine {
class SkeletonAnimation;
}

namespace Common {

namespace MotionExtensions {

/// Completes with the tween. Killing either one ends the other.
inline Engine::Task ToTask(const Engine::Tween& tween) { return tween.Finished(); }

/// Calls back after `delay` scaled seconds unless `owner` dies first, or at once when there is no delay.
void DelayedCall(const Engine::Tracked& owner, float delay, std::function<void()> callback);

}  // namespace MotionExtensions

namespace SkeletonExtensions {

/// Completes at the animation's first end, or when another replaces it, so that a flinch or a death never leaves a
/// turn waiting. Cancelled if the skeleton is destroyed.
Engine::Task PlayAnimationAndWait(Engine::Ref<Engine::SkeletonAnimation> skeleton, std::string animationName,
                                  bool loop);

}  // namespace SkeletonExtensions

namespace TransformExtensions {

/// Destroys every child.
void Clear(Engine::Object& object);

}  // namespace TransformExtensions
}  // namespace Common
