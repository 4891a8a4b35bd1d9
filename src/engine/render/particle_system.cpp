/*
 * Draws effects as functions of time: Play resets the age and picks a seed, Update advances the
 * age, and Draw works out from it where the particles are. The first Draw after a Play has
 * RollSparks store one Spark for each particle, which DrawSpark then reads without changing. While
 * `_age` is empty, Update and Draw do nothing.
 */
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
  // Under drag, the difference from the terminal velocity decays exponentially, and its integral
  // gives the path. Without gravity, a speed of 4 and a drag of 2 carry a thing towards 2 units
  // and no further.
  const Vec2 terminal = gravity / drag;
  const float left = std::exp(-drag * time);
  return {terminal * time + (velocity - terminal) * ((1 - left) / drag), terminal + (velocity - terminal) * left};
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
  // The shared list is const, so a copy is edited and put in its place; other systems holding the
  // old list keep it unchanged.
  std::vector<ParticleEmitter> emitters = *_emitters;
  in("emitters", emitters);
  for (const ParticleEmitter& emitter : emitters) {
    // An upper bound for the last death: delay 0.2, duration 1 and a life of up to 0.5 make 1.7
    // seconds.
    _length = std::max(_length, emitter.Delay + emitter.Duration + emitter.Life.y);
  }
  _emitters = std::make_shared<const std::vector<ParticleEmitter>>(std::move(emitters));
  _sparks.clear();
}

void ParticleSystem::OnEnable() {
  if (PlayOnAwake) Play();
}

void ParticleSystem::Play() {
  _age = 0;
  _pinnedPose.reset();
  _seed = Random::Cosmetic().Next();
  _sparks.clear();
}

void ParticleSystem::RollSparks() {
  std::size_t count = 0;
  for (const ParticleEmitter& emitter : *_emitters) count += static_cast<std::size_t>(std::max(emitter.Count, 0));
  _sparks.reserve(count);
  RandomStream seeds(_seed);
  for (const ParticleEmitter& emitter : *_emitters) {
    for (int index = 0; index < emitter.Count; ++index) {
      RandomStream dice(seeds.Next());
      const auto pick = [&dice](Vec2 range) { return dice.Range(range.x, range.y); };
      Spark& spark = _sparks.emplace_back();
      spark.Life = pick(emitter.Life);
      // Each has a slice of the fan to itself, so that even a few look like a burst.
      const float slice = (static_cast<float>(index) + dice.Value()) / static_cast<float>(emitter.Count);
      spark.Velocity = DirectionOf(emitter.Direction + emitter.Spread * (slice - 0.5f)) * pick(emitter.Speed);
      spark.Offset = emitter.Area * Vec2{pick({-1, 1}), pick({-1, 1})};
      spark.Rotation = pick(emitter.Rotation);
      spark.Spin = pick(emitter.Spin);
      spark.Scale = pick(emitter.Scale);
    }
  }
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

/// `start` is the emitter's place turned by the aim, which all its particles share, and `turn` is the aim.
void ParticleSystem::DrawSpark(Painter& painter, const ParticleEmitter& emitter, int index, float effectAge,
                               const Affine& place, const Affine& turn, Vec2 start, const Spark& spark) {
  const float share = static_cast<float>(index) / static_cast<float>(emitter.Count);
  // Births are spaced evenly from the delay on: 4 particles over 1 second are born at 0, 0.25, 0.5
  // and 0.75, none at the very end.
  const float age = effectAge - emitter.Delay - emitter.Duration * share;
  if (age < 0 || age >= spark.Life) return;

  // The aim turns the velocity, but not gravity, so aimed particles still fall straight down the
  // world.
  const Motion motion = Fly(turn.Vector(spark.Velocity), {0, -emitter.Gravity}, emitter.Drag, age);
  Vec2 position = start + spark.Offset + motion.Offset;
  if (emitter.Orbit != Vec2(0)) position += emitter.Orbit * DirectionOf(360 * share + emitter.OrbitSpeed * age);

  float angle = spark.Rotation + spark.Spin * age;
  if (emitter.Align) angle += AngleOf(motion.Velocity);

  const float lived = age / spark.Life;
  // A size curve that dips below zero would otherwise mirror the sprite.
  const Vec2 scale = emitter.Stretch * spark.Scale * std::max(emitter.Size.Evaluate(lived), 0.0f);
  Color color = emitter.Colors[index % emitter.Colors.size()] * Lerp(Color::White(), emitter.EndTint, lived);
  color.A *= std::clamp(emitter.Alpha.Evaluate(lived), 0.0f, 1.0f);
  painter.DrawSprite(emitter.Sprites[index % emitter.Sprites.size()], place * Affine::From(position, angle, scale),
                     color);
}

void ParticleSystem::Draw(Painter& painter) {
  if (!_age) return;
  if (_sparks.empty()) RollSparks();
  const Pose pose = _pinnedPose ? *_pinnedPose : CurrentPose();
  const Affine turn = Affine::From(Vec2(0), pose.Aim);
  // Sparks carry no index of their emitter, so these loops must visit particles in the same order
  // as RollSparks.
  auto spark = _sparks.cbegin();
  for (const ParticleEmitter& emitter : *_emitters) {
    const Vec2 start = turn.Vector(emitter.At);
    for (int index = 0; index < emitter.Count; ++index) {
      DrawSpark(painter, emitter, index, *_age, pose.Place, turn, start, *spark++);
    }
  }
}

ParticleSystem::Pose ParticleSystem::CurrentPose() const {
  const Object& object = Owner();
  // One axis gives the scale for both, so an object stretched or mirrored in x leaves the effect's
  // proportions alone.
  return {Affine::From(object.Position(), 0, Vec2(object.WorldScale().y)), _isAimed ? object.Rotation() : 0};
}

}  // namespace Engine
