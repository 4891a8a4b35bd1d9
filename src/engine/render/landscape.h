#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/painter.h"

// An endless strip of land, made of bands of colour and scattered sprites that follow one line. Only the part in view
// is ever built, and the same place always gives the same picture. Keys are the fields' names with a small first
// letter.

namespace Engine {

/// A sum of sines, written `[[height, length, shift], ...]`.
struct Waves {
  struct Wave {
    float Height = 0, Length = 1, Shift = 0;
  };
  std::vector<Wave> Parts;

  float At(float x) const;
};

void ReadValue(AssetReader& in, Waves::Wave& wave);
void ReadValue(AssetReader& in, Waves& waves);

/// A colour that starts some way below the line, and goes down to the next band.
struct Band {
  float Depth = 0;
  Engine::Waves Waves;
  Vec2 Scallop{0};  // width and depth of the arcs that hang from its upper edge
  Engine::Color Color;
  std::optional<Engine::Color> DeepColor;  // reached at `FadeDepth`
  float FadeDepth = 1;
  float InkWidth = 0;  // of a line along its upper edge
  Engine::Color InkColor;

  void Read(AssetReader& in);
};

/// Sprites strewn along the line: a grid of places, each nudged at random or left empty.
struct Scatter {
  std::vector<Sprite> Sprites;  // one is picked for each place
  Vec2 At{0};                   // the first place, its height measured from the line
  Vec2 Spacing{10};
  int Rows = 1;  // going up from the first place
  Vec2 Jitter{0};
  float Chance = 1;
  Vec2 Scale{1};       // least and most
  float Tilt = 0;      // the most degrees either way
  bool Flips = false;  // half of them are mirrored
  Engine::Color Color;

  Vec2 Drift{0};      // units a second; what drifts up or down has rows without end
  Vec2 Wander{0};     // how far each sways about its place
  float Rock = 0;     // degrees that each nods in the wind
  float Spin = 0;     // degrees a second
  float Twinkle = 0;  // the share of its alpha that comes and goes

  void Read(AssetReader& in);
};

struct Landscape {
  std::vector<Scatter> Behind;
  std::vector<Band> Bands;  // from the top down
  std::vector<Scatter> InFront;

  /// The height of the line that it follows: waves, or else points joined by straight lines that go on level past the
  /// ends. Neither is copied, so both must outlive the drawing.
  class Line {
   public:
    static Line Along(const Engine::Waves& waves) { return Line(&waves, {}); }
    static Line Through(std::span<const Vec2> points) { return Line(nullptr, points); }

    float At(float x) const;
    /// Whether both follow the same waves or points, which are never changed in place.
    bool IsSame(const Line& other) const {
      return _waves == other._waves && _points.data() == other._points.data() && _points.size() == other._points.size();
    }

   private:
    Line(const Engine::Waves* waves, std::span<const Vec2> points) : _waves(waves), _points(points) {}

    const Engine::Waves* _waves;
    std::span<const Vec2> _points;  // ordered by x
  };

  /// Where and when it is drawn.
  struct Setting {
    Vec2 Origin;
    Landscape::Line Line;  // both relative to the origin
    float Floor;           // the height in the world below which no band is needed
    float Time;
    int Seed;
  };

  void Read(AssetReader& in);
  void Draw(Painter& painter, const Setting& setting) const;

 private:
  /// The upper edges of the bands along one line, in the landscape's own space. Their points keep their places as the
  /// view moves, so each is worked out once, when it first comes near the view. Reading the bands again forgets them.
  struct Edge {
    int First = 0;  // the index of its first point
    std::vector<Vec2> Points;
  };
  struct Edges {
    std::optional<Landscape::Line> Line;
    std::vector<Edge> Bands;
  };

  std::span<const Vec2> EdgeOf(std::size_t band, const Rect& view, const Setting& setting) const;
  void DrawBands(Painter& painter, const Setting& setting) const;

  mutable Edges _edges;
};

}  // namespace Engine
