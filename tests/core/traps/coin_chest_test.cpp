#include <gmock/gmock.h>

#include "core/shooting/arrow_view.h"
#include "core/terrains/ground_utils.h"
#include "core/traps/coin_chest_view.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "meta/currencies/add_currency_view.h"
#include "support/battle_game.h"

namespace Testing {
namespace {

using Engine::Vec2;

/// The gems are on the screen and the field goes on moving under them: the camera is still coming down on the arrow
/// when the chest opens, and then it leaves for the enemies' turn. Measured in logical pixels of the screen.
TEST(CoinChest, AFlatShotAtAnyRangeBurstsItsGemsOutAboveItAndNoneSinksIntoTheGround) {
  for (const float x : {9.0f, 16.0f, 30.0f}) {
    SCOPED_TRACE(x);
    auto game = BattleGame::InRun({.Waves = {{.Enemies = {{"goblin", 45}}, .Traps = {{"coin_chest", x}}}}});
    const Engine::Camera& camera = *game.Services().MainCamera.Camera();
    const Vec2 foot = game.Traps().at(0).At;
    const auto groundUnder = [&](Vec2 onScreen) {
      const Vec2 below = Core::Terrains::GroundUtils::GetPositionOnGround(camera.ScreenToWorld(onScreen));
      return camera.WorldToScreen(below).y;
    };
    game.ShootAt(foot + Vec2(0, 0.7f));
    ASSERT_TRUE(
        game.WaitUntil([] { return !Engine::Scenes::FindAll<Meta::Currencies::AddCurrencyView>().empty(); }, 5));

    const Engine::Ref<Meta::Currencies::AddCurrencyView> burst =
        Engine::Scenes::FindAll<Meta::Currencies::AddCurrencyView>()[0];
    EXPECT_GT(burst->Owner().Position().y, camera.WorldToScreen(foot + Vec2(0, 1.5f)).y) << "over the lid";
    float closest = FLT_MAX;  // from a gem down to the ground under it
    for (; burst; game.Step()) {
      for (const auto& gem : burst->CoinViews) {
        const Engine::Rect box = gem->Owner().WorldRect();
        closest = std::min(closest, box.Min.y - groundUnder({box.Center().x, box.Min.y}));
      }
    }
    EXPECT_GT(closest, 0);
  }
}

/// The chest goes down into its own place, with the arrow that opened it, though its object stands high over it.
TEST(CoinChest, AnOpenedChestShrinksWhereItStandsWithTheArrowInIt) {
  auto game = BattleGame::InRun({.Waves = {{.Enemies = {{"goblin", 45}}, .Traps = {{"coin_chest", 12}}}}});
  const Engine::Ref<Core::Traps::CoinChestView> chest = Engine::Scenes::FindFirst<Core::Traps::CoinChestView>();
  const Engine::Ref<Engine::Object> picture = chest->Owner().Find("Sprite");
  const Vec2 place = picture->Position();
  game.ShootAt(game.Traps().at(0).At + Vec2(0, 0.7f));
  ASSERT_TRUE(game.WaitUntil([&] { return chest->Owner().LocalScale().x != 1; }, 5));
  const auto arrows = Engine::Scenes::FindAll<Core::Shooting::ArrowView>();
  const auto stuck = std::ranges::find_if(arrows, [](const auto* arrow) {
    return arrow->Owner().template GetInParents<Core::Traps::CoinChestView>() != nullptr;
  });
  ASSERT_NE(stuck, arrows.end());
  const Engine::Ref<Core::Shooting::ArrowView> arrow = *stuck;
  const float arrowHeight = arrow->Owner().Position().y - place.y;

  int frames = 0;
  for (; chest; game.Step(), ++frames) {
    EXPECT_LT(glm::distance(picture->Position(), place), 0.01f);
    if (arrow && arrow->Owner().IsActive()) {
      EXPECT_LT(arrow->Owner().Position().y - place.y, arrowHeight * 1.15f) << "beyond the swell of its ease";
    }
    ASSERT_LT(frames, 60);
  }
  EXPECT_GT(frames, 10) << "it shrinks, and does not vanish at once";
}

}  // namespace
}  // namespace Testing
