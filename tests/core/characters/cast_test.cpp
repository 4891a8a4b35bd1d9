// The shipped heroes and enemies, measured against their own rasterised pictures.

#include <gmock/gmock.h>

#include <map>

#include "core/characters/character_bone_view.h"
#include "core/characters/configs.h"
#include "core/enemies/configs.h"
#include "core/enemies/enemy_arrow_view.h"
#include "core/enemies/enemy_view.h"
#include "core/players/configs.h"
#include "core/players/player_view.h"
#include "engine/physics/physics.h"
#include "engine/render/bitmap.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_data.h"
#include "support/headless.h"

namespace Core::Characters {
namespace {

using Engine::Affine;
using Engine::SkeletonAnimation;
using Engine::Vec2;

/// What a skeleton draws at this moment, by the name of the part or of the file.
class Picture : public Engine::Painter {
 public:
  struct Piece {
    Engine::Sprite Sprite;
    Affine Transform;
  };

  // Draws at once through the overrides below, so the picture is a snapshot: later movement of the
  // skeleton does not change it.
  explicit Picture(SkeletonAnimation& skeleton) { skeleton.Draw(*this); }

  /// The pieces whose names end so.
  std::vector<Piece> All(std::string_view name) const {
    std::vector<Piece> found = _pieces;
    std::erase_if(found, [name](const Piece& piece) { return !piece.Sprite->Name.ends_with(name); });
    return found;
  }
  // Takes the first match in drawing order and throws std::out_of_range when nothing was drawn
  // under that name.
  Piece operator[](std::string_view name) const { return All(name).at(0); }

 private:
  Engine::Rect View() const override { return {Vec2(-100), Vec2(100)}; }
  float PixelSize() const override { return 0.01f; }
  void DrawSprite(Engine::Sprite sprite, const Affine& transform, Engine::Color) override {
    _pieces.push_back({sprite, transform});
  }
  // Parts drawn by this or the next two calls are left out, so they cannot be found by name.
  void DrawSprite(Engine::Sprite, const Affine&, const Engine::Rect&, Engine::Color, float) override {}
  void DrawTriangles(std::span<const Engine::Vertex>, std::span<const int>) override {}
  void DrawGlyph(char32_t, const Affine&, Vec2, float, float, Engine::Color) override {}

  std::vector<Piece> _pieces;
};

class Cast : public testing::Test {
 protected:
  /// Where in the world a piece puts paint, at points 0.05 apart.
  std::vector<Vec2> Paint(const Picture::Piece& piece) {
    // Points are cached per sprite before any transform, so one rasterisation serves every pose
    // and size.
    std::vector<Vec2>& cached = _paint[piece.Sprite->Id];
    if (cached.empty()) {
      // At a scale of 0.2 one bitmap pixel covers 5 units of the sprite's own space, which
      // PixelsPerUnit then turns into world units.
      const Engine::Bitmap bitmap = Engine::Rasterize(*piece.Sprite, 0.2f);
      for (int index = 0; index < bitmap.Size.x * bitmap.Size.y; ++index) {
        const glm::ivec2 pixel(index % bitmap.Size.x, index / bitmap.Size.x);
        // Half a pixel is added to sample the middle of the pixel and not its corner.
        const Vec2 share = (Vec2(pixel) + 0.5f) / Vec2(bitmap.Size);
        // Pixels less than about half opaque do not count as paint, which keeps soft edges from
        // widening the shape.
        if (bitmap.At(pixel.x, pixel.y).A < 128) continue;
        // Bitmap rows run downwards while the sprite's area runs upwards, hence 1 - share.y.
        // Subtracting the pivot puts the origin where the piece's transform expects it.
        cached.push_back((bitmap.Area.At({share.x, 1 - share.y}) - piece.Sprite->Pivot) / Engine::PixelsPerUnit);
      }
    }
    std::vector<Vec2> points = cached;
    for (Vec2& point : points) point = piece.Transform.Point(point);
    return points;
  }

