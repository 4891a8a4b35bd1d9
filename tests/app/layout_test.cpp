/*
 * Walks each screen tour in each window shape and checks at every stop that the interface can be
 * read and touched. The game's own list of texts gives fit and size, while an Inspection gathers
 * the frame's drawn items and works on their boxes. Texts must not be cut by the edge or covered
 * by their own layer, and controls must be whole and large enough. Item order matters, because
 * whatever follows an item in the list is taken to lie above it.
 */
#include <gtest/gtest.h>

#include <span>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/presentation.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "support/screen_tours.h"

namespace Testing {

// Kept outside the unnamed namespace, where argument-dependent lookup would not find it. It lets a
// failure print the tour's name instead of its bytes.
void PrintTo(const ScreenTour& tour, std::ostream* out) { *out << tour.Name; }

namespace {

using Engine::Rect;
using Item = Engine::Presentation::Item;

// Both limits are in logical pixels, and the checks allow 0.01 less for rounding.
constexpr float LeastTouchSize = 150;
constexpr float LeastTextSize = 42;

bool Holds(const Rect& outer, const Rect& inner) { return outer.Contains(inner.Min) && outer.Contains(inner.Max); }

/// Measures what one frame shows, in logical pixels.
class Inspection {
 public:
  // Gathers once, so an inspection describes the frame it was made in; a new one is needed at each
  // stop.
  Inspection() { _scene.Gather(); }

  void ExpectAllWell() const {
    const auto& items = _scene.Items();
    for (auto item = items.begin(); item != items.end(); ++item) {
      if (const Engine::Text* text = TextOf(*item)) {
        SCOPED_TRACE(text->PlainText());
        ExpectWhole(*item, text->InkRect());
        // Passes on just the items after this one, which are the ones that can cover it.
        ExpectUncovered(*item, {item + 1, items.end()});
      } else if (IsControl(*item)) {
        SCOPED_TRACE(item->Source->Owner().Name());
        ExpectWhole(*item, *item->Touch);
        const Engine::Vec2 size = OnScreen(*item, *item->Touch).Size();
        // The shorter side decides: a control of 300 by 140 fails although it is wide.
        EXPECT_GE(std::min(size.x, size.y), LeastTouchSize - 0.01f);
      } else if (item->Picture && item->Source->Owner().Name() == "Hand") {
        ExpectWhole(*item, item->Source->Owner().LocalRect());
      }
    }
  }

 private:
  // Gives null for an empty or fully transparent text, so such texts are neither measured nor
  // counted as covering others.
  static const Engine::Text* TextOf(const Item& item) {
    const auto* text = dynamic_cast<const Engine::Text*>(item.Picture);
    return text && !text->GetText().empty() && item.State.Tint.A > 0 ? text : nullptr;
  }

  // Having a touch area is not enough, since dimmers have one too; the source must be a button or
  // an input field.
  static bool IsControl(const Item& item) {
    return item.Touch && (dynamic_cast<Engine::Button*>(item.Source) || dynamic_cast<Engine::InputField*>(item.Source));
  }

  // Interface items are already in screen space once moved to world coordinates. Those of the
  // field must also pass through the camera's projection, or the two could not be compared.
  Rect OnScreen(const Item& item, const Rect& local) const {
    const Rect box = item.Source->Owner().World().Bounds(local);
    return item.State.IsOnScreen ? box : _scene.Camera->Projection().Bounds(box);
  }

  /// What scrolls, or belongs to the field, may cross the edge; what is wholly outside waits for its turn.
  void ExpectWhole(const Item& item, const Rect& local) const {
    if (!item.State.IsOnScreen || item.Source->Owner().GetInParents<Engine::ScrollView>()) return;
    // On a screen of 1080 by 1920 this spans -5 to 1085 and -5 to 1925. A box from x -20 to 100
    // fails, as it is partly in; one from -300 to -50 passes, as it is wholly out.
    const Rect screen{{-5, -5}, Engine::Screen::Size() + 5.0f};  // the tabs' outlines overlap the edges
    const Rect box = OnScreen(item, local);
    EXPECT_TRUE(Holds(screen, box) || !screen.Overlaps(box)) << item.Source->Owner().Name() << " is cut by the edge";
  }

  /// Dimmers and pop-ups take touches. A hero's card has a pop-up that does not, and a hollow frame.
  bool IsMeantToCover(const Item& picture) const {
    const std::string& name = picture.Source->Owner().Name();
    if (name == "SelectPanel" || name == "Frame") return true;
    return std::ranges::any_of(_scene.Items(),
                               [&](const Item& item) { return item.Touch && item.Source == picture.Source; });
  }

  /// No text or picture of the text's own layer lies across it.
  void ExpectUncovered(const Item& item, std::span<const Item> above) const {
    const Rect ink = OnScreen(item, TextOf(item)->InkRect());
    for (const Item& other : above) {
      // Ends the walk at the first item of another layer, which relies on the items of one layer
      // standing together.
      if (other.State.Order != item.State.Order) return;

      const Engine::Object& object = other.Source->Owner();
      if (const Engine::Text* text = TextOf(other)) {
        // A shadow is a second text with the same words under the same parent, and it is bound to
        // overlap its twin.
        const bool isItsShadow =
            text->GetText() == TextOf(item)->GetText() && object.Parent() == item.Source->Owner().Parent();
        EXPECT_TRUE(isItsShadow || !OnScreen(other, text->InkRect()).Overlaps(ink)) << "under " << text->PlainText();
      } else if (dynamic_cast<const Engine::Image*>(other.Picture) && other.State.Tint.A > 0) {
        const Rect frame = OnScreen(other, object.LocalRect());
        // Once a dimmer or pop-up hides the text on purpose, nothing higher up can spoil it, so
        // the check ends here.
        if (IsMeantToCover(other) && frame.Overlaps(ink)) return;
        // Drops a tenth on each side: a frame from 0 to 100 counts as art from 10 to 90, so ink
        // starting at 92 passes.
        const Rect art{frame.At({0.1f, 0.1f}), frame.At({0.9f, 0.9f})};  // without its clear margin
        EXPECT_FALSE(art.Overlaps(ink)) << "under " << object.Name();
      }
    }
  }

  Engine::Presentation _scene;
};

using Layout = testing::TestWithParam<std::tuple<ScreenTour, WindowShape>>;

TEST_P(Layout, TextsAreReadableAndButtonsInReach) {
  const auto& [tour, shape] = GetParam();
  tour.Walk(shape.Size, [](TestGame& game, const std::string& stop) {
    SCOPED_TRACE(stop);
    EXPECT_EQ(game.Errors(), std::vector<std::string>{});
    for (const VisibleText& text : game.Texts()) {
      EXPECT_TRUE(text.Fits && text.Size >= LeastTextSize - 0.01f) << '"' << text.Text << "\" at size " << text.Size;
    }
    Inspection().ExpectAllWell();
  });
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, Layout,
                         testing::Combine(testing::ValuesIn(ScreenTours()), testing::ValuesIn(WindowShapes())),
                         [](const auto& info) {
                           // Joined with an underscore because gtest accepts only letters, digits
                           // and underscores in these names.
                           return std::get<0>(info.param).Name + "_" + std::get<1>(info.param).Name;
                         });

}  // namespace

}  // namespace Testing
