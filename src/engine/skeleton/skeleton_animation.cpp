#include "engine/skeleton/skeleton_animation.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "engine/render/painter.h"
#include "engine/skeleton/skeleton_pose.h"

namespace Engine {

ENGINE_COMPONENT(SkeletonAnimation);
ENGINE_COMPONENT(AimBone);
ENGINE_COMPONENT(BoneFollower);

namespace {

constexpr float Never = std::numeric_limits<float>::max();
/// Seconds in which a skeleton lets go of its aim, so that a bow recoils where it pointed.
constexpr float AimFadeTime = 0.6f;
constexpr float MaxAimAngle = 90;
/// No picture of any skeleton, in any animation, gets further from its feet.
constexpr Rect Extent{{-5, -5}, {5, 5}};

}  // namespace

SkeletonAnimation::SkeletonAnimation() = default;
SkeletonAnimation::~SkeletonAnimation() = default;

void SkeletonAnimation::Read(AssetReader& in) {
  Renderer::Read(in);
  in("skeleton", _data);
  _pose = std::make_unique<SkeletonPose>(*_data);

  std::string skin = _data->Skins.front().Name;
  in("skin", skin);
  _skin = _data->FindSkin(skin);
  if (!_skin) in.Fail("skin", "the skeleton has no skin \"" + skin + "\"");

  if (!in.Has("animation")) return;
  _playing.Clip = _data->FindClip(in.Member("animation").AsString());
  _playing.Loops = true;
  if (!_playing.Clip) in.Fail("animation", "the skeleton has no such animation");
}

void SkeletonAnimation::Start() {
  // Where it stands sets where its first loop begins, so that a crowd does not breathe and blink as one.
  const SkeletonClip* clip = _playing.Clip;
  if (clip && _playing.Loops && !_playing.Blends && clip->Events.empty()) {
    _playing.Time = glm::fract(Owner().Position().x * 0.37f) * clip->Duration;
  }
}

void SkeletonAnimation::SetAnimation(std::string_view name, bool loop) {
  const SkeletonClip* clip = FindClip(name);
  if (!clip) return;
  _queue.clear();
  Play({clip, loop});
}

void SkeletonAnimation::AddAnimation(std::string_view name, bool loop, float delay) {
  const SkeletonClip* clip = FindClip(name);
  if (!clip) return;
  _playing.Clip ? _queue.push_back({clip, loop, delay}) : Play({clip, loop});
}

void SkeletonAnimation::SetSkin(std::string_view name) {
  if (const SkeletonSkin* skin = _data->FindSkin(name)) {
    _skin = skin;
  } else {
    Log::Error("{} has no skin \"{}\"", _data->AssetPath(), name);
  }
}

std::string_view SkeletonAnimation::AnimationName() const {
  return _playing.Clip ? std::string_view(_playing.Clip->Name) : std::string_view();
}

const SkeletonClip* SkeletonAnimation::FindClip(std::string_view name) const {
  const SkeletonClip* clip = _data->FindClip(name);
  if (!clip) Log::Error("{} has no animation \"{}\"", _data->AssetPath(), name);
  return clip;
}

void SkeletonAnimation::Play(const Entry& entry) {
  const Playback last = _playing;
  // A clip that blends in, and has not yet moved on from its start, shows the held pose unchanged, so that stays held:
  // a blast that strikes a crowd many times over restarts each one's flinch many times in one frame.
  const bool showsHeld = last.Clip && last.Blends && last.Age == 0 && last.Clip->Blend > 0;
  if (!showsHeld) _pose->Hold(Moment());
  _playing = {entry};
  _playing.Blends = last.Clip != nullptr;
  if (last.Clip && !last.HasCompleted) OnInterrupt.Raise(last.Clip->Name);
}

void SkeletonAnimation::Animate(float deltaTime) {
  Advance(deltaTime);
  UpdateAim(deltaTime);
  MoveFollowers();
}

// Time moves from one happening to the next, and all is read afresh after each, since its handlers may have changed
// the animation, the queue or the time scale.
void SkeletonAnimation::Advance(float seconds) {
  while (_playing.Clip && TimeScale > 0) {
    const SkeletonClip& clip = *_playing.Clip;
    const bool isOver = _playing.HasCompleted && !_playing.Loops;
    const bool hasEvent = _playing.NextEvent < clip.Events.size();
    const float mark = hasEvent ? clip.Events[_playing.NextEvent].Time : clip.Duration;
    const float untilMark = isOver ? Never : mark - _playing.Time;
    const float delay = _queue.empty() ? Never : _queue.front().Delay;
    const float untilNext = delay > 0 ? delay - _playing.Age : isOver ? 0 : Never;

    const float untilHappening = std::max(std::min(untilMark, untilNext), 0.0f);
    const float step = std::min(untilHappening, seconds * TimeScale);
    seconds = std::max(seconds - step / TimeScale, 0.0f);
    _playing.Age += step;
    _playing.Time = std::min(_playing.Time + step, mark);
    if (step < untilHappening) return;

    if (untilNext < untilMark) {
      const Entry next = _queue.front();
      _queue.erase(_queue.begin());
      Play(next);
    } else if (hasEvent) {
      OnEvent.Raise(clip.Events[_playing.NextEvent++].Name);
    } else {
      Complete();
    }
  }
}

void SkeletonAnimation::Complete() {
  _playing.HasCompleted = true;
  if (!_queue.empty() && _queue.front().Delay <= 0) _playing.Loops = false;
  if (_playing.Loops) {
    _playing.Time = 0;
    _playing.NextEvent = 0;
  }
  OnComplete.Raise(_playing.Clip->Name);
}

void SkeletonAnimation::Follow(Object& target, std::size_t bone) {
  _followers.push_back({&target, bone});
  _followedBoneCount = std::max(_followedBoneCount, bone + 1);
  // An arm's bend changes the bones after it, and so takes the whole pose.
  const auto isArm = [](const SkeletonData::Bone& each) { return each.Reach.has_value(); };
  if (std::ranges::any_of(std::span(_data->Bones).first(_followedBoneCount), isArm)) {
    _followedBoneCount = _data->Bones.size();
  }
  MoveFollowers();
}

void SkeletonAnimation::MoveFollowers() {
  if (_followers.empty()) return;
  Pose(_followedBoneCount);
  for (const Follower& follower : _followers) {
    Object* target = follower.Target;
    if (!target) continue;
    const SkeletonPose::Place& place = _pose->PlaceOf(follower.Bone);
    if (target->LocalPosition() != place.Transform.Origin) target->SetLocalPosition(place.Transform.Origin);
    if (target->LocalRotation() != place.Angle) target->SetLocalRotation(place.Angle);
  }
}

Vec2 SkeletonAnimation::AimPivot() const {
  Vec2 joint = _skin->Offsets.front();
  for (std::size_t bone = _data->AimPivot.value_or(0); bone != 0; bone = _data->Bones[bone].Parent) {
    joint += _skin->Offsets[bone];
  }
  return joint;
}

void SkeletonAnimation::UpdateAim(float deltaTime) {
  if (!_aim) return;
  if (_aim->OverrideWeight > 0) {
    const Vec2 direction = Owner().World().Inverse().Point(_aim->Owner().Position()) - AimPivot();
    _aimAngle = std::clamp(AngleOf(direction), -MaxAimAngle, MaxAimAngle);
    _aimWeight = _aim->OverrideWeight;
  } else if (_aimWeight > 0) {
    _aimWeight -= deltaTime / AimFadeTime;
    if (_aimWeight <= 0) CentreAim();
  }
}

// The next draw of the bow then begins level, not where the last shot went.
void SkeletonAnimation::CentreAim() { _aim->Owner().SetPosition(Owner().World().Point(AimPivot() + Vec2(2, 0))); }

SkeletonMoment SkeletonAnimation::Moment() const {
  const bool blends = _playing.Blends && _playing.Age < _playing.Clip->Blend;
  return {_playing.Clip, _playing.Time, blends ? _playing.Age / _playing.Clip->Blend : 1};
}

void SkeletonAnimation::Pose(std::size_t boneCount) {
  _pose->Solve(*_skin, Moment(), _aimAngle, _aimWeight, boneCount);
}

bool SkeletonAnimation::IsShown(std::size_t slot) const {
  if (const SkeletonClip* clip = _playing.Clip) {
    for (const SkeletonClip::SlotSwitch& change : clip->Switches) {
      const bool isWithin =
          _playing.Time >= change.From && (_playing.Time < change.Until || change.Until >= clip->Duration);
      if (change.Slot == slot && isWithin) return change.IsShown;
    }
  }
  return !_data->Slots[slot].IsHidden;
}

void SkeletonAnimation::Draw(Painter& painter) {
  const Affine& world = Owner().World();
  if (!world.Bounds(Extent).Overlaps(painter.View())) return;
  Pose(_data->Bones.size());
  const Color tint = _playing.Clip ? _playing.Clip->Tint.At(_playing.Time, Color::White()) : Color::White();

  for (std::size_t index = 0; index < _data->Slots.size(); ++index) {
    const Sprite sprite = _skin->Sprites[index];
    if (!sprite || !IsShown(index)) continue;
    const SkeletonData::Slot& slot = _data->Slots[index];
    const Affine& bone = _pose->PlaceOf(slot.Bone).Transform;
    if (slot.CordTo.empty()) painter.DrawSprite(sprite, world * bone, tint);

    Vec2 from = bone.Origin;
    for (const std::size_t next : slot.CordTo) {
      const Vec2 to = _pose->PlaceOf(next).Transform.Origin;
      const Vec2 stretch(glm::distance(from, to) * PixelsPerUnit / sprite->Size.x, 1);
      painter.DrawSprite(sprite, world * Affine::From((from + to) / 2.0f, AngleOf(to - from), stretch), tint);
      from = to;
    }
  }
}

void AimBone::Read(AssetReader& in) { in.Optional("skeleton", _skeleton); }

void AimBone::OnCreate() {
  if (!_skeleton) _skeleton = Owner().GetInParents<SkeletonAnimation>();
  if (!_skeleton) return Log::Error("The aim bone \"{}\" has no skeleton", Owner().Name());
  _skeleton->_aim = this;
  _skeleton->CentreAim();
}

void BoneFollower::Read(AssetReader& in) {
  // A parent is read before its children, so its skeleton is known by now.
  const Object* parent = in.Owner()->Parent();
  _skeleton = parent ? parent->Get<SkeletonAnimation>() : nullptr;
  if (!_skeleton) in.Fail("a bone follower must be a child of a skeleton's object");
  _bone = _skeleton->Data().ReadBone(in.Member("bone"));
}

void BoneFollower::OnCreate() { _skeleton->Follow(Owner(), _bone); }

}  // namespace Engine
