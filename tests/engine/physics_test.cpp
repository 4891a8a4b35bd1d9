/*
 * Runs the 2D physics in a headless engine and compares where bodies end up, and what they met,
 * with figures worked out from the shapes. Field builds objects from JSON text, while Feeler rides
 * on a body and records each contact as it is reported. A test sets out its scenery, adds a Feeler
 * or shoots an arrow, lets time pass with Step or Wait, and then reads the record. Many expected
 * numbers rest on the sizes and offsets in Field's helpers, so a change there shifts the results
 * of several tests.
 */
#include "engine/physics/physics.h"

#include <gmock/gmock.h>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/hinge_joint.h"
#include "support/headless.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Notes what its object meets, and how the object stood at that moment.
class Feeler : public Component {
 public:
  // Met and Places grow together, so Places[i] is where this object stood when it met Met[i].
  std::vector<std::string> Met;
  std::vector<Vec2> Places;
  // These two hold the state at the latest contact, since each one overwrites the last.
  Vec2 Heading{0}, Velocity{0};
  std::function<void(Collider&)> Then = [](Collider&) {};

  void OnTriggerEnter(Collider& other) override { Note(other); }
  void OnCollisionEnter(Collider& other) override { Note(other); }

 private:
  // Needs a Rigidbody on the same object. Then runs last, so a handler that reparents or destroys
  // the object finds the contact already recorded.
  void Note(Collider& other) {
    Met.push_back(other.Owner().Name());
    Places.push_back(Owner().Position());
    Heading = Owner().Right();
    Velocity = Owner().Get<Rigidbody>()->Velocity();
    Then(other);
  }
};

/// Moves its object to another layer before the collider beside it has come to life.
class Turncoat : public Component {
  void OnCreate() override { Owner().SetLayer("Traps"); }
};
ENGINE_COMPONENT(Turncoat);

class Field : public Testing::Headless {
 public:
  explicit Field(int fps = 60) : Headless({.Fps = fps}) {}

  // The components text is the inside of a JSON object, without its outer braces. The doubled
  // braces in the format string come out as single ones.
  Ref<Object> Put(std::string_view name, std::string_view layer, Vec2 at, std::string_view components,
                  Object* parent = nullptr) {
    return Make(fmt::format(R"({{"name": "{}", "layer": "{}", "position": [{}, {}], "components": {{{}}}}})", name,
                            layer, at.x, at.y, components),
                parent);
  }

  void PutGround(std::string_view points = "[[-50, 0], [0, 0], [200, 0]]") {
    Put("Ground", "Ground", {0, 0}, fmt::format(R"("ChainCollider": {{"points": {}}})", points));
  }

  // The box is centred on its object, so a rope at x = 3 fills 2.99 to 3.01 and reaches 30 units
  // up and down.
  Ref<Object> PutRope(std::string_view name, float x) {
    return Put(name, "Traps", {x, 0}, R"("BoxCollider": {"trigger": true, "size": [0.02, 60]})");
  }

  // The capsule is 2 high and its centre sits 1 above the object, so the object's position is the
  // walker's feet. Tests can therefore compare Position().y with the ground directly.
  Rigidbody& PutWalker(Vec2 at) {
    return *Put("Walker", "EnemyBase", at, R"("Rigidbody": {"mass": 2, "freezeRotation": true},
                                              "CapsuleCollider": {"size": [0.9, 2], "offset": [0, 1]})")
                ->Get<Rigidbody>();
  }

  // The collider's front lies 0.5 + 0.05 = 0.55 ahead of the object's position, which is where the
  // 0.55 in the tests comes from.
  Feeler& Shoot(Vec2 from, Vec2 velocity, Object* parent = nullptr) {
    const Ref<Object> arrow = Put("Arrow", "PlayerArrow", {0, 0}, R"("Rigidbody": {"projectile": true},
                                  "CircleCollider": {"radius": 0.05, "offset": [0.5, 0]})",
                                  parent);
    // Place and aim are set after creation because they are meant in world space, while the
    // position in the JSON is relative to the parent.
    arrow->SetPosition(from);
    arrow->SetRight(velocity);
    arrow->Get<Rigidbody>()->SetVelocity(velocity);
    return arrow->Add<Feeler>();
  }
};