  float Gap(Vec2 point, const Picture::Piece& piece) {
    // A piece with no paint keeps the gap at 100 and so fails the limits used below. Paint is
    // sampled on a 0.05 grid, so even a point inside it can measure about 0.035, and limits must
    // stay above that.
    float gap = 100;
    for (const Vec2 paint : Paint(piece)) gap = std::min(gap, glm::distance(point, paint));
    return gap;
  }

  /// Calls `check` with a picture of every skin at nine moments of the animation.
  void ForEachFrame(const std::string& file, const std::string& animation,
                    const std::function<void(const Picture&)>& check) {
    const auto object = _engine.Make(R"({"components": {"SkeletonAnimation": {"skeleton": ")" + file + R"("}}})");
    auto& skeleton = *object->Get<SkeletonAnimation>();
    // The tested clip takes over from idle, not from a skeleton that has played nothing.
    skeleton.SetAnimation("idle", true);
    skeleton.SetAnimation(animation, false);
    // Nine pictures, eight steps apart, include both the start and the end of the clip. Time moves
    // on after the skins have been drawn, so all of them are seen at the same moment.
    for (int frame = 0; frame <= 8; ++frame) {
      for (const Engine::SkeletonSkin& skin : skeleton.Data().Skins) {
        SCOPED_TRACE(skin.Name + " " + animation + " frame " + std::to_string(frame));
        skeleton.SetSkin(skin.Name);
        check(Picture(skeleton));
      }
      // The clip is used without a check, so the animation's name must exist in the skeleton.
      skeleton.Animate(skeleton.Data().FindClip(animation)->Duration / 8);
    }
  }

  Testing::Headless _engine;
  const Players::PlayersConfig& _heroes = Engine::LoadConfig<Players::PlayersConfig>("configs/players_config");
  const Enemies::EnemiesConfig& _enemies = Engine::LoadConfig<Enemies::EnemiesConfig>("configs/enemies_config");

