#include "common/utils/extensions.h"

#include "engine/skeleton/skeleton_animation.h"

namespace Common {
namespace {

/// Only the skeleton's handlers hold the source, so the task is cancelled when they go.
Engine::Task EndOfAnimation(Engine::SkeletonAnimation& skeleton, const std::string& name,
                            const Engine::Tracked& listener) {
  const Engine::TaskSource end;
  const auto onEnd = [end, name](const std::string& ended) {
    if (ended == name) end.Complete();
  };
  skeleton.OnComplete.Add(&listener, onEnd);
  skeleton.OnInterrupt.Add(&listener, onEnd);
  return end.GetTask();
}

}  // namespace

void MotionExtensions::DelayedCall(const Engine::Tracked& owner, float delay, std::function<void()> callback) {
  if (!callback) return;
  if (delay > 0) {
    Engine::Sequence(owner).AppendInterval(delay).AppendCallback(std::move(callback));
  } else {
    callback();
  }
}

Engine::Task SkeletonExtensions::PlayAnimationAndWait(Engine::Ref<Engine::SkeletonAnimation> skeleton,
                                                      std::string animationName, bool loop) {
  skeleton->SetAnimation(animationName, loop);  // before listening: it may replace an earlier play of the same name
  if (skeleton->AnimationName() != animationName) co_return;  // the skeleton lacks it, which it has logged
  const Engine::Tracked listener;
  co_await EndOfAnimation(*skeleton, animationName, listener);
  skeleton->OnComplete.RemoveAll(&listener);
  skeleton->OnInterrupt.RemoveAll(&listener);
}

void TransformExtensions::Clear(Engine::Object& object) {
  const auto& children = object.Children();
  for (auto child = children.rbegin(); child != children.rend(); ++child) (*child)->Destroy();
}

}  // namespace Common
