/*
 * Lets a test see where renderers draw without any graphics, by running them against lists in
 * memory.
 */
#pragma once

#include <vector>

#include "engine/render/painter.h"
#include "engine/render/renderer.h"

namespace Testing {

/// Notes where things are drawn, in place of drawing them.
class RecordingPainter final : public Engine::Painter {
 public:
  /// What the renderers on and below `object` draw into a view.
  static RecordingPainter Of(Engine::Object& object, Engine::Rect view = {{-12, -16}, {12, 16}}) {
    RecordingPainter painter;
    painter._view = view;
    object.ForEach<Engine::Renderer>([&](Engine::Renderer& renderer) { renderer.Draw(painter); });
    return painter;
  }

  // Origins from both forms of `DrawSprite`, in the order of the calls; image, colour and size are
  // not kept.
  std::vector<Engine::Vec2> Sprites;
  std::vector<Engine::Vertex> Vertices;

  Engine::Rect View() const override { return _view; }
  // Fixed, whatever the view.
  float PixelSize() const override { return 0.01f; }
  void DrawSprite(Engine::Sprite, const Engine::Affine& transform, Engine::Color) override {
    Sprites.push_back(transform.Origin);
  }
  void DrawSprite(Engine::Sprite, const Engine::Affine& transform, const Engine::Rect&, Engine::Color, float) override {
    Sprites.push_back(transform.Origin);
  }
  void DrawTriangles(std::span<const Engine::Vertex> vertices, std::span<const int>) override {
    // Batches are joined end to end and their indices dropped, so the list does not tell where one
    // ends.
    Vertices.insert(Vertices.end(), vertices.begin(), vertices.end());
  }
  // Text leaves no trace in either list.
  void DrawGlyph(char32_t, const Engine::Affine&, Engine::Vec2, float, float, Engine::Color) override {}

 private:
  Engine::Rect _view;
};

}  // namespace Testing
