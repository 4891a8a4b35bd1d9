/*
 * Drives the UI through a headless app: layout, touch, scrolling, typing, text fitting and
 * drawing. Show builds a canvas from JSON children and records button clicks by object name, so a
 * test can tap a point and read Clicks to learn who received it. App.Down, Move, Up and Tap act as
 * the finger, while App.App() reaches the inner application for input that is to arrive between
 * frames. The last test stands apart, with its own asset folder, and judges the pixels of a saved
 * screenshot.
 */
#include <SDL_image.h>
#include <gmock/gmock.h>

#include <fstream>

#include "engine/platform/display.h"
#include "engine/platform/host.h"
#include "engine/platform/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_input.h"
#include "support/headless.h"

namespace Engine {
namespace {

class UiTest : public testing::Test {
 protected:
  /// Puts the children on a screen canvas, and notes each click on a button among them.
  void Show(const std::string& children) {
    // The children text is spliced into the JSON as it is, so it must be a complete object.
    Root = App.Make(R"({"components": {"Canvas": {}, "TouchReceiver": {}}, "children": )" + children + "}");
    // Hooks the buttons that exist now; one added after Show would not be recorded.
    Root->ForEach<Button>([this](Button& button) {
      button.OnClick.Add(&button, [this, &button] { Clicks.push_back(button.Owner().Name()); });
    });
    App.Step();
  }
  Object& Find(std::string_view name) const { return *Root->Find(name); }

  Testing::Headless App;
  Ref<Object> Root;
  std::vector<std::string> Clicks;
};

TEST_F(UiTest, AnchorsFollowTheWindowBetweenItsNarrowestAndWidestShape) {
  Show(R"({"Corner": {"anchor": [1, 1], "pivot": [1, 1], "position": [-10, -20], "size": [100, 50]}})");
  // The canvas stays 3120 high and its width follows the window's shape within limits. A 450 by
  // 975 window gives 3120 * 450 / 975 = 1440. The wide one is held to 3:4, hence a width of 2340
  // and a viewport of 1080 * 0.75 = 810 pixels.
  const std::tuple<glm::ivec2, float, float> cases[] = {
      {{450, 975}, 1440, 450}, {{300, 1400}, 1337, 300}, {{1920, 1080}, 2340, 810}};
  for (const auto& [window, width, viewportWidth] : cases) {
    App.App().Resize(window);
    App.Step();

    // The corner hangs 10 and 20 units inside the top right: its top is at 3120 - 20 = 3100 and
    // its bottom 50 lower.
    EXPECT_EQ(Find("Corner").WorldRect(), (Rect{{width - 110, 3050}, {width - 10, 3100}}));
    EXPECT_EQ(Host::Viewport(window).Size().x, viewportWidth);
  }
}

TEST_F(UiTest, ADimmerBlocksAButtonUnlessACanvasLiftsIt) {
  Show(R"({"Start": {"size": [300, 200], "components": {"Button": {}}},
           "Dimmer": {"anchor": [0, 0, 1, 1], "components": {"Image": {"blocksTouch": true}}}})");
  // Start has no anchor or position of its own and lies in the middle, under the dimmer that
  // stretches over the whole canvas and comes after it.
  const Vec2 middle = Screen::Size() / 2.0f;
  App.Tap(middle);
  EXPECT_THAT(Clicks, testing::IsEmpty());

  Canvas& lift = Find("Start").Add<Canvas>();
  Find("Start").Add<TouchReceiver>();
  lift.OverrideSorting = true;
  lift.SortingOrder = 1000;
  App.Tap(middle);
  EXPECT_THAT(Clicks, testing::ElementsAre("Start"));

  // Without its own canvas the button falls back under the dimmer, so the count stays at 1.
  lift.DestroyComponent();
  App.Tap(middle);
  EXPECT_EQ(Clicks.size(), 1);
}

TEST_F(UiTest, AClickIsAPressAndAReleaseOnAButtonThatCanBeUsed) {
  Show(R"({"Start": {"size": [300, 200], "components": {"Button": {}}}})");
  const Vec2 middle = Screen::Size() / 2.0f;

  App.Down(middle);
  // The finger leaves the button before it lifts, so the release lands elsewhere and makes no
  // click.
  App.Move({0, 0});
  App.Up();
  Find("Start").Get<Button>()->Interactable = false;
  App.Tap(middle);
  EXPECT_THAT(Clicks, testing::IsEmpty());

  Find("Start").Get<Button>()->Interactable = true;
  for (int tap = 0; tap < 2; ++tap) {  // both between two frames
    App.App().PointerDown(middle);
    App.App().PointerUp();
  }
  App.Wait(0.1f);
  EXPECT_EQ(Clicks.size(), 2);
}

TEST_F(UiTest, ADragOnARowScrollsAndGlidesToTheEndWithoutATap) {
  Show(
      R"({"View": {"size": [600, 1000], "components": {"ScrollView": {"content": "Rows"}, "ClipRect": {}}, "children": {
    "Rows": {"anchor": [0.5, 1], "pivot": [0.5, 1], "components": {"LayoutGroup": {"vertical": true, "fitContent": true}},
      "children": {"Top": {"size": [600, 1100], "components": {"Button": {}}},
                   "Bottom": {"size": [600, 500], "components": {"Button": {}}}}}}}})");
  // The rows are 1100 + 500 = 1600 high in a view of 1000, so the content can travel 600. Bottom's
  // middle starts 1350 below the top, outside the view.
  const Vec2 middle = Screen::Size() / 2.0f;
  EXPECT_EQ(Ui::HitTest(Find("Bottom").Position()), nullptr) << "it is clipped";

  App.Down(middle);
  // The finger moves 300 at most; the glide after its release has to cover the rest of the 600.
  for (const float rise : {100.0f, 200.0f, 300.0f}) App.Move(middle + Vec2(0, rise));
  App.Up();
  App.Wait(2);

  EXPECT_THAT(Clicks, testing::IsEmpty());
  EXPECT_NEAR(Find("Rows").AnchoredPosition().y, 600, 0.1f);
  App.Tap(Find("Bottom").Position());
  EXPECT_THAT(Clicks, testing::ElementsAre("Bottom"));

  // Sets the content moving again, so that the press below has a glide to catch.
  App.App().Scroll(1);
  App.Wait(0.1f);
  App.Down(middle);
  const float caught = Find("Rows").AnchoredPosition().y;
  App.Wait(0.5f);
  EXPECT_EQ(Find("Rows").AnchoredPosition().y, caught) << "a finger stops the glide";
  App.Up();

  App.App().Scroll(5);
  App.Wait(2);
  EXPECT_NEAR(Find("Rows").AnchoredPosition().y, 0, 0.1f);
}

