/*
 * Places bones by sampling their changes from a clip, then composing them parents first, so that
 * each bone builds on a finished parent. `Hold` stores a sampled pose, from which `Sample` blends
 * while `Blend` is below 1; aiming and arm bending are added in `Solve` and are not held. The data
 * must outlive the pose, which keeps a pointer to it.
 */
#include "engine/skeleton/skeleton_pose.h"

namespace Engine {
namespace {

float TurnTowards(float from, float to, float share) { return from + DeltaAngle(from, to) * share; }

}  // namespace

SkeletonPose::SkeletonPose(const SkeletonData& data)
    : _data(&data), _held(data.Bones.size()), _changes(data.Bones.size()), _places(data.Bones.size()) {}

void SkeletonPose::Hold(const SkeletonMoment& moment) {
  // Sampling reads this bone's old held change before replacing it, so a pose can be held halfway
  // through a blend.
  for (std::size_t bone = 0; bone < _held.size(); ++bone) _held[bone] = Sample(moment, bone);
}

void SkeletonPose::Solve(const SkeletonSkin& skin, const SkeletonMoment& moment, float aimAngle, float aimWeight,
                         std::size_t count) {
  const bool aims = aimWeight > 0 && _data->AimPivot;
  // With an angle of 40, a weight of 0.5 and a pivot weight of 1, `aim` is 20, and a share of 0.3
  // turns a bone by 6.
  const float aim = aims ? aimAngle * aimWeight * Sample(moment, *_data->AimPivot).Weight : 0;
  for (std::size_t index = 0; index < count; ++index) {
    _changes[index] = Sample(moment, index);
    _changes[index].Turn += aim * _data->Bones[index].AimShare;
  }

  // A second pass, because `BendArm` rewrites the changes of the forearm and hand, which come
  // after the arm; sampling them later would undo it.
  for (std::size_t index = 0; index < count; ++index) {
    const SkeletonData::Bone& bone = _data->Bones[index];
    if (bone.Reach) BendArm(skin, index);
    const Place parent = index == 0 ? Place{} : _places[bone.Parent];
    const Change& change = _changes[index];
    const float angle = parent.Angle + change.Turn;
    const Vec2 joint = parent.Transform.Point(skin.Offsets[index] + change.Move);
    _places[index] = {Affine::From(joint, angle, change.Scale), angle};
  }
}

SkeletonPose::Change SkeletonPose::Sample(const SkeletonMoment& moment, std::size_t bone) const {
  if (!moment.Clip) return {};
  const SkeletonClip::BoneTimelines& keys = moment.Clip->Bones[bone];
  const Change change{keys.Move.At(moment.Time, Vec2(0)), keys.Scale.At(moment.Time, Vec2(1)),
                      keys.Turn.At(moment.Time, 0), keys.Weight.At(moment.Time, 0)};
  if (moment.Blend >= 1) return change;

  const Change& held = _held[bone];
  const float share = Evaluate(Ease::InOutSine, moment.Blend);
  return {Lerp(held.Move, change.Move, share), Lerp(held.Scale, change.Scale, share),
          TurnTowards(held.Turn, change.Turn, share), Lerp(held.Weight, change.Weight, share)};
}

// The arm is laid out backwards, from the hand to the shoulder, and the shoulder slides on the chest to make up the
// difference. So arms of any length hold the same bow, and no picture is stretched.
void SkeletonPose::BendArm(const SkeletonSkin& skin, std::size_t arm) {
  const SkeletonData::Reach& reach = *_data->Bones[arm].Reach;
  const float weight = _changes[reach.Target].Weight;
  if (weight <= 0) return;

  const Place& chest = _places[_data->Bones[arm].Parent];
  const Place& target = _places[reach.Target];
  const Vec2 upperArm = skin.Offsets[reach.Forearm];
  const Vec2 forearm = skin.Offsets[reach.Hand];

  const Vec2 elbow = target.Transform.Origin - DirectionOf(target.Angle) * glm::length(forearm);
  const Vec2 toElbow = Normalized(elbow - chest.Transform.Point(skin.Offsets[arm] + _changes[arm].Move));
  // Steps back from the elbow by the upper arm's length, then goes into the chest's space, where
  // `Move` is measured.
  const Vec2 shoulder = chest.Transform.Inverse().Point(elbow - toElbow * glm::length(upperArm));
  const float armAngle = AngleOf(toElbow) - AngleOf(upperArm);
  const float forearmAngle = target.Angle - AngleOf(forearm);

  const auto turn = [&](std::size_t bone, float to) {
    _changes[bone].Turn = TurnTowards(_changes[bone].Turn, to, weight);
  };
  _changes[arm].Move = Lerp(_changes[arm].Move, shoulder - skin.Offsets[arm], weight);
  // `Solve` adds the parent's angle to each turn, so these are differences. At weight 1 the chain
  // adds up to `target.Angle` at the hand.
  turn(arm, armAngle - chest.Angle);
  turn(reach.Forearm, forearmAngle - armAngle);
  turn(reach.Hand, target.Angle - forearmAngle);
}

}  // namespace Engine
