#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/render/renderer.h"

namespace Engine {

class AimBone;
class SkeletonPose;
struct SkeletonClip;
struct SkeletonData;
struct SkeletonMoment;
struct SkeletonSkin;

/// A cut-out character, drawn facing right with its feet at the object's origin. It plays one animation at a time,
/// blending from the last, with others queued behind it. Bones are posed only to be drawn or followed.
///
/// Keys: "skeleton" (a file of "skeletons/"), "skin" (by default its first) and "animation" (loops from the start).
class SkeletonAnimation : public Renderer {
 public:
  float TimeScale = 1;

  /// A named event of the playing animation was reached. A handler that sets `TimeScale` to 0 holds that very pose.
  Event<const std::string&> OnEvent;
  /// The named animation reached its end, or the end of a loop.
  Event<const std::string&> OnComplete;
  /// The named animation was replaced before it ever reached its end.
  Event<const std::string&> OnInterrupt;

  SkeletonAnimation();
  ~SkeletonAnimation() override;

  void Read(AssetReader& in) override;
  void Start() override;
  void Animate(float deltaTime) override;
  void Draw(Painter& painter) override;

  /// Replaces what is playing, and drops the queue.
  void SetAnimation(std::string_view name, bool loop);
  /// Plays `delay` seconds after the start of the one before it; with no delay, after its end.
  void AddAnimation(std::string_view name, bool loop, float delay);
  void SetSkin(std::string_view name);

  const SkeletonData& Data() const { return *_data; }
  const SkeletonSkin& Skin() const { return *_skin; }
  /// Empty while nothing has been played.
  std::string_view AnimationName() const;

 private:
  friend class AimBone;
  friend class BoneFollower;

  struct Entry {
    const SkeletonClip* Clip = nullptr;
    bool Loops = false;
    float Delay = 0;
  };
  struct Playback : Entry {
    float Time = 0;  // within the clip
    float Age = 0;   // since it began, loops included
    std::size_t NextEvent = 0;
    bool Blends = false;
    bool HasCompleted = false;
  };
  struct Follower {
    Ref<Object> Target;
    std::size_t Bone = 0;
  };

  const SkeletonClip* FindClip(std::string_view name) const;
  void Play(const Entry& entry);
  void Advance(float seconds);
  void Complete();
  void Follow(Object& target, std::size_t bone);
  void MoveFollowers();
  Vec2 AimPivot() const;
  void UpdateAim(float deltaTime);
  void CentreAim();
  SkeletonMoment Moment() const;
  void Pose(std::size_t boneCount);
  bool IsShown(std::size_t slot) const;

  const SkeletonData* _data = nullptr;
  const SkeletonSkin* _skin = nullptr;
  std::unique_ptr<SkeletonPose> _pose;
  Playback _playing;
  std::vector<Entry> _queue;
  std::vector<Follower> _followers;
  std::size_t _followedBoneCount = 0;
  Ref<AimBone> _aim;
  float _aimAngle = 0;
  float _aimWeight = 0;
};

/// A point that a skeleton aims at: its object's position. It lies below the skeleton's object, or names it with
/// the key "skeleton".
class AimBone : public Component {
 public:
  /// From 0, the animation alone, to 1, fully turned to the point.
  float OverrideWeight = 0;

  void Read(AssetReader& in) override;
  void OnCreate() override;

 private:
  Ref<SkeletonAnimation> _skeleton;
};

/// Keeps its object, a child of a skeleton's, on the joint of the bone named by the key "bone" and turned with it.
class BoneFollower : public Component {
 public:
  void Read(AssetReader& in) override;
  void OnCreate() override;

 private:
  Ref<SkeletonAnimation> _skeleton;
  std::size_t _bone = 0;
};

}  // namespace Engine
