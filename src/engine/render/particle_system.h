#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/tween/ease.h"

namespace Engine {

/// One kind of particle in an effect. Keys are the fields' names with a small first letter. Each particle draws its
/// own value from every range, which is written `[least, most]` or as one number.
struct ParticleEmitter {
  std::vector<Sprite> Sprites;  // taken in turn
  int Count = 1;
  float Delay = 0;     // seconds before the first is born
  float Duration = 0;  // seconds over which all are born
  Vec2 Life{1};        // range, seconds

  Vec2 At{0};
  Vec2 Area{0};   // half the size of the box in which they are born
  Vec2 Speed{0};  // range
  float Direction = 90;
  float Spread = 360;  // the fan around the direction
  float Drag = 0;      // per second
  float Gravity = 0;
  Vec2 Orbit{0};  // radii of an ellipse around which they circle, evenly spaced
  float OrbitSpeed = 360;

  Vec2 Scale{1};  // range
  Vec2 Stretch{1};
  Curve Size{{{0, 1}, {1, 1}}};               // over a life from 0 to 1
  Curve Alpha{{{0, 1}, {1, 1}}};              // likewise
  std::vector<Color> Colors{Color::White()};  // taken in turn
  Color EndTint;
  Vec2 Rotation{0};    // range
  Vec2 Spin{0};        // range, degrees a second
  bool Align = false;  // turns along its path

  void Read(AssetReader& in);
};

/// An effect made of bursts of sprites. It takes its object's place and size, but stays upright.
///
/// Nothing is simulated: where a particle is follows from its age and the effect's seed, and is worked out only when
/// it is drawn. What each particle draws from its dice stays the same all its life, so that is drawn once a play.
class ParticleSystem : public Renderer {
 public:
  /// "playOnAwake": starts anew whenever its object becomes active.
  bool PlayOnAwake = true;

  void Read(AssetReader& in) override;
  void OnEnable() override;
  void OnDisable() override { _age.reset(); }
  void Update(float deltaTime) override;
  void Draw(Painter& painter) override;

  /// Starts anew.
  void Play();

 private:
  struct Pose {
    Affine Place;
    float Aim = 0;
  };

  /// One particle's draws from its dice, unturned by the aim.
  struct Spark {
    float Life, Rotation, Spin, Scale;
    Vec2 Velocity, Offset;
  };

  Pose CurrentPose() const;
  void RollSparks();
  static void DrawSpark(Painter& painter, const ParticleEmitter& emitter, int index, float effectAge,
                        const Affine& place, const Affine& turn, Vec2 start, const Spark& spark);

  /// "emitters", in the order of drawing. They are never changed once read, so every copy of a template shares its
  /// prototype's: a blast makes dozens of effects, and would otherwise copy each emitter's lists for each.
  std::shared_ptr<const std::vector<ParticleEmitter>> _emitters = std::make_shared<std::vector<ParticleEmitter>>();
  bool _follows = false;       // "follows": moves with its object, else stays where it began
  bool _isAimed = false;       // "aimed": `At` and `Direction` turn with the object
  bool _removesObject = true;  // "removesObject": once the last particle has ended
  float _length = 0;

  std::optional<float> _age;  // empty while it is not playing
  std::optional<Pose> _pinnedPose;
  std::uint64_t _seed = 0;
  std::vector<Spark> _sparks;  // every emitter's in turn; empty until the play is first drawn
};

}  // namespace Engine
