// Draws contact sheets with the real engine, for judging the art: the whole cast, every animation, terrain and screen.

#include <fmt/core.h>

#include <functional>
#include <vector>

#include "core/characters/configs.h"
#include "core/enemies/configs.h"
#include "core/enemies/enemy_view.h"
#include "core/players/configs.h"
#include "core/players/player_view.h"
#include "core/terrains/configs.h"
#include "core/terrains/terrain_view.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/ui/canvas.h"
#include "sheets/sheet.h"
#include "sheets/showcase.h"
#include "support/screen_tours.h"

namespace Sheets {
namespace {

using Engine::SkeletonAnimation;
using Engine::Vec2;
using Path = std::filesystem::path;

// The number of columns in a strip. DrawFrames divides a clip into one gap fewer than this, so it
// must be at least 2.
constexpr int StripLength = 7;

// A sheet that can be drawn but has not been yet. Name is matched against the word on the command
// line and becomes the file's name, so two jobs should not share one. Draw receives the whole
// path, with its .png.
struct Job {
  std::string Name;
  std::function<void(const Path&)> Draw;
};

const auto& Heroes() { return Engine::LoadConfig<Core::Players::PlayersConfig>("configs/players_config"); }
const auto& Enemies() { return Engine::LoadConfig<Core::Enemies::EnemiesConfig>("configs/enemies_config"); }
const auto& Terrains() { return Engine::LoadConfig<Core::Terrains::TerrainsConfig>("configs/terrains_config"); }

// Stands every hero and then every enemy on one page, from left to right and from the top down.
// The character counted as 7 goes to column 2, row 1. The grid has 30 cells, so a larger cast
// needs more rows here.
void DrawCast(const Path& file, bool showsHitZones) {
  constexpr int columns = 5;
  Sheet sheet(columns, 6, {4.7f, 4.5f});
  int count = 0;
  const auto stand = [&](Engine::Object& character, const std::string& caption) {
    // A kinematic body does not fall, so the frame that Save steps leaves the character where it
    // was stood.
    character.ForEach<Engine::Rigidbody>([](Engine::Rigidbody& body) { body.SetKinematic(true); });
    // Hides the character's own panels. The caption is a separate object that Label makes, so it
    // stays.
    character.ForEach<Engine::Canvas>([](Engine::Canvas& panel) { panel.Owner().SetActive(false); });
    if (Engine::Object* tower = character.Find("Tower")) tower->SetActive(false);
    const Vec2 feet = character.GetInChildren<SkeletonAnimation>()->Owner().Position();
    // The character's origin need not be at its feet, so it is moved by the feet's distance to the
    // floor. With the origin at (0, 3), the feet at (0, 1) and the first floor at (2.35, -3.95),
    // the origin goes to (2.35, -1.95) and the feet land on the floor.
    character.SetPosition(character.Position() - feet + sheet.Floor(count % columns, count / columns));
    sheet.Label(count % columns, count / columns, caption);
    ++count;
  };
  for (const auto* hero : Heroes().PlayerConfigs)
    stand(hero->PlayerViewTemplate.Instantiate()->Owner(), hero->HeroName);
  for (const auto* enemy : Enemies().EnemyConfigs) {
    stand(enemy->EnemyViewTemplate.Instantiate()->Owner(), std::string(Engine::EnumName(enemy->EnemyType)));
  }
  if (showsHitZones) sheet.ShowHitZones();
  sheet.Save(file);
}

// Who is drawn in a strip sheet. Kind picks the skeleton's file and, with Skin, makes the name of
// the job.
struct Actor {
  std::string Kind, Skin;
  std::string Attack;  // the only one of its skeleton's attacks that it plays

  std::string Skeleton() const { return "skeletons/" + Kind; }
};

/// One character's sheet: a row for each animation, and for an archer a row of aims.
class Strips {
 public:
  explicit Strips(Actor actor) : _actor(std::move(actor)) {}

  void Draw(const Path& file) {
    for (const Engine::SkeletonClip& clip : Engine::LoadConfig<Engine::SkeletonData>(_actor.Skeleton()).Clips) {
      // A clip that has events counts as an attack, and enemies share a skeleton that holds
      // several. An actor without an Attack, such as the boar, shows only its clips without
      // events.
      if (!clip.Events.empty() && clip.Name != _actor.Attack) continue;
      DrawFrames(clip);
      // An attack whose first event is "pause" gets a second row, which shows that one instant at
      // different angles.
      if (!clip.Events.empty() && clip.Events.front().Name == "pause") DrawAims(clip);
    }
    _sheet.Save(file);
  }

