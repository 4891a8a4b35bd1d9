#pragma once

#include <SDL_render.h>

#include "engine/render/painter.h"
#include "engine/render/presentation.h"
#include "engine/render/texture_cache.h"

namespace Engine {

/// One picture as triangles, in as few batches as its textures and clips allow.
class DrawList final : public Painter {
 public:
  DrawList(Atlas& atlas, TextureCache& textures) : _atlas(atlas), _textures(textures) {}

  /// `viewport` is where the screen lies in the window, in its pixels from the top left.
  void Build(const Rect& viewport);
  void Submit(SDL_Renderer& renderer) const;
  int BatchCount() const { return static_cast<int>(_batches.size()); }

  Rect View() const override { return _view; }
  float PixelSize() const override { return 1 / _toWindow.X.x; }
  void DrawSprite(Sprite sprite, const Affine& transform, Color tint) override;
  void DrawSprite(Sprite sprite, const Affine& transform, const Rect& area, Color tint, float borderScale) override;
  void DrawTriangles(std::span<const Vertex> vertices, std::span<const int> indices) override;
  void DrawGlyph(char32_t letter, const Affine& transform, Vec2 origin, float size, float outline,
                 Color color) override;

 private:
  struct Batch {
    SDL_Texture* Texture;
    Rect Clip;
    std::size_t FirstVertex, FirstIndex;
  };

  void Paint(const Affine& screenToWindow);
  bool IsVisible(const Affine& transform, const Rect& area, Color tint) const;
  /// Returns the number, within the batch, of the next vertex.
  int JoinBatch(SDL_Texture* texture);
  void AddQuad(const TextureRegion& region, const Affine& toWindow, const Rect& place, const Rect& art, Color color);
  SDL_Color Tinted(Color color) const;

  Atlas& _atlas;
  TextureCache& _textures;
  Presentation _presentation;
  Rect _viewport;
  Color _background;
  /// Leaves new items unset: the buffers below are written as soon as they grow, and zeroing them first costs a pass.
  template <class T>
  struct Unset : std::allocator<T> {
    template <class Other>
    struct rebind {
      using other = Unset<Other>;
    };
    template <class Other>
    void construct(Other* place) noexcept {
      ::new (static_cast<void*>(place)) Other;
    }
    template <class Other, class... Arguments>
    void construct(Other* place, Arguments&&... arguments) {
      ::new (static_cast<void*>(place)) Other(std::forward<Arguments>(arguments)...);
    }
  };

  std::vector<SDL_Vertex, Unset<SDL_Vertex>> _vertices;
  std::vector<int, Unset<int>> _indices;
  std::vector<Batch> _batches;

  // For the renderer that is drawing now.
  Affine _toWindow;
  Rect _view;
  Rect _clip;  // in the window
  Color _tint;
};

}  // namespace Engine
