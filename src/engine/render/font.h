#pragma once

#include <atomic>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "engine/core/module.h"
#include "engine/render/bitmap.h"

struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier): SDL's own name

namespace Engine {

/// The game's one typeface. Each letter is drawn once, large, and kept as the distance to its edge; from that it can
/// be made at any size and with any outline in a few microseconds. Measures are shares of the text's size.
class Font : public Module<Font> {
 public:
  static constexpr float MaxOutline = 0.22f;

  ~Font();

  /// Makes the shapes of the plain letters on another thread, while the window opens, so that the first picture finds
  /// most of them made. Until that thread is done, the two take turns with the font.
  void PrepareInBackground();
  float Advance(char32_t letter);
  float CapHeight();
  /// White, with the shape in its alpha; its area is measured from the pen on the base line.
  Bitmap Rasterize(char32_t letter, float pixelSize, float outline);

 private:
  struct Shape {
    glm::ivec2 Size{0};
    Vec2 Pen{0};                          // in its pixels, from the top left
    std::vector<std::int16_t> Distances;  // negative inside the letter
  };

  _TTF_Font* Face();
  const Shape& ShapeOf(char32_t letter);
  /// Held while the face or the shapes are used, if the preparing thread may be using them too.
  std::unique_lock<std::mutex> Share();

  bool _isOpened = false;
  _TTF_Font* _face = nullptr;
  std::unordered_map<char32_t, float> _advances;
  std::unordered_map<char32_t, Shape> _shapes;
  std::mutex _mutex;
  std::atomic<bool> _isPreparing = false;
  std::jthread _preparer;
};

}  // namespace Engine
