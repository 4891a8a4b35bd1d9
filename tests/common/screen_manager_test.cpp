/*
 * Tests the screen manager with three bare screens, two of which have templates listed in a
 * patched config. The fixture first makes a keyed canvas and then initializes the manager with
 * that key. The tests then follow the shown screens as a stack: shown alone, a screen replaces the
 * rest; pushed, it lies on top; and only the top one can be hidden.
 */
#include "common/screens/screen_manager.h"

#include <gmock/gmock.h>

#include "support/headless.h"

namespace Common {
namespace {

using testing::ElementsAre;

struct FirstScreen : BaseScreen {
  static constexpr std::string_view TypeName = "Test.FirstScreen";
};
struct SecondScreen : BaseScreen {
  static constexpr std::string_view TypeName = "Test.SecondScreen";
};
// Has no template in the config below, so that asking for it takes the failing path.
struct UnlistedScreen : BaseScreen {
  static constexpr std::string_view TypeName = "Test.UnlistedScreen";
};
ENGINE_COMPONENT(FirstScreen);
ENGINE_COMPONENT(SecondScreen);

struct Screens : testing::Test, Engine::Tracked {
  Screens() {
    // The canvas must exist before Initialize is called with its key.
    Headless.Make(R"({"components": {"Canvas": {}, "CanvasWithKey": {"_key": "Key"}}})");
    Manager.Initialize("Key");
  }

  void Note(BaseScreen& screen) { Decorated.push_back(screen.Owner().Name()); }

  // Declared before the manager, since its patches supply the config that the manager's
  // initializer loads.
  Testing::Headless Headless{{.Patches = {
                                  {"templates/first", R"({"components": {"FirstScreen": {}}})"},
                                  {"templates/second", R"({"components": {"SecondScreen": {}}})"},
                                  {"configs/screens_config", R"({"_screenTemplates": ["first", "second"]})"},
                              }}};
  ScreenManager Manager{Engine::LoadConfig<ScreensConfig>("configs/screens_config")};
  std::vector<std::string> Decorated;
};

TEST_F(Screens, EachIsMadeOnceInactiveAndDecoratedOnce) {
  // Made before the decorator is added, while the second screen is made after it. Both orders must
  // lead to one call each, and showing the first again must not add another.
  const FirstScreen* first = Manager.GetScreen<FirstScreen>();
  EXPECT_FALSE(first->Owner().IsActive());

  Manager.Decorate<Screens>(this, &Screens::Note);
  Manager.ShowScreen<SecondScreen>();

  EXPECT_EQ(Manager.ShowScreen<FirstScreen>(), first);
  EXPECT_THAT(Decorated, ElementsAre("first", "second"));
}

TEST_F(Screens, APushedScreenLiesOverTheOthersAndOnlyTheTopCanBeHidden) {
  Engine::Object& second = Manager.GetScreen<SecondScreen>()->Owner();
  const Engine::Object& first = Manager.ShowScreen<FirstScreen>()->Owner();
  Manager.ShowScreen<SecondScreen>(false);
  // Pushed twice on purpose: a single hide below must still bring the first screen back, so the
  // repeat may not add a second entry.
  Manager.ShowScreen<SecondScreen>(false);
  // The last child is drawn over its siblings, so being last means lying on top.
  EXPECT_EQ(second.Parent()->Children().back().get(), &second);

  Manager.HideScreen<FirstScreen>();
  EXPECT_THAT(Headless.Errors(), ElementsAre("Не возможно скрыть экран T, т.к. он не последний в очереди показа"));
  // The refused hide must change nothing, so both screens are still active.
  EXPECT_TRUE(first.IsActive() && second.IsActive());

  Manager.HideScreen<SecondScreen>();
  EXPECT_FALSE(second.IsActive());
  EXPECT_EQ(&Manager.GetCurrentScreen()->Owner(), &first);
}

TEST_F(Screens, AScreenShownAloneHidesAllAndCanGrowFromNothing) {
  const Engine::Object& first = Manager.ShowScreen<FirstScreen>()->Owner();
  Manager.ShowScreen<SecondScreen>(false);

  // The second screen is already on top here, yet showing it alone must still clear the first from
  // beneath it.
  const Engine::Object& second = Manager.ShowScreen<SecondScreen>(true, ScreenShowType::FromZero)->Owner();

  EXPECT_FALSE(first.IsActive());
  EXPECT_EQ(Manager.ShownScreens().size(), 1u);
  // Growth starts from zero in the same call; two seconds later the scale must have reached 1.
  EXPECT_EQ(second.LocalScale().x, 0);
  Headless.Wait(2);
  EXPECT_EQ(second.LocalScale().x, 1);
}

TEST_F(Screens, AScreenWithNoTemplateIsReported) {
  EXPECT_EQ(Manager.ShowScreen<UnlistedScreen>(), nullptr);
  // Two errors are expected in this order: the failed lookup first, then the failed show that
  // follows from it.
  EXPECT_THAT(Headless.Errors(), ElementsAre("Не найден экран Test.UnlistedScreen в списке префабов экранов",
                                             "Не возможно показать экран T"));
}

}  // namespace
}  // namespace Common