 private:
  std::map<int, std::vector<Vec2>> _paint;
};

/// The first bone met on the way to a point by an arrow that comes from that direction.
CharacterBoneType BoneMet(Vec2 point, float fromAngle) {
  // The ray starts 5 units away and is 5 long, so it ends at the point and does not find bones
  // behind it. For the point (2, 1) and an angle of 180 it runs from (-3, 1) to the right.
  const Vec2 back = Engine::DirectionOf(fromAngle) * 5.0f;
  // Hits are taken in the order Raycast gives them, and colliders without a bone are passed over.
  for (const auto& hit : Engine::Physics::Raycast(point + back, -Engine::Normalized(back), 5)) {
    if (const auto* bone = hit.Collider->Owner().Get<CharacterBoneView>()) return bone->BoneType;
  }
  return CharacterBoneType::None;
}

TEST_F(Cast, AnArrowAtADrawnHeadIsAHeadshotAndOneAtTheBellyIsNot) {
  for (const Enemies::EnemyConfig* config : _enemies.EnemyConfigs) {
    for (const float size : {1.0f, _enemies.BossScaleMultiplier}) {
      SCOPED_TRACE(config->SkinName + " at size " + std::to_string(size));
      const auto enemy = config->EnemyViewTemplate.Instantiate();
      // A kinematic body is not pulled down by gravity, so the enemy stays in place during the
      // wait.
      enemy->Owner().GetInChildren<Engine::Rigidbody>()->SetKinematic(true);
      enemy->Body().SetLocalScale(size);
      _engine.Wait(size * 0.7f);  // to different moments of its breathing
      auto& skeleton = *enemy->Owner().GetInChildren<SkeletonAnimation>();
      ASSERT_EQ(skeleton.Skin().Name, config->SkinName);
      const Picture picture(skeleton);

      // The arrow comes from the upper left, and a painted head point is robbed when another bone,
      // or none, is met before the head.
      const auto isRobbed = [](Vec2 point) { return BoneMet(point, 150) != CharacterBoneType::Head; };
      EXPECT_EQ(std::ranges::count_if(Paint(picture["#head"]), isRobbed), 0);
      // The point is given in the torso's own space, so it moves with the breathing and grows with
      // the boss.
      EXPECT_EQ(BoneMet(picture["#torso"].Transform.Point({0, 0.1f}), 180), CharacterBoneType::Torso);
      EXPECT_NE(BoneMet(picture["#lead_foot"].Transform.Origin, 180), CharacterBoneType::None);

      enemy->Owner().Destroy();
      // The enemy has to be gone before the next one is measured, because rays would meet its
      // colliders as well.
      _engine.Step();
    }
  }
}

TEST_F(Cast, TheNockedArrowLiesOnTheArrowPointAlongTheAimWithTheStringBehindIt) {
  for (const Players::PlayerConfig* config : _heroes.PlayerConfigs) {
    const auto hero = config->PlayerViewTemplate.Instantiate();
    SkeletonAnimation& skeleton = *hero->SkeletonAnimation;
    ASSERT_EQ(skeleton.Skin().Name, config->SkinName);
    // The "pause" event freezes the clip with the bow drawn, and any other event lets it run
    // again. The half second below has to be long enough to reach it.
    skeleton.OnEvent.Add(&skeleton,
                         [&skeleton](const std::string& name) { skeleton.TimeScale = name == "pause" ? 0 : 1; });
    skeleton.SetAnimation("attack_bow", false);
    // At full weight the bone goes where the test puts it, and not where the animation would.
    hero->AimingFollowerBone->OverrideWeight = 1;
    _engine.Wait(0.5f);

    for (const float angle : {-85.0f, -20.0f, 0.0f, 40.0f, 89.0f, 120.0f, 180.0f}) {
      SCOPED_TRACE(config->SkinName + " aiming at " + std::to_string(angle));
      // The arrow point is read before the hero is turned, so the nock check below also requires
      // that mirroring leaves this point where it was.
      const Vec2 aim = Engine::DirectionOf(angle), arrowPoint = hero->ArrowPoint->Position();
      // The hero is mirrored once the aim points left: at 89 degrees aim.x is still about 0.017,
      // at 120 it is -0.5.
      skeleton.Owner().SetLocalScale({aim.x < 0 ? -1 : 1, 1});
      hero->AimingFollowerBone->Owner().SetPosition(arrowPoint + aim * 3.0f);
      _engine.Step();

      const Picture picture(skeleton);
      const Affine arrow = picture["_arrow"].Transform;
      const Vec2 nock = arrow.Point({-0.75f, 0});
      // Comparing the whole axis with a unit vector also catches an arrow that is stretched or
      // flipped along its length.
      EXPECT_LT(glm::distance(arrow.X, aim), 0.01f);
      EXPECT_LT(glm::distance(nock, arrowPoint), 0.02f);
      EXPECT_LT(Gap(picture["#bow"].Transform.Origin, picture["_arrow"]), 0.06f);
      ASSERT_EQ(picture.All("bowstring").size(), 2u);
      // Both halves of the string must reach the nock, or it would look torn there.
      for (const Picture::Piece& half : picture.All("bowstring")) EXPECT_LT(Gap(nock, half), 0.06f);
    }
  }
}

TEST_F(Cast, AThrowerHoldsWhatItThrowsInTheThrowingHandAloneUntilItLetsGo) {
  const auto& characters = Engine::LoadConfig<CharactersConfig>("configs/characters_config");
  const std::string throwing =
      characters.GetCharacterAnimationConfigData(CharacterAnimationType::AttackThrowing)->AnimationName;
  int throwers = 0;
  for (const Enemies::EnemyConfig* config : _enemies.EnemyConfigs) {
    if (config->EnemyAttackType != Enemies::EnemyAttackType::RangeThrow) continue;
    ++throwers;
    // The missile is created just to learn the name of its sprite, which is then sought in the
    // thrower's hands.
    const auto missile = config->EnemyArrowViewTemplate.Instantiate();
    const std::string thrown = missile->Owner().GetInChildren<Engine::SpriteRenderer>()->Sprite->Name;
    missile->Owner().Destroy();
    const auto enemy = config->EnemyViewTemplate.Instantiate();
    enemy->Owner().GetInChildren<Engine::Rigidbody>()->SetKinematic(true);
    auto& skeleton = *enemy->Owner().GetInChildren<SkeletonAnimation>();

    for (const Engine::SkeletonClip& clip : skeleton.Data().Clips) {
      if (!clip.Events.empty() && clip.Name != throwing) continue;  // it never plays the attacks of other kinds
      // Without a release event the limit lies past the end of the clip, so the thing may be held
      // throughout.
      float letGo = clip.Duration + 1;
      for (const auto& event : clip.Events) {
        if (event.Name == characters.AttackAnimationKey) letGo = event.Time;
      }
      constexpr int Frames = 16;
      int framesHeld = 0;
      skeleton.SetAnimation(clip.Name, false);
      for (int frame = 0; frame <= Frames; ++frame) {
        const float time = clip.Duration * static_cast<float>(frame) / Frames;
        SCOPED_TRACE(config->SkinName + " " + clip.Name + " at " + std::to_string(time));
        const Picture picture(skeleton);
        const std::vector<Picture::Piece> held = picture.All(thrown);
        // More than one would mean a copy in the other hand or elsewhere on the body.
        ASSERT_LE(held.size(), 1u);
        if (!held.empty()) {
          ++framesHeld;
          EXPECT_LT(time, letGo);
          EXPECT_LT(glm::distance(held[0].Transform.Origin, picture["#rear_hand"].Transform.Origin), 0.3f);
        }
        // This step matches the time computed at the top of the loop, so the comparison with letGo
        // stays true to the pose drawn.
        skeleton.Animate(clip.Duration / Frames);
      }
      // Other clips may show an empty hand, but a throw has to show the missile at least once
      // before it is let go.
      if (clip.Name == throwing) {
        EXPECT_GT(framesHeld, 0) << config->SkinName << " throws from an empty hand";
      }
    }
    enemy->Owner().Destroy();
    _engine.Step();
  }
  // Guards against a config without throwers, with which the loop would check nothing and still
  // pass.
  EXPECT_GT(throwers, 0);
}

TEST_F(Cast, LimbsStayJoinedAndFeetStayOnTheGround) {
  for (const std::string file : {"skeletons/hero", "skeletons/enemy"}) {
    for (const Engine::SkeletonClip& clip : Engine::LoadConfig<Engine::SkeletonData>(file).Clips) {
      ForEachFrame(file, clip.Name, [&](const Picture& picture) {
        // Skins without a bow are not measured in the bow attack.
        if (clip.Name == "attack_bow" && picture.All("#bow").empty()) return;
        for (const char* limb : {"#head", "#lead_arm", "#rear_arm", "#lead_leg", "#rear_leg"}) {
          // A part's origin is the joint it turns about, so it must lie on or near the torso's
          // paint.
          EXPECT_LT(Gap(picture[limb].Transform.Origin, picture["#torso"]), 0.1f) << limb;
        }
        if (clip.Name == "death") return;
        // The lowest paint of all the feet is compared, so one foot may be raised while another
        // stands. The check works both ways, against sinking and against floating.
        float sole = 100;
        for (const Picture::Piece& foot : picture.All("_foot")) {
          for (const Vec2 point : Paint(foot)) sole = std::min(sole, point.y);
        }
        EXPECT_NEAR(sole, 0, 0.08f);
      });
    }
  }
}

}  // namespace
}  // namespace Core::Characters
