#pragma once

#include <string>
#include <vector>

#include "engine/render/renderer.h"

namespace Engine {

/// Outlined text, halfway up its object's rectangle. It shrinks to fit, down to its least size. Parts of it can be
/// coloured: `Hit the <color=#ffcc33>head</color>`.
class Text : public Renderer {
 public:
  enum class Align { Left, Center, Right };

  Engine::Color Color;  // "color"

  void Read(AssetReader& in) override;
  void Draw(Painter& painter) override;

  const std::string& GetText() const { return _text; }
  void SetText(std::string text);
  /// The text as it reads, without its tags.
  std::string PlainText() const;

  /// The size after shrinking, and whether that was enough.
  float FittedSize() const;
  bool Fits() const;
  /// The box around the letters, in the object's own space.
  Rect InkRect() const;

 private:
  struct Letter {
    char32_t Code;
    std::optional<Engine::Color> Color;
    Vec2 Origin{0};
  };

  struct Arrangement {
    Rect Area;
    float Size = 0;
    bool Fits = true;
    Rect Ink;
    std::vector<Letter> Letters;
  };

  const Arrangement& Arranged() const;
  void Arrange(Arrangement& arrangement) const;

  std::string _text;             // "text"
  float _size = 60;              // "size"
  float _minSize = 42;           // "minSize"
  bool _wraps = false;           // "wrap"
  Align _align = Align::Center;  // "align"
  float _outline = 0.11f;        // "outline": a share of the size
  mutable std::optional<Arrangement> _arrangement;
};

}  // namespace Engine
