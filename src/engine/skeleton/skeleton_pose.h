#pragma once

#include <vector>

#include "engine/skeleton/skeleton_data.h"

namespace Engine {

struct SkeletonMoment {
  const SkeletonClip* Clip = nullptr;  // with none, the skeleton is at rest
  float Time = 0;
  float Blend = 1;  // from 0, the pose last held, to 1, the clip alone
};

/// Works out where the bones of a skeleton are at one moment of an animation. It knows nothing of the passing of time.
class SkeletonPose {
 public:
  /// In the skeleton's own space. A bone's scale stretches its pictures and moves its children, but is not inherited.
  struct Place {
    Affine Transform;
    float Angle = 0;
  };

  explicit SkeletonPose(const SkeletonData& data);

  /// Keeps this moment as the pose that later ones blend from.
  void Hold(const SkeletonMoment& moment);
  /// Places the first `count` bones, turned towards `aimAngle` by `aimWeight`.
  void Solve(const SkeletonSkin& skin, const SkeletonMoment& moment, float aimAngle, float aimWeight,
             std::size_t count);

  const Place& PlaceOf(std::size_t bone) const { return _places[bone]; }

 private:
  /// How a bone differs from its rest.
  struct Change {
    Vec2 Move{0}, Scale{1};
    float Turn = 0, Weight = 0;
  };

  Change Sample(const SkeletonMoment& moment, std::size_t bone) const;
  void BendArm(const SkeletonSkin& skin, std::size_t arm);

  const SkeletonData* _data;
  std::vector<Change> _held, _changes;
  std::vector<Place> _places;
};

}  // namespace Engine
