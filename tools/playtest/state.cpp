/*
 * Answers one request for the game's state by turning what the running game shows into a single
 * JSON object. TakeState puts the answer together from small helpers, which each read one part of
 * the game. They pass their coordinates through Point and Number, so positions look alike wherever
 * they appear. Only the journal is changed: TakeEvents empties it, so an event is told in one
 * answer and not again in the next.
 */
#include "playtest/state.h"

#include <cctype>
#include <utility>

#include "common/utils/saturate.h"
#include "core/shooting/arrow_view.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/platform/screen.h"

namespace Playtest {
namespace {

/// Without the noise that a float gains as a double, and with no decimal point when it is whole.
Json Number(float value) {
  // Four decimals are kept: 0.1f widens to about 0.100000001 and comes back as 0.1, and 3.00001f
  // becomes 3.
  const double rounded = std::round(value * 1e4) / 1e4;
  const int whole = Common::SaturateToInt(rounded);
  // The integer is taken only when it equals the rounded value, so 12 prints without a point,
  // while 12.5, which no int equals, stays a double.
  return whole == rounded ? Json(whole) : Json(rounded);
}

// Gives the array [x, y]. The JSON library reads a braced list as an object only when each element
// is a pair that starts with a string, and these are numbers.
Json Point(Engine::Vec2 point) { return {Number(point.x), Number(point.y)}; }

Json Texts(const Testing::TestGame& game) {
  // Made an array from the start, since a default Json is null and a screen without text would
  // then answer null instead of [].
  Json texts = Json::array();
  for (const Testing::VisibleText& text : game.Texts()) {
    texts.push_back({{"text", text.Text}, {"at", Point(text.At)}, {"size", Number(text.Size)}, {"fits", text.Fits}});
  }
  return texts;
}

Json Buttons(const Testing::TestGame& game) {
  Json buttons = Json::array();
  for (const Testing::VisibleButton& button : game.Buttons()) {
    buttons.push_back({{"name", button.Name},
                       {"path", button.Path},
                       {"at", Point(button.At)},
                       {"interactable", button.Interactable},
                       {"reachable", button.Reachable}});
  }
  return buttons;
}

Json Battle(const Testing::BattleGame& game) {
  // Outside a run the answer is null, and the function leaves before it asks for a hero or a view.
  if (!game.IsInRun()) return nullptr;
  Json enemies = Json::array(), traps = Json::array(), arrows = Json::array(), dots = Json::array();
  for (const Testing::EnemyState& enemy : game.Enemies()) {
    enemies.push_back(
        {{"type", enemy.Type}, {"health", enemy.Health}, {"head", Point(enemy.Head)}, {"torso", Point(enemy.Torso)}});
  }
  for (const Testing::TrapState& trap : game.Traps()) traps.push_back({{"type", trap.Type}, {"at", Point(trap.At)}});
  for (const auto& arrow : game.Arrows()) arrows.push_back(Point(arrow->Owner().Position()));
  for (const Engine::Vec2 dot : game.Dots()) dots.push_back(Point(dot));

  const auto& hero = game.Hero();
  const Engine::Rect view = game.View();
  return {
      {"canShoot", game.CanShoot()},
      {"gravity", Number(Engine::Physics::Gravity().y)},
      {"arrowPoint", Point(game.ArrowPoint())},
      {"hero",
       {{"health", hero.Health}, {"maxHealth", hero.MaxHealth}, {"damage", hero.Damage}, {"defense", hero.Defense}}},
      {"enemies", enemies},
      {"traps", traps},
      {"buffs", game.Buffs()},
      {"arrows", arrows},
      {"dots", dots},
      {"view", {Number(view.Min.x), Number(view.Min.y), Number(view.Max.x), Number(view.Max.y)}},
  };
}

Json TakeEvents(Testing::TestGame& game) {
  Json events = Json::array();
  // The exchange hands over the old entries and leaves an empty journal in one step. The loop then
  // walks the entries taken out, not the live journal.
  for (const Testing::JournalEntry& entry : std::exchange(game.Journal, {})) {
    // A copy, because its first letter is changed in place. Only that letter is lowered, so a name
    // made of several words keeps its inner capitals.
    std::string kind(Engine::EnumName(entry.Kind));
    kind.front() = static_cast<char>(std::tolower(kind.front()));
    events.push_back({{"kind", kind}, {"text", entry.Text}});
  }
  return events;
}

}  // namespace

Json TakeState(Testing::BattleGame& game) {
  const Engine::LiveCounts live = game.App().Live();
  // A braced list is evaluated from left to right, so the events are taken last. If an earlier
  // part throws, the journal is still full for the next request.
  return {
      {"size", Point(Engine::Screen::Size())},
      {"screens", game.Screens()},
      {"timeScale", Number(Engine::Time::Scale())},
      {"texts", Texts(game)},
      {"buttons", Buttons(game)},
      {"battle", Battle(game)},
      {"live", {{"objects", live.Objects}, {"tweens", live.Tweens}, {"tasks", live.Tasks}}},
      {"events", TakeEvents(game)},
  };
}

}  // namespace Playtest