// Solves for the time at which the path reaches x, then puts it into the formula for constant
// acceleration. velocity.x must not be zero.
float HeightOfPath(Vec2 from, Vec2 velocity, float x) {
  const float time = (x - from.x) / velocity.x;
  return from.y + velocity.y * time + Physics::Gravity().y * time * time / 2;
}

TEST(Physics, AProjectileIsShownOnItsParabolaAndMovesEvenlyAtAnyFrameRate) {
  for (const int fps : {30, 60, 120}) {
    Field field(fps);
    // A turned and mirrored parent shows up any mix of local and world space in the arrow's
    // movement.
    const Ref<Object> mirrored = field.Make(R"({"position": [3, 1], "rotation": 20, "scale": [-2, 2]})");
    const Vec2 from{0, 5}, velocity{18, 17};
    const Object& arrow = field.Shoot(from, velocity, mirrored).Owner();
    field.Wait(0.1f);

    for (int frame = 0; frame < 3 * fps; ++frame) {
      const float before = arrow.Position().x;
      field.Step();
      // At 18 units a second each frame must cover 0.6, 0.3 or 0.15 units for 30, 60 and 120 fps.
      // A frame that showed two physics steps, or none, would break this.
      ASSERT_NEAR(arrow.Position().x - before, velocity.x / fps, 0.001f) << fps;
      ASSERT_NEAR(arrow.Position().y, HeightOfPath(from, velocity, arrow.Position().x), 0.005f) << fps;
    }
    EXPECT_LT(arrow.Rotation(), -30) << "nose first";
  }
}

TEST(Physics, TriggersAreEnteredInTheOrderMetAndOnlyUpToTheFirstSolidThing) {
  Field field;
  // Created out of order on purpose, so that a report in order of creation would fail. This rope
  // lies behind the wall's near face at 2.25 - 0.05 = 2.2 and must not be met.
  field.PutRope("Behind", 2.4f);
  field.Put("Wall", "Ground", {2.25f, 0}, R"("BoxCollider": {"size": [0.1, 60]})");
  field.PutRope("Second", 1.8f);
  field.PutRope("First", 1.2f);
  const Feeler& arrow = field.Shoot({0, 0}, {100, 0});  // past all four in one step

  field.Wait(0.5f);

  ASSERT_THAT(arrow.Met, ElementsAre("First", "Second", "Wall"));
  // The position plus 0.55 is the tip, and it must be at the near side of what was met: 1.2 - 0.01
  // = 1.19 for the first rope.
  EXPECT_NEAR(arrow.Places[0].x + 0.55f, 1.19f, 0.02f);
  EXPECT_NEAR(arrow.Places[1].x + 0.55f, 1.79f, 0.02f);
  EXPECT_NEAR(arrow.Places[2].x + 0.55f, 2.2f, 0.02f);
  EXPECT_EQ(arrow.Velocity.x, 100);
  EXPECT_NEAR(arrow.Heading.x, 1, 0.001f);
  EXPECT_LT(arrow.Owner().Position().x, 2.2f) << "nobody stopped it, and still it is not through the wall";
}

