#include "engine/render/particle_system.h"

#include "engine/core/random.h"
#include "engine/render/painter.h"

namespace Engine {
namespace {

struct Motion {
  Vec2 Offset, Velocity;
};

/// Where a thing thrown at `velocity` is after `time`, under gravity and a drag proportional to its speed.
Motion Fly(Vec2 velocity, Vec2 gravity, float drag, float time) {
  if (drag <= 0) return {velocity * time + gravity * (time * time / 2), velocity + gravity * time};
  const Vec2 terminal = gravity / drag;
  const float left = std::exp(-drag * time);
  return {terminal * time + (velocity - terminal) * ((1 - left) / drag), terminal + (velocity - terminal) * left};
}

/// `start` is the emitter's place turned by the aim, which all its particles share.
void DrawParticle(Painter& painter, const ParticleEmitter& emitter, int index, float effectAge, const Affine& place,
                  float aim, Vec2 start, RandomStream dice) {
  const auto pick = [&dice](Vec2 range) { return dice.Range(range.x, range.y); };
  const float turn = static_cast<float>(index) / static_cast<float>(emitter.Count);
  const float age = effectAge - emitter.Delay - emitter.Duration * turn;
  const float life = pick(emitter.Life);
  if (age < 0 || age >= life) return;

  // Each has a slice of the fan to itself, so that even a few look like a burst.
  const float slice = turn + dice.Value() / static_cast<float>(emitter.Count);
  const Vec2 heading = DirectionOf(aim + emitter.Direction + emitter.Spread * (slice - 0.5f));
  const Motion motion = Fly(heading * pick(emitter.Speed), {0, -emitter.Gravity}, emitter.Drag, age);
  Vec2 position = start + emitter.Area * Vec2{pick({-1, 1}), pick({-1, 1})} + motion.Offset;
  if (emitter.Orbit != Vec2(0)) position += emitter.Orbit * DirectionOf(360 * turn + emitter.OrbitSpeed * age);

  float angle = pick(emitter.Rotation);
  angle += pick(emitter.Spin) * age;
  if (emitter.Align) angle += AngleOf(motion.Velocity);

  const float share = age / life;
  const Vec2 scale = emitter.Stretch * pick(emitter.Scale) * std::max(emitter.Size.Evaluate(share), 0.0f);
  Color color = emitter.Colors[index % emitter.Colors.size()] * Lerp(Color::White(), emitter.EndTint, share);
  color.A *= std::clamp(emitter.Alpha.Evaluate(share), 0.0f, 1.0f);
  painter.DrawSprite(emitter.Sprites[index % emitter.Sprites.size()], place * Affine::From(position, angle, scale),
                     color);
}

}  // namespace

ENGINE_COMPONENT(ParticleSystem);

void ParticleEmitter::Read(AssetReader& in) {
  in("sprites", Sprites);
  in("count", Count);
  in("delay", Delay);
  in("duration", Duration);
  in("life", Life);
  in("at", At);
  in("area", Area);
  in("speed", Speed);
  in("direction", Direction);
  in("spread", Spread);
  in("drag", Drag);
  in("gravity", Gravity);
  in("orbit", Orbit);
  in("orbitSpeed", OrbitSpeed);
  in("scale", Scale);
  in("stretch", Stretch);
  in("size", Size);
  in("alpha", Alpha);
  in("colors", Colors);
  in("endTint", EndTint);
  in("rotation", Rotation);
  in("spin", Spin);
  in("align", Align);
  if (Sprites.empty()) in.Fail("sprites", "expected at least one");
  if (Colors.empty()) in.Fail("colors", "expected at least one");
}

void ParticleSystem::Read(AssetReader& in) {
  Renderer::Read(in);
  in("playOnAwake", PlayOnAwake);
  in("follows", _follows);
  in("aimed", _isAimed);
  in("removesObject", _removesObject);
  std::vector<ParticleEmitter> emitters = *_emitters;
  in("emitters", emitters);
  for (const ParticleEmitter& emitter : emitters) {
    _length = std::max(_length, emitter.Delay + emitter.Duration + emitter.Life.y);
  }
  _emitters = std::make_shared<const std::vector<ParticleEmitter>>(std::move(emitters));
}

void ParticleSystem::OnEnable() {
  if (PlayOnAwake) Play();
}

void ParticleSystem::Play() {
  _age = 0;
  _pinnedPose.reset();
  _seed = Random::Cosmetic().Next();
}

void ParticleSystem::Update(float deltaTime) {
  if (!_age) return;
  // Pinned here and not in Play, since whoever makes an effect places and turns it afterwards.
  if (!_follows && !_pinnedPose) _pinnedPose = CurrentPose();
  *_age += deltaTime;
  if (*_age < _length) return;
  _age.reset();
  if (_removesObject) Owner().Destroy();
}

void ParticleSystem::Draw(Painter& painter) {
  if (!_age) return;
  const Pose pose = _pinnedPose ? *_pinnedPose : CurrentPose();
  RandomStream seeds(_seed);
  for (const ParticleEmitter& emitter : *_emitters) {
    const Vec2 start = Affine::From(Vec2(0), pose.Aim).Vector(emitter.At);
    for (int index = 0; index < emitter.Count; ++index) {
      DrawParticle(painter, emitter, index, *_age, pose.Place, pose.Aim, start, RandomStream(seeds.Next()));
    }
  }
}

ParticleSystem::Pose ParticleSystem::CurrentPose() const {
  const Object& object = Owner();
  return {Affine::From(object.Position(), 0, Vec2(object.WorldScale().y)), _isAimed ? object.Rotation() : 0};
}

}  // namespace Engine
