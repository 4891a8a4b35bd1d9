/*
 * Lays out a page of cells in a headless engine and saves it as a picture. The constructor places
 * a camera so that the grid starts at the page's top left corner, with x growing to the right and
 * rows going down into negative y. Floor turns a cell into a place in that world, and both Label
 * and the callers that stand figures rely on it. The ground and the hit zones are renderers that
 * do their work when a frame is drawn, so Save comes last.
 */
#include "sheets/sheet.h"

#include <fmt/core.h>

#include "core/characters/character_bone_view.h"
#include "engine/physics/physics.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"

namespace Sheets {
namespace {

using Core::Characters::CharacterBoneType;
using Core::Characters::CharacterBoneView;
using Engine::Color;
using Engine::Vec2;

constexpr glm::ivec2 PageSize{1800, 2400};
constexpr float CaptionHeight = 0.55f;

void FillBox(Engine::Painter& painter, const Engine::Rect& box, Color color) {
  const Engine::Vertex corners[] = {
      {box.Min, color}, {box.At({1, 0}), color}, {box.Max, color}, {box.At({0, 1}), color}};
  // Two triangles that share the diagonal from Min to Max. The corners must stay in order around
  // the box.
  constexpr int triangles[] = {0, 1, 2, 0, 2, 3};
  painter.DrawTriangles(corners, triangles);
}

/// Hides what hangs below the feet, as the game's ground does.
class Ground : public Engine::Renderer {
 public:
  Engine::Rect Box;

  void Draw(Engine::Painter& painter) override { FillBox(painter, Box, {0.36f, 0.6f, 0.3f, 1}); }
};

/// Asks the physics world itself, point by point, so that it shows what an arrow would find.
class HitZoneMap : public Engine::Renderer {
 public:
  void Draw(Engine::Painter& painter) override {
    const Engine::Rect view = painter.View();
    // One probe for each block of three by three pixels, about 600 by 800 on a full page. A
    // smaller step gives finer edges, but the number of queries grows with its square.
    const float step = painter.PixelSize() * 3;
    const glm::ivec2 count(view.Size() / step);
    for (int index = 0; index < count.x * count.y; ++index) {
      const Vec2 point = view.Min + Vec2(index % count.x, index / count.x) * step;
      // The radius is tiny, so the circle acts as a point. Where bones overlap, each one found
      // paints its own box, and the tints add up.
      for (const auto& collider : Engine::Physics::OverlapCircle(point, 0.001f)) {
        const auto* bone = collider->Owner().Get<CharacterBoneView>();
        if (bone) FillBox(painter, {point - step / 2, point + step / 2}, ColorOf(bone->BoneType));
      }
    }
  }

 private:
  static Color ColorOf(CharacterBoneType type) {
    if (type == CharacterBoneType::Head) return {1, 0, 0, 0.35f};
    return type == CharacterBoneType::Torso ? Color{0, 0.1f, 1, 0.3f} : Color{0, 0.8f, 0, 0.35f};
  }
};

}  // namespace

Sheet::Sheet(int columns, int rows, Vec2 cell) : _engine({.Size = PageSize}), _cell(cell) {
  const Vec2 grid = Vec2(columns, rows) * cell;
  // The view must hold the grid's height and also its width at the page's shape. The cast's grid
  // is 23.5 by 27: its width needs 23.5 * 2400 / 1800, about 31.3, which is more than 27 and so
  // wins.
  const float height = std::max(grid.y, grid.x * PageSize.y / PageSize.x);
  const auto camera = _engine.Make(
      fmt::format(R"({{"components": {{"Camera": {{"orthoSize": {}, "background": "#a9dcf5"}}}}}})", height / 2));
  camera->SetPosition({grid.x / 2, -height / 2});
}

Vec2 Sheet::Floor(int column, int row) const {
  // The row's lower edge, raised by the caption's strip. With cells of 3.8 by 4.6, column 2 of row
  // 1 gives x = 2.5 * 3.8 = 9.5 and y = -9.2 + 0.55 = -8.65.
  return Vec2(static_cast<float>(column) + 0.5f, static_cast<float>(-row - 1)) * _cell + Vec2(0, CaptionHeight);
}

void Sheet::Label(int column, int row, const std::string& caption) {
  const Vec2 floor = Floor(column, row);
  auto& ground = Engine::Object::Create("Ground")->Add<Ground>();
  ground.Box = {floor - Vec2(_cell.x / 2, CaptionHeight), floor + Vec2(_cell.x / 2, 0)};
  // The orders work together: the hit zones at 300 tint over the ground, and the captions at 500
  // stay readable above both.
  ground.SortingOrder = 250;

  // At a scale of 0.01 a world unit is 100 canvas units, so the width is multiplied by 100. The
  // caption goes into the JSON as it is, so it must not hold a quote or a backslash.
  const auto label = _engine.Make(fmt::format(R"({{
    "scale": 0.01, "size": [{}, 50],
    "components": {{"Canvas": {{"worldSpace": true, "order": 500}}, "Text": {{"text": "{}", "size": 34, "minSize": 20}}}}
  }})",
                                              _cell.x * 100, caption));
  label->SetPosition(ground.Box.Center());
}

void Sheet::ShowHitZones() { Engine::Object::Create("HitZones")->Add<HitZoneMap>().SortingOrder = 300; }

void Sheet::Save(const std::filesystem::path& file) {
  _engine.Step();
  _engine.Shot(file);
}

}  // namespace Sheets