TEST(Physics, NoArrowSlipsThroughARopeOrTheGroundOrIsBentByPassing) {
  Field field;
  field.PutGround("[[-50, 0], [10, 0], [14, 2], [20, -1], [30, 0], [400, 0]]");
  field.PutRope("Rope", 3);
  // The fixed seed repeats the same 300 shots in every run.
  RandomStream dice(7);
  std::vector<std::pair<Feeler*, Vec2>> shots;
  for (int shot = 0; shot < 300; ++shot) {
    const Vec2 velocity = DirectionOf(dice.Range(-30, 60)) * dice.Range(12, 45);
    shots.emplace_back(&field.Shoot({0, 5}, velocity), velocity);
  }

  field.Wait(9);

  for (const auto& [arrow, velocity] : shots) {
    // The rope comes first for every angle: even at 30 degrees downwards a shot loses about 1.7
    // units by x = 3, and a little more to gravity, out of its starting height of 5.
    ASSERT_THAT(arrow->Met, ElementsAre("Rope", "Ground"));
    EXPECT_NEAR(arrow->Places[1].y, HeightOfPath({0, 5}, velocity, arrow->Places[1].x), 0.02f);
  }
}

TEST(Physics, AnArrowThatSticksInAMirroredBoneStaysWhereItEnteredAndMeetsNothingMore) {
  Field field;
  const Ref<Object> skeleton = field.Make(R"({"position": [2, 0], "scale": [-2, 2]})");
  const Ref<Object> head = field.Put("Head", "Enemy", {0, 0}, R"("CircleCollider": {"trigger": true})", skeleton);
  field.PutRope("Behind", 1.5f);
  Feeler& arrow = field.Shoot({0, 0}, {100, 0});
  // This runs while the step is still being worked out, so the change must take effect before the
  // rope behind the head's surface is reached.
  arrow.Then = [&](Collider& bone) {
    arrow.Owner().SetParent(&bone.Owner());
    arrow.Owner().Get<Rigidbody>()->SetKinematic(true);
  };

  field.Step(0.03f);
  EXPECT_THAT(arrow.Met, ElementsAre("Head"));
  // The head is centred at x = 2 and reaches 1 unit out at this scale, so the tip stops at 1 and
  // the arrow's position is 1 - 0.55 = 0.45.
  EXPECT_NEAR(arrow.Owner().Position().x, 0.45f, 0.02f);

  // Moving the skeleton by 10 must carry the arrow from 0.45 to 10.45, still facing right although
  // its new parent is mirrored.
  skeleton->SetPosition({12, 0});
  field.Wait(0.2f);
  EXPECT_NEAR(arrow.Owner().Position().x, 10.45f, 0.02f);
  EXPECT_NEAR(arrow.Owner().Right().x, 1, 0.01f);
}

TEST(Physics, ADraggedKinematicBodyEntersWhatItJumpsOverOnceAndOnlyOnLayersThatMeet) {
  Field field;
  const auto trigger = R"("Rigidbody": {"kinematic": true}, "CircleCollider": {"trigger": true})";
  field.Put("Near", "Enemy", {0, 0}, trigger);
  field.Put("Corpse", "KilledEnemy", {3, 0}, trigger);
  field.Put("Far", "Enemy", {5, 0}, trigger);
  const Ref<Object> boar = field.Put("Boar", "StoppedTraps", {0, 0}, trigger);
  const Feeler& feeler = boar->Add<Feeler>();

  // The boar already overlaps Near, but its first layer does not meet enemies. After the change of
  // layer it must enter Near without having moved.
  field.Wait(0.1f);
  EXPECT_THAT(feeler.Met, IsEmpty());
  boar->SetLayer("ActivatedTraps");
  field.Wait(0.1f);
  // The jump from 0 to 9 passes Corpse at 3 and Far at 5 without ending on either, so the whole
  // stretch has to be searched.
  boar->SetPosition({9, 0});
  field.Wait(0.1f);

  EXPECT_THAT(feeler.Met, ElementsAre("Near", "Far"));
}