TEST_F(UiTest, AFieldTakesTextOnlyAfterItIsTapped) {
  Show(R"({"Field": {"size": [600, 200], "components": {"Text": {}, "InputField": {"label": "."}}}})");
  App.App().TypeText("lost");
  App.Step();
  App.Tap(Find("Field").Position());
  // The backspace takes away the x, leaving -12 before the 5. Were the x refused on entry, the
  // backspace would eat the 2 and give -15.
  App.App().TypeText("-12x\b5");
  App.Step();

  EXPECT_EQ(Find("Field").Get<InputField>()->GetText(), "-125");
}

TEST_F(UiTest, TextWrapsAndShrinksAndOwnsUpWhenThatIsNotEnough) {
  Show(R"({"Label": {"size": [500, 200], "components": {"Text": {"size": 100, "wrap": true}}}})");
  Text& text = *Find("Label").Get<Text>();

  // The first < opens no tag and has to survive, while the colour tags vanish from the plain text.
  text.SetText("1 < <color=#ff0000>2</color>°");
  EXPECT_EQ(text.PlainText(), "1 < 2°");
  EXPECT_EQ(text.FittedSize(), 100);

  text.SetText("Aim for the head of the goblin in front");
  EXPECT_TRUE(text.Fits());
  EXPECT_THAT(text.FittedSize(), testing::AllOf(testing::Gt(42), testing::Lt(100)));

  // One unbroken word has no space to wrap at, and shrinking does not save it either.
  text.SetText(std::string(60, 'W'));
  EXPECT_FALSE(text.Fits());
}

TEST_F(UiTest, ArtTextAndPlainShapesShareOneDrawCall) {
  Show(R"({"Icon": {"size": [200, 200], "components": {"Image": {"sprite": "ui/window_icon"}}},
           "Shade": {"size": [600, 100], "components": {"Image": {"color": "#00000080"}}},
           "Label": {"size": [600, 100], "components": {"Text": {"text": "Wave 2/6"}}}})");

  // One call is possible only if the sprite, the glyphs and the plain colour come from the same
  // texture.
  EXPECT_EQ(App.Display().Build(), 1);
}

TEST(Display, ArtTooLargeForThePageIsDrawnWholeFromATextureOfItsOwn) {
  const Testing::TemporaryFolder assets;
  std::filesystem::create_directory(assets.Path() / "art");
  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // the app starts.
  std::ofstream(assets.Path() / "art/halves.svg")
      << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1440 3120">)"
      << R"(<rect width="720" height="3120" fill="#ff0000"/><rect x="720" width="720" height="3120" fill="#0000ff"/>)"
      << "</svg>";
  Testing::Headless app({.Assets = assets.Path()});
  app.Make(R"({"components": {"Canvas": {}},
               "children": {"Art": {"size": [1440, 3120], "components": {"Image": {"sprite": "halves"}}}}})");
  app.Step();
  const std::filesystem::path file = assets.Path() / "picture.png";
  app.Shot(file);

  const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> picture(IMG_Load(file.string().c_str()), SDL_FreeSurface);
  ASSERT_TRUE(picture);
  const auto colourAt = [&picture](int x, int y) {
    // Rows are pitch bytes apart, which can be more than the width times the pixel size.
    const Uint8* pixel = static_cast<const Uint8*>(picture->pixels) + std::ptrdiff_t{y} * picture->pitch +
                         std::ptrdiff_t{x} * picture->format->BytesPerPixel;
    Uint32 value = 0;
    // A pixel may be three bytes wide and unaligned, so its bytes are copied rather than read as a
    // Uint32.
    std::memcpy(&value, pixel, picture->format->BytesPerPixel);
    SDL_Color colour{};
    SDL_GetRGB(value, picture->format, &colour.r, &colour.g, &colour.b);
    return std::tuple(colour.r, colour.g, colour.b);
  };
  // Samples both sides near the top, in the middle and near the bottom, so art cut off at any of
  // these would show.
  for (const int y : {10, picture->h / 2, picture->h - 10}) {
    EXPECT_EQ(colourAt(10, y), std::tuple(255, 0, 0)) << y;
    EXPECT_EQ(colourAt(picture->w - 10, y), std::tuple(0, 0, 255)) << y;
  }
}

}  // namespace
}  // namespace Engine
