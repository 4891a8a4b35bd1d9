// The journey's cards as the shipped locations fill them.

#include <gmock/gmock.h>

#include <set>

#include "engine/scene/scenes.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_data.h"
#include "meta/menu_loop/journey/journey_screen.h"
#include "support/test_game.h"

namespace Testing {
namespace {

using Core::Storage::MetaStorageData;

/// The picture behind the boss on the middle card.
const Engine::SpriteAsset* MiddleBackdrop() {
  const auto* screen = Engine::Scenes::FindFirst<Meta::MenuLoop::JourneyScreen>();
  const auto* boss = screen->MainLocationInfoPanel->Owner().GetInChildren<Engine::SkeletonAnimation>();
  const auto& slots = boss->Data().Slots;
  const auto backdrop = std::ranges::find(slots, "backdrop", &Engine::SkeletonData::Slot::Name);
  if (backdrop == slots.end()) return nullptr;
  const Engine::Sprite sprite = boss->Skin().Sprites[backdrop - slots.begin()];
  return sprite ? &*sprite : nullptr;
}

// By day or by night, a card must not show one location under another's sky.
TEST(LocationCards, EachShowsItsBossUnderASkyOfItsOwn) {
  TestGame game({.Progress = MetaStorageData{.LastOpenedLocationId = 5}});
  const std::size_t count = game.Services().Config.GameLoopConfig->LocationConfigs.size();
  std::set<const Engine::SpriteAsset*> backdrops;
  for (std::size_t shown = 0; shown < count; ++shown) {
    if (shown > 0) {
      game.TapButton("LeftButton");
      game.Wait(1);
    }
    SCOPED_TRACE(count - shown);
    const Engine::SpriteAsset* backdrop = MiddleBackdrop();
    ASSERT_TRUE(backdrop);
    EXPECT_TRUE(backdrops.insert(backdrop).second) << backdrop->Name << " is on two cards";
  }
  EXPECT_THAT(game.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace Testing