TEST(Physics, AForceActsForOneStepAndTheBodySoonRestsOnASlope) {
  Field field;
  field.PutGround("[[-50, 20], [50, -20]]");
  Rigidbody& body = field.PutWalker({0, 0.5f});
  const Feeler& feeler = body.Owner().Add<Feeler>();

  body.AddForce({200, 0});
  field.Step(0.05f);
  // 200 / mass 2 gives an acceleration of 100, and one physics step of 0.02 s makes that 2. The
  // frame of 0.05 s has room for a second step, which would give 4 if the force were kept.
  EXPECT_FLOAT_EQ(body.Velocity().x, 2);

  field.Wait(2);
  EXPECT_LT(glm::length(body.Velocity()), 0.001f);
  // The ground falls 0.4 per unit. The round foot touches the slope beside its lowest point, which
  // leaves the position about 0.035 above the line, hence the tolerance.
  EXPECT_NEAR(body.Owner().Position().y, -0.4f * body.Owner().Position().x, 0.07f);
  EXPECT_THAT(feeler.Met, testing::Contains("Ground"));
}

TEST(Physics, AFrozenAxisHoldsAndSolidBonesNeitherPushNorLiftTheirBody) {
  Field field;
  field.PutGround();
  Rigidbody& body = field.PutWalker({5, 1});
  body.Owner().SetLocalScale(2);
  // FreezeRotation is given again because a member left out of the braces takes its default.
  body.SetConstraints({.FreezeX = true, .FreezeRotation = true});
  const Ref<Object> bone = field.Put("Leg", "Enemy", {0, 0}, R"("BoxCollider": {})", &body.Owner());
  body.AddForce({500, 0});

  for (int frame = 0; frame < 120; ++frame) {
    // The leg swings 2 world units up and down at this scale, well into the ground. The body would
    // be lifted if the two collided.
    bone->SetLocalPosition({0, std::sin(static_cast<float>(frame) * 0.3f)});
    field.Step();
  }

  EXPECT_EQ(body.Owner().Position().x, 5);
  EXPECT_NEAR(body.Owner().Position().y, 0, 0.02f);
  EXPECT_EQ(body.Velocity(), Vec2(0));
}

TEST(Physics, AHingedBodyHangsUntilItsJointIsDestroyed) {
  Field field;
  // This joint names no connected body and so holds its object to a fixed place in the world,
  // while the link below hangs from a kinematic hook.
  const Ref<Object> top = field.Put("Top", "Default", {0, 5}, R"("Rigidbody": {}, "HingeJoint": {})");
  const Ref<Object> link = field
                               .Make(R"({"position": [0, 4], "children": {"Hook": {"components": {"Rigidbody":
      {"kinematic": true}}}, "Link": {"components": {"Rigidbody": {}, "HingeJoint": {"connectedBody": "Hook"}}}}})")
                               ->Find("Link");
  field.Wait(1);
  EXPECT_NEAR(top->Position().y, 5, 0.01f);
  EXPECT_NEAR(link->Position().y, 4, 0.01f);

  // The two bodies are freed in different ways, one by losing its joint and the other by losing
  // the body it hung from. Each must then fall more than 4 units in a second.
  top->Get<HingeJoint>()->DestroyComponent();
  link->Parent()->Find("Hook")->Destroy();
  field.Wait(1);
  EXPECT_LT(top->Position().y, 1);
  EXPECT_LT(link->Position().y, 0);
}