 private:
  /// Evenly spaced, except that each event takes the place of the frame nearest to it.
  void DrawFrames(const Engine::SkeletonClip& clip) {
    // Seven columns have six gaps between them, so the first column shows the clip's start and the
    // last its end. A clip of 1.2 seconds has a step of 0.2.
    const float step = clip.Duration / (StripLength - 1);
    for (int column = 0; column < StripLength; ++column) {
      float time = step * static_cast<float>(column);
      std::string caption = clip.Name;
      for (const auto& event : clip.Events) {
        // With a step of 0.2, an event at 0.47 gives 2.35 and so belongs to column 2, which then
        // shows 0.47 instead of 0.40. If two events fall to one column, the later in the list
        // wins.
        if (std::lround(event.Time / step) != column) continue;
        time = event.Time;
        caption = fmt::format("[{}]", event.Name);
      }
      Freeze(Stand(column, fmt::format("{} {:.2f}", caption, time)), clip, time);
    }
    ++_row;
  }

  void DrawAims(const Engine::SkeletonClip& clip) {
    // Degrees, from steeply down to straight up. The array takes its size from StripLength: a
    // longer strip would fill up with zeros, and a shorter one would not compile.
    constexpr float angles[StripLength] = {-70, -30, 0, 20, 45, 65, 90};
    for (int column = 0; column < StripLength; ++column) {
      SkeletonAnimation& archer = Stand(column, fmt::format("aim {}", angles[column]));
      auto& aim = *archer.Owner().GetInChildren<Engine::AimBone>();
      aim.OverrideWeight = 1;
      // The target is put very far away, so that the angle hardly depends on where the aiming bone
      // sits. Two units of offset at a distance of 1000 turn the aim by only about a tenth of a
      // degree.
      aim.Owner().SetLocalPosition(Engine::DirectionOf(angles[column]) * 1000.0f);
      Freeze(archer, clip, clip.Events.front().Time);
    }
    ++_row;
  }

  // Makes a new skeleton in the given column of the current row. Every figure gets an Aim child,
  // but only DrawAims sets it. The doubled braces are fmt's way to write a single one.
  SkeletonAnimation& Stand(int column, const std::string& caption) {
    const auto object = _sheet.Stage().Make(fmt::format(R"({{
      "components": {{"SkeletonAnimation": {{"skeleton": "{}", "skin": "{}"}}}},
      "children": {{"Aim": {{"components": {{"AimBone": {{}}}}}}}}
    }})",
                                                        _actor.Skeleton(), _actor.Skin));
    object->SetPosition(_sheet.Floor(column, _row));
    _sheet.Label(column, _row, caption);
    return *object->Get<SkeletonAnimation>();
  }

  static void Freeze(SkeletonAnimation& skeleton, const Engine::SkeletonClip& clip, float time) {
    skeleton.SetAnimation(clip.Name, false);
    skeleton.Animate(time);
    // Stopped after the pose is reached. Save steps the engine once more before the picture, and a
    // running clip would then move past the time in its caption.
    skeleton.TimeScale = 0;
  }

  Actor _actor;
  // One page for all of the actor's rows, the aims included. Seven cells of 3.8 make it 26.6 wide,
  // for which the upright page shows about 35.5 units of height. A seventh row would end at 32.2
  // and still be seen, but an eighth, at 36.8, would not.
  Sheet _sheet{StripLength, 6, {3.8f, 4.6f}};
  // The next free row. DrawFrames and DrawAims each move it on when their row is full, so they
  // must run in the order in which the rows should appear.
  int _row = 0;
};

/// The widest screen, since it is the first to show an edge or a seam.
void DrawTerrain(const Path& file, std::size_t index, Vec2 cameraPosition, float orthoSize) {
  Testing::Headless stage({.Size = {900, 1200}});
  const auto camera = stage.Make(R"({"components": {"Camera": {}}})");
  camera->SetPosition(cameraPosition);
  // This is half of the height in view: 12 shows 24 units from top to bottom and, on a window of
  // 900 by 1200, 18 from side to side.
  camera->Get<Engine::Camera>()->OrthoSize = orthoSize;

  const auto terrain = Terrains().TerrainConfigs[index]->TerrainViewTemplate.Instantiate();
  // The hero is made under the terrain's own player point, and then takes the height that the
  // players' config gives.
  const auto hero = Heroes().PlayerConfigs.front()->PlayerViewTemplate.Instantiate(terrain->PlayerPoint);
  hero->SetPlayerPositionY(Heroes().PlayerPositionY);
  stage.Wait(1);
  stage.Shot(file);
}

/// A picture for each stop, in a folder named after the sheet.
void DrawTour(const Path& file, const Testing::ScreenTour& tour, glm::ivec2 windowSize) {
  // The job's path loses its .png and becomes a folder, so no picture is written under the path
  // itself.
  const Path folder = Path(file).replace_extension();
  std::filesystem::create_directories(folder);
  int count = 0;
  tour.Walk(windowSize, [&](Testing::TestGame& game, const std::string& stop) {
    // The number comes first, with two digits, so that files sorted by name keep the order of the
    // tour.
    game.Shot(folder / fmt::format("{:02}_{}.png", ++count, stop));
  });
}

