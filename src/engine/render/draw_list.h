#pragma once

#include <SDL_render.h>

#include <memory>

#include "engine/render/painter.h"
#include "engine/render/presentation.h"
#include "engine/render/texture_cache.h"

namespace Engine {

/// A tinted colour as the renderer takes it. Shares of 1 or more give 255, and those of 0 or less, or no number, give
/// 0.
SDL_Color ToBytes(Color color, Color tint = Color::White());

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
  /// Returns the number, within the batch, of the next vertex. Most quads go on with the batch before them, so that
  /// is seen to first.
  int JoinBatch(SDL_Texture* texture) {
    // Until the clip is first set, there is no batch to look at.
    if (_isClipNew || texture != _batches.back().Texture) StartBatch(texture);
    return static_cast<int>(_vertices.Size() - _batches.back().FirstVertex);
  }
  void StartBatch(SDL_Texture* texture);
  void AddQuad(const TextureRegion& region, const Affine& toWindow, const Rect& place, const Rect& art, Color color);
  SDL_Color Tinted(Color color) const;

  Atlas& _atlas;
  TextureCache& _textures;
  Presentation _presentation;
  Rect _viewport;
  Color _background;
  /// A list that only ever grows, and leaves what it grows by unset: each frame writes a few thousand items as soon as
  /// it makes room for them, and a vector would zero them first and check its room at every step.
  template <class T>
  class Buffer {
   public:
    /// Makes room for `count` more, and returns the first of them.
    T* Extend(std::size_t count) {
      if (_size + count > _room) Grow(_size + count);
      T* first = _items.get() + _size;
      _size += count;
      return first;
    }
    void Clear() { _size = 0; }
    std::size_t Size() const { return _size; }
    const T* Data() const { return _items.get(); }

   private:
    void Grow(std::size_t least) {
      const std::size_t room = std::max(least, 2 * _room);
      auto items = std::make_unique_for_overwrite<T[]>(room);
      std::copy_n(_items.get(), _size, items.get());
      _items = std::move(items);
      _room = room;
    }

    std::unique_ptr<T[]> _items;
    std::size_t _size = 0, _room = 0;
  };

  Buffer<SDL_Vertex> _vertices;
  Buffer<int> _indices;
  std::vector<Batch> _batches;

  // For the renderer that is drawing now.
  Affine _toWindow;
  Rect _view;
  Rect _clip;  // in the window
  Color _tint;
  bool _isClipNew = true;  // `_clip` has changed since the last batch was started
};

}  // namespace Engine