TEST(Physics, RaysAndOverlapsSeeTriggersWhereTheyAreNow) {
  Field field;
  field.PutGround("[[-10, 0], [4, 0], [8, 2]]");
  const Ref<Object> head = field.Put("Head", "Enemy", {0, 9}, R"("CapsuleCollider": {"trigger": true})");
  // No step follows this move, so the queries below must use the new place at once.
  head->SetPosition({6, 4});

  const auto hits = Physics::Raycast({6, 10}, {0, -1}, 20);
  ASSERT_EQ(hits.size(), 2u);
  // The capsule's top is at 4 + 1 = 5, and the ground halfway between (4, 0) and (8, 2) is at 1.
  // Hits come nearest first.
  EXPECT_NEAR(hits[0].Point.y, 5, 0.001f);
  EXPECT_NEAR(hits[1].Point.y, 1, 0.001f);
  EXPECT_EQ(Physics::Raycast({6, 10}, {0, -1}, 20, "Ground").size(), 1u);
  EXPECT_EQ(Physics::Raycast({4, 10}, {0, -1}, 20).size(), 1u) << "through a corner of the chain";
  EXPECT_NEAR(Physics::Raycast({9, 4}, {-1, 0}, 3).at(0).Point.x, 6.5f, 0.001f);
  EXPECT_EQ(Physics::Raycast({6, 4}, {-1, 0}, 0.1f).size(), 1u) << "from inside";
  EXPECT_THAT(Physics::Raycast({6, 10}, {0, -1}, 4.9f), IsEmpty());

  EXPECT_EQ(Physics::OverlapCircle({6, 6}, 1.1f).size(), 1u);
  EXPECT_THAT(Physics::OverlapCircle({6, 6}, 0.9f), IsEmpty());
  // The corner at (4, 0) is 0.5 away and belongs to two edges, yet the chain counts as one hit.
  EXPECT_EQ(Physics::OverlapCircle({4, 0.5f}, 0.6f).size(), 1u) << "around a corner of the chain";
  EXPECT_EQ(Physics::OverlapCircle({0, 1}, 1.05f).size(), 1u) << "across an edge, with no corner inside";
  EXPECT_THAT(Physics::OverlapCircle({0, 1}, 0.95f), IsEmpty());
}

TEST(Physics, ABodyThatShrinksToNothingOrGoesInsideAHandlerDoesNoHarm) {
  Field field;
  field.PutGround();
  const Ref<Object> crate = field.Put("Crate", "StoppedTraps", {0, 1}, R"("Rigidbody": {}, "BoxCollider": {})");
  const Ref<Object> walker = &field.PutWalker({3, 0.5f}).Owner();
  walker->Add<Feeler>().Then = [&](Collider&) { walker->Destroy(); };

  // Takes 52 steps to bring the width below 0.00001, which also gives the walker time to fall to
  // the ground and be destroyed by its own handler.
  for (float scale = 1; scale > 1e-5f; scale *= 0.8f) {
    crate->SetLocalScale({scale, 1});
    field.Step();
  }

  EXPECT_FALSE(walker);
  EXPECT_THAT(field.Errors(), IsEmpty());
}

TEST(Physics, ABrokenColliderIsAnAssetError) {
  Field field;
  const auto fails = [&](std::string_view layer, std::string_view collider, const char* message) {
    EXPECT_THAT(
        [&] {
          field.Put("Thing", layer, {0, 0}, collider);
        },
        testing::ThrowsMessage<AssetError>(HasSubstr(message)));
  };
  fails("Grund", R"("BoxCollider": {})", "Grund");
  // The third point dents the outline inwards, so the polygon turns right there and left
  // elsewhere.
  fails("Ground", R"("PolygonCollider": {"points": [[0, 0], [2, 0], [1, 0.5], [1, 2]]})", "convex");
  fails("Ground", R"("ChainCollider": {"points": [[0, 0]]})", "points");
}

TEST(Physics, AColliderThatChangesItsLayerAtBirthIsMetOnce) {
  Field field;
  // Turncoat stands before the collider, so the layer changes from Ground to Traps while the
  // object is being created. A collider left behind on the old layer would add a second "Rope".
  field.Put("Rope", "Ground", {5, 0}, R"("Turncoat": {}, "BoxCollider": {"trigger": true, "size": [0.1, 60]})");
  const Feeler& arrow = field.Shoot({0, 0}, {20, 0});

  field.Wait(1);

  EXPECT_THAT(arrow.Met, ElementsAre("Rope"));
}

}  // namespace
}  // namespace Engine
