// Where the tutorial's hints stand on the screens of every shape: each leaves in the clear what it points at, and what
// the player has to tap or to watch meanwhile.

#include <gmock/gmock.h>

#include "core/characters/character_bone_view.h"
#include "core/characters/character_panel.h"
#include "core/players/player_view.h"
#include "core/shooting/trajectory_view.h"
#include "core/traps/base_trap_view.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/tutorial/type_writer.h"
#include "support/battle_game.h"
#include "support/screen_tours.h"

namespace Testing {
namespace {

using Engine::Rect;
using Engine::Vec2;

struct Thing {
  std::string Name;
  Rect Box;  // on the screen
};

/// An image without its clear margin, as the eye sees it.
Rect ArtOf(const Engine::Object& object) {
  const Rect frame = object.WorldRect();
  return {frame.At({0.1f, 0.1f}), frame.At({0.9f, 0.9f})};
}

/// What a hint draws over the screen: its panel with the owl, and its hand.
struct HintArt {
  std::vector<Thing> Panel, Hand;
};

HintArt ArtOfHints() {
  HintArt art;
  for (const auto* hint : Engine::Scenes::FindAll<Meta::Tutorial::TypeWriter>()) {
    const auto gather = [](const Engine::Object& root, std::vector<Thing>& into) {
      if (!root.IsActive()) return;
      root.ForEach<Engine::Image>([&](const Engine::Image& image) {
        if (image.Owner().IsActive()) into.push_back({image.Owner().Name(), ArtOf(image.Owner())});
      });
    };
    gather(*hint->TextPanelRoot, art.Panel);
    gather(*hint->PointerRoot, art.Hand);
  }
  return art;
}

Rect OnScreen(const Engine::Camera& camera, const Rect& world) {
  return {camera.WorldToScreen(world.Min), camera.WorldToScreen(world.Max)};
}

/// What the player watches on the field: the hero and his bar, every enemy and trap, and each dot of a path.
std::vector<Thing> FieldThings(const TestGame& game) {
  const auto& camera = *game.Services().MainCamera.Camera();
  std::vector<Thing> things;
  for (const auto* bone : Engine::Scenes::FindAll<Core::Characters::CharacterBoneView>()) {
    things.push_back({bone->Owner().Name(), OnScreen(camera, bone->Collider->Bounds())});
  }
  if (const auto* hero = game.Services().PlayerSpawner.PlayerView()) {
    hero->CharacterPanel->Owner().ForEach<Engine::Image>([&](const Engine::Image& image) {
      if (image.Owner().IsActive()) things.push_back({"the hero's bar", OnScreen(camera, image.Owner().WorldRect())});
    });
  }
  for (const auto& trap : game.Services().Traps.Traps()) {
    if (!trap) continue;
    trap->Owner().ForEach<Engine::Collider>([&](const Engine::Collider& collider) {
      if (collider.IsLive()) things.push_back({trap->Owner().Name(), OnScreen(camera, collider.Bounds())});
    });
  }
  for (const auto* dot : Engine::Scenes::FindAll<Core::Shooting::TrajectoryStepView>()) {
    if (!dot->Owner().IsActive()) continue;
    const Vec2 at = camera.WorldToScreen(dot->Transform->Position());
    things.push_back({"a dot", {at - 12.0f, at + 12.0f}});
  }
  return things;
}

/// The things of the screen that the hint has to leave in view as well as its target.
std::vector<Thing> Named(const TestGame& game, std::initializer_list<std::string_view> names) {
  std::vector<Thing> things;
  const Engine::Object& screen = game.Services().Screens.GetCurrentScreen()->Owner();
  for (const std::string_view name : names) {
    const Engine::Object* object = screen.Find(name);
    if (!object) throw std::runtime_error(fmt::format("no {}", name));
    const auto* text = object->Get<Engine::Text>();
    things.push_back({std::string(name), text ? object->World().Bounds(text->InkRect()) : object->WorldRect()});
  }
  return things;
}

void ExpectClear(const std::vector<Thing>& art, const std::vector<Thing>& things) {
  for (const Thing& piece : art) {
    for (const Thing& thing : things) {
      EXPECT_FALSE(piece.Box.Overlaps(thing.Box)) << piece.Name << " covers " << thing.Name;
    }
  }
}

class TutorialHints : public testing::TestWithParam<WindowShape> {};

INSTANTIATE_TEST_SUITE_P(EveryShape, TutorialHints, testing::ValuesIn(WindowShapes()),
                         [](const auto& info) { return info.param.Name; });

TEST_P(TutorialHints, LeaveWhatTheyPointAtAndWhatIsToBeWatchedInTheClear) {
  const auto tours = ScreenTours();
  const auto hints = std::ranges::find(tours, "hints", &ScreenTour::Name);
  ASSERT_NE(hints, tours.end());
  std::vector<std::string> seen;
  hints->Walk(GetParam().Size, [&](TestGame& game, const std::string& stop) {
    SCOPED_TRACE("hint " + stop);
    seen.push_back(stop);
    const HintArt art = ArtOfHints();
    ASSERT_FALSE(art.Panel.empty());

    // The one thing that the hint lifts over its faded back is its target.
    for (const auto* canvas : Engine::Scenes::FindAll<Engine::Canvas>()) {
      if (canvas->SortingOrder == 1000) ExpectClear(art.Panel, {{"the target", canvas->Owner().WorldRect()}});
    }
    if (game.TopScreen() == "GameScreen") {
      const std::vector<Thing> field = FieldThings(game);
      ExpectClear(art.Panel, field);
      if (stop != "4") ExpectClear(art.Hand, field);  // which points at the middle of the last shot's dots
    }
    if (stop == "3") {
      ExpectClear(art.Panel, Named(game, {"RefreshButton", "CloseButton"}));
      ExpectClear(art.Hand, Named(game, {"RefreshButton", "CloseButton", "CostText"}));
    }
    if (stop == "8") {
      ExpectClear(art.Panel, Named(game, {"NameText"}));
      ExpectClear(art.Hand, Named(game, {"NameText"}));
    }
  });
  EXPECT_THAT(seen, testing::IsSupersetOf({"2", "3", "4", "8"}));
}

/// The hand shows the drag beneath the field, so that it hides neither the dots nor the hero while the bow is drawn.
TEST_P(TutorialHints, TheDragHandLeavesTheDotsAndTheHeroInTheClear) {
  for (const Aim aim :
       {Aim{-10, 1}, Aim{0, 1}, Aim{20, 1}, Aim{45, 1}, Aim{70, 1}, Aim{90, 1}, Aim{30, 0.5f}, Aim{160, 1}}) {
    SCOPED_TRACE(fmt::format("{} degrees at {}", aim.Angle, aim.Power));
    BattleGame game({.TutorialComplete = false, .Size = GetParam().Size});
    ASSERT_TRUE(game.WaitForTurn());
    ASSERT_TRUE(game.WaitUntil([] { return !ArtOfHints().Hand.empty(); }));
    game.Draw(aim);
    for (int frame = 0; frame < 90 && !HasFailure(); ++frame) {  // a whole stroke of the hand, and more
      ExpectClear(ArtOfHints().Hand, FieldThings(game));
      game.Step();
    }
  }
}

}  // namespace
}  // namespace Testing