// Lists everyone who gets a strip sheet: the boar and the cage, which have no attack, and then the
// heroes and enemies from the configs.
std::vector<Actor> ListActors() {
  using Core::Characters::CharacterAnimationType;
  using Core::Enemies::EnemyAttackType;
  const auto nameOf = [](CharacterAnimationType type) {
    const auto* row = Engine::LoadConfig<Core::Characters::CharactersConfig>("configs/characters_config")
                          .GetCharacterAnimationConfigData(type);
    // A type without a row gives an empty name. The actor then keeps its other clips and shows no
    // attack, instead of ending the run.
    return row ? row->AnimationName : std::string();
  };

  std::vector<Actor> actors = {{"boar", "default"}, {"cage", "default"}};
  for (const auto* hero : Heroes().PlayerConfigs)
    actors.push_back({"hero", hero->SkinName, nameOf(hero->AttackAnimationType)});
  for (const auto* enemy : Enemies().EnemyConfigs) {
    // Melee is the fallback: an attack type that neither line below names is drawn as melee too.
    auto attack = CharacterAnimationType::AttackMelee;
    if (enemy->EnemyAttackType == EnemyAttackType::RangeBow) attack = CharacterAnimationType::AttackArcher;
    if (enemy->EnemyAttackType == EnemyAttackType::RangeThrow) attack = CharacterAnimationType::AttackThrowing;
    actors.push_back({"enemy", enemy->SkinName, nameOf(attack)});
  }
  return actors;
}

// Only lists the work. Nothing is drawn until a job's Draw is called, so a run that asks for one
// sheet does not pay for the rest.
std::vector<Job> ListJobs() {
  std::vector<Job> jobs = {{"cast", [](const Path& file) { DrawCast(file, false); }},
                           {"cast_hit_zones", [](const Path& file) { DrawCast(file, true); }}};
  // An engine that lives while the configs are read for the list. It is gone by the time a job
  // runs, so the jobs capture copies and a terrain's index, never a reference to a config.
  const Testing::Headless assets;

  for (const Actor& actor : ListActors()) {
    jobs.push_back({actor.Kind + "_" + actor.Skin, [actor](const Path& file) { Strips(actor).Draw(file); }});
  }

  struct View {
    const char* Name;
    Vec2 Position;
    float OrthoSize;
  };
  // Where the camera stands and half of the height it sees. "lob" shows heights from 14 to 46,
  // which leaves room for a high shot.
  constexpr View views[] = {{"hero", {2, 6}, 12}, {"field", {25, 4}, 12}, {"lob", {28, 30}, 16}};
  for (std::size_t index = 0; index < Terrains().TerrainConfigs.size(); ++index) {
    const std::string name = Path(Terrains().TerrainConfigs[index]->AssetPath()).stem().string();
    for (const View& view : views) {
      jobs.push_back({fmt::format("terrain_{}_{}", name, view.Name),
                      [index, view](const Path& file) { DrawTerrain(file, index, view.Position, view.OrthoSize); }});
    }
  }

  for (const Testing::ScreenTour& tour : Testing::ScreenTours()) {
    for (const Testing::WindowShape& shape : Testing::WindowShapes()) {
      jobs.push_back({fmt::format("screens_{}_{}", shape.Name, tour.Name),
                      [tour, shape](const Path& file) { DrawTour(file, tour, shape.Size); }});
    }
  }
  // Showcase has the shape of a tour's walk, so wrapping it in a tour reuses DrawTour, with its
  // folder and numbering.
  jobs.push_back({"showcase", [](const Path& file) { DrawTour(file, {"showcase", Showcase}, {900, 1950}); }});
  return jobs;
}

}  // namespace
}  // namespace Sheets

int main(int count, char** arguments) try {
  // A first argument that starts with a dash, such as --help, prints the usage instead of making a
  // folder of that name.
  if (count < 2 || count > 3 || arguments[1][0] == '-') {
    fmt::print(stderr, "Usage: sheets FOLDER [WORD]\nDraws every contact sheet, or those with WORD in their name.\n");
    return 2;
  }
  const std::filesystem::path folder = arguments[1];
  const std::string word = count > 2 ? arguments[2] : "";
  std::filesystem::create_directories(folder);

  bool hasDrawn = false;
  for (const Sheets::Job& job : Sheets::ListJobs()) {
    // The word may stand anywhere in the name, so "hero" draws the heroes' strips and also the
    // "hero" view of each terrain.
    if (job.Name.find(word) == std::string::npos) continue;
    const std::filesystem::path file = folder / (job.Name + ".png");
    job.Draw(file);
    // Printed after the drawing, so a name in the output means that its sheet is finished.
    fmt::print("{}\n", job.Name);
    hasDrawn = true;
  }
  if (!hasDrawn) fmt::print(stderr, "No sheet has \"{}\" in its name.\n", word);
  // A word that matches nothing is a failure, with the same code 1 as an exception. Wrong usage
  // returns 2.
  return hasDrawn ? 0 : 1;
} catch (const std::exception& error) {
  // Catches what any job throws. The jobs after it are not drawn, but the sheets already saved
  // stay.
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
