#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/config.h"
#include "engine/assets/sprite.h"
#include "engine/tween/ease.h"

namespace Engine {

/// A value that changes over an animation. Before the first key and after the last it stands still.
template <class T>
struct Timeline {
  struct Key {
    float Time = 0;
    T Value{};
    Engine::Ease Ease = Engine::Ease::InOutSine;  // of the way to this key
  };
  std::vector<Key> Keys;

  T At(float time, const T& withNoKeys) const {
    if (Keys.empty()) return withNoKeys;
    if (time <= Keys.front().Time) return Keys.front().Value;
    if (time >= Keys.back().Time) return Keys.back().Value;
    const Key* to = &Keys[1];
    while (to->Time <= time) ++to;
    const Key& from = to[-1];
    return Lerp(from.Value, to->Value, Evaluate(to->Ease, (time - from.Time) / (to->Time - from.Time)));
  }
};

/// One movement of a skeleton, as changes to the pose in which its skins are drawn.
struct SkeletonClip {
  struct BoneTimelines {
    Timeline<Vec2> Move, Scale;
    Timeline<float> Turn, Weight;
  };
  /// A stretch of time for which a slot is shown or hidden, against its habit.
  struct SlotSwitch {
    std::size_t Slot = 0;
    bool IsShown = false;
    float From = 0, Until = 0;
  };
  struct NamedEvent {
    float Time = 0;
    std::string Name;
  };

  std::string Name;
  float Duration = 0;
  float Blend = 0.1f;                // seconds over which it takes over from the pose before it
  std::vector<BoneTimelines> Bones;  // one for each bone
  std::vector<SlotSwitch> Switches;
  std::vector<NamedEvent> Events;  // in order of time
  Timeline<Color> Tint;
};

/// The pictures of one character, and its proportions.
struct SkeletonSkin {
  std::string Name;
  std::vector<Sprite> Sprites;  // one for each slot; many are empty
  std::vector<Vec2> Offsets;    // one for each bone: from its parent's joint to its own, at rest
};

/// A file of "skeletons/": bones, what hangs on them, skins and animations. docs/skeletons.md tells the format.
struct SkeletonData : Config {
  /// Bends an arm so that its hand lies on the target, and its forearm points the way the target does.
  struct Reach {
    std::size_t Target = 0, Forearm = 0, Hand = 0;
  };
  struct Bone {
    std::string Name;
    std::size_t Parent = 0;  // always an earlier bone; the first bone has none
    Vec2 Offset{0};          // for a skin that has no part of this name
    float AimShare = 0;
    std::optional<SkeletonData::Reach> Reach;  // on the upper arm
  };
  struct Slot {
    std::string Name;
    std::size_t Bone = 0;
    bool IsHidden = false;
    /// A cord is `CordSprite` stretched from `Bone` through these, on every skin that has a part named as `Bone` is.
    std::vector<std::size_t> CordTo;
    Sprite CordSprite;
  };

  std::vector<Bone> Bones;
  std::vector<Slot> Slots;  // in the order of drawing
  std::vector<SkeletonSkin> Skins;
  std::vector<SkeletonClip> Clips;
  /// The bone from whose joint the skeleton aims, and whose weight says how much an animation lets it.
  std::optional<std::size_t> AimPivot;

  void Read(AssetReader& in) override;

  /// The bone that `in` names. Fails when there is none.
  std::size_t ReadBone(const AssetReader& in) const;
  const SkeletonSkin* FindSkin(std::string_view name) const;
  const SkeletonClip* FindClip(std::string_view name) const;
};

}  // namespace Engine
