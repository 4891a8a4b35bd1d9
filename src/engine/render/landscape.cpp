/*
 * Draws a strip of land in three layers: the scatters behind, the bands, then the scatters in
 * front. EdgeOf keeps the points of each band's upper edge in `_edges` and extends them as the
 * view moves, and DrawBands fills down from them. The edges are relative to the origin, so moving
 * it leaves them valid, while a different line discards them. A scatter stores no pieces: each
 * cell of its grid seeds its own dice.
 */
#include "engine/render/landscape.h"

#include "engine/core/random.h"
#include "engine/render/shapes.h"

namespace Engine {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float StepsPerScallop = 8;
constexpr float LeastSpacing = 0.1f;

int Floor(float value) { return static_cast<int>(std::floor(value)); }
int Ceil(float value) { return static_cast<int>(std::ceil(value)); }

/// The longest step between points, up to half a unit, that leaves no corner to be seen in a wavy line.
float StepAlong(const Waves& waves) {
  constexpr float MostError = 0.015f;
  float curvature = 0;
  // The sum bounds the line's second derivative, and a straight step strays from the curve by at
  // most that times step² / 8. A wave of height 0.5 and length 5 gives about 0.79: a step of 0.5
  // errs by 0.025, so it is halved to 0.25, which errs by 0.006.
  for (const Waves::Wave& wave : waves.Parts) curvature += std::abs(wave.Height) * std::pow(2 * Pi / wave.Length, 2.0f);
  float step = 0.5f;
  while (step > 0.125f && curvature * step * step / 8 > MostError) step /= 2;
  return step;
}

/// The distance between the points of a band's upper edge.
float StepOf(const Band& band) { return band.Scallop.x > 0 ? band.Scallop.x / StepsPerScallop : StepAlong(band.Waves); }

/// One point of a band's upper edge, `step` apart from the next, relative to the origin.
Vec2 EdgePoint(const Band& band, const Landscape::Line& line, float step, int index) {
  const float x = static_cast<float>(index) * step;
  const float sag = band.Scallop.x > 0 ? band.Scallop.y * std::abs(std::sin(Pi * x / band.Scallop.x)) : 0;
  return {x, line.At(x) - band.Depth + band.Waves.At(x) - sag};
}

// Time never decides a throw of the dice, so a cell gives the same piece in every frame. Adding or
// reordering throws changes the look of existing scenery.
void DrawPiece(Painter& painter, const Scatter& scatter, Vec2 place, const Landscape::Setting& setting,
               RandomStream dice) {
  if (dice.Value() > scatter.Chance) return;
  const Sprite sprite = scatter.Sprites[dice.Index(static_cast<int>(scatter.Sprites.size()))];
  place += scatter.Jitter * Vec2{dice.Range(-1, 1), dice.Range(-1, 1)};
  place.y += setting.Line.At(place.x);
  Vec2 scale(dice.Range(scatter.Scale.x, scatter.Scale.y));
  if (scatter.Flips && dice.Value() < 0.5f) scale.x = -scale.x;
  float angle = dice.Range(-scatter.Tilt, scatter.Tilt) + scatter.Spin * setting.Time;

  // Most pieces keep still, and are spared the sines.
  float alpha = scatter.Color.A;
  if (scatter.Wander != Vec2(0) || scatter.Rock != 0 || scatter.Twinkle != 0) {
    const float pace = dice.Range(0.8f, 1.6f);
    const float beat = dice.Range(0, 2 * Pi) + pace * setting.Time;
    place += scatter.Wander * Vec2(std::sin(beat), std::cos(beat * 0.7f));
    angle += scatter.Rock * std::sin(beat);
    alpha *= 1 - scatter.Twinkle * (1 + std::sin(beat * 1.7f)) / 2;
  }
  painter.DrawSprite(sprite, Affine::From(setting.Origin + place, angle, scale), scatter.Color.WithAlpha(alpha));
}

void DrawScatter(Painter& painter, const Scatter& scatter, const Landscape::Setting& setting, std::uint64_t seed) {
  float largest = 0;
  for (const Sprite sprite : scatter.Sprites) largest = std::max(largest, glm::length(sprite->Size));
  // How far a piece may show from its cell's place, taking the sprite's whole diagonal at the
  // upper scale. Without this margin, pieces would pop in at the view's edges.
  const Vec2 reach = largest / PixelsPerUnit * scatter.Scale.y + scatter.Jitter + scatter.Wander;
  const Vec2 start = scatter.At + scatter.Drift * setting.Time;
  const Rect view = painter.View();
  const Vec2 from = (view.Min - reach - setting.Origin - start) / scatter.Spacing;
  const Vec2 to = (view.Max + reach - setting.Origin - start) / scatter.Spacing;
  const bool isEndless = scatter.Drift.y != 0;

  for (int column = Ceil(from.x); column <= Floor(to.x); ++column) {
    // Rows are counted up from the line, so the view's bounds drop by its height in rows: with
    // rows 2 apart and the line at 6, a bound of 5 becomes 2.
    const float lift = setting.Line.At(start.x + static_cast<float>(column) * scatter.Spacing.x) / scatter.Spacing.y;
    const int lowest = Ceil(from.y - lift), highest = Floor(to.y - lift);
    const int lastRow = isEndless ? highest : std::min(highest, scatter.Rows - 1);
    for (int row = isEndless ? lowest : std::max(lowest, 0); row <= lastRow; ++row) {
      // Casting the row to 32 unsigned bits keeps a negative row from spilling its sign into the
      // column's half.
      const std::uint64_t cell =
          std::uint64_t{static_cast<std::uint32_t>(column)} << 32 | static_cast<std::uint32_t>(row);
      const RandomStream dice(RandomStream(seed ^ cell).Next());
      DrawPiece(painter, scatter, start + Vec2(column, row) * scatter.Spacing, setting, dice);
    }
  }
}

}  // namespace

float Waves::At(float x) const {
  float sum = 0;
  for (const Wave& wave : Parts) sum += wave.Height * std::sin(2 * Pi * (x - wave.Shift) / wave.Length);
  return sum;
}

float Landscape::Line::At(float x) const {
  if (_waves) return _waves->At(x);
  // This is the first point beyond x, so the divisor below is above zero even where two points
  // share an x. Points (0, 1) and (4, 3) give 1.5 at x = 1. At least one point is required.
  const auto after = std::ranges::upper_bound(_points, x, {}, &Vec2::x);
  if (after == _points.begin()) return _points.front().y;
  if (after == _points.end()) return _points.back().y;
  const Vec2 before = *(after - 1);
  return Lerp(before.y, after->y, (x - before.x) / (after->x - before.x));
}

void ReadValue(AssetReader& in, Waves::Wave& wave) {
  in.Tuple(wave.Height, wave.Length, wave.Shift);
  if (wave.Length <= 0) in.Fail("a wave's length must be above 0");
}

void ReadValue(AssetReader& in, Waves& waves) { ReadValue(in, waves.Parts); }

void Band::Read(AssetReader& in) {
  in("depth", Depth);
  in("waves", Waves);
  in("scallop", Scallop);
  in("color", Color);
  in("deepColor", DeepColor);
  in("fadeDepth", FadeDepth);
  in("inkWidth", InkWidth);
  in("inkColor", InkColor);
  if (FadeDepth <= 0) in.Fail("fadeDepth", "must be above 0");
  if (Scallop.x != 0 && Scallop.x < LeastSpacing) in.Fail("scallop", "too narrow");
}

void Scatter::Read(AssetReader& in) {
  in("sprites", Sprites);
  in("at", At);
  in("spacing", Spacing);
  in("rows", Rows);
  in("jitter", Jitter);
  in("chance", Chance);
  in("scale", Scale);
  in("tilt", Tilt);
  in("flips", Flips);
  in("color", Color);
  in("drift", Drift);
  in("wander", Wander);
  in("rock", Rock);
  in("spin", Spin);
  in("twinkle", Twinkle);
  if (Sprites.empty()) in.Fail("sprites", "expected at least one");
  if (std::min(Spacing.x, Spacing.y) < LeastSpacing) in.Fail("spacing", "too close");
}

void Landscape::Read(AssetReader& in) {
  in("behind", Behind);
  in("bands", Bands);
  in("inFront", InFront);
  // EdgeOf notices another line or number of bands, but not changed depths or waves, so the kept
  // edges must be dropped here.
  _edges = {};
}

// The span points into the cache and holds until this band's points are next extended or reset.
std::span<const Vec2> Landscape::EdgeOf(std::size_t band, const Rect& view, const Setting& setting) const {
  if (!_edges.Line || !_edges.Line->IsSame(setting.Line) || _edges.Bands.size() != Bands.size()) {
    _edges.Line = setting.Line;
    _edges.Bands.assign(Bands.size(), {});
  }
  const float step = StepOf(Bands[band]);
  // One point more on either side carries the edge past the view: with a step of 0.5 and a view
  // from -3.2 to 4 about the origin, the indices run from -8 to 9.
  const int first = Floor((view.Min.x - setting.Origin.x) / step) - 1;
  const int last = Ceil((view.Max.x - setting.Origin.x) / step) + 1;
  auto& [known, points] = _edges.Bands[band];
  const auto fill = [&](auto place, int from, int to) {
    for (int index = from; index <= to; ++index) *place++ = EdgePoint(Bands[band], setting.Line, step, index);
  };
  // Only what comes into view is new, unless the view has leapt: then what it left is dropped.
  const int width = last - first + 1;
  // The kept points must stay contiguous, so a gap of up to one view's width is filled in as well.
  // With 18 points from index 0 and a width of 18, a first index of 36 still extends them, and 37
  // starts afresh.
  if (points.empty() || first > known + static_cast<int>(points.size()) + width || last < known - width) {
    known = first;
    points.resize(width);
    fill(points.begin(), first, last);
  }
  if (first < known) {
    fill(points.insert(points.begin(), known - first, Vec2(0)), first, known - 1);
    known = first;
  }
  if (const int end = known + static_cast<int>(points.size()); last >= end) {
    points.resize(last - known + 1);
    fill(points.begin() + (end - known), end, last);
  }
  return std::span(points).subspan(first - known, last - first + 1);
}

void Landscape::DrawBands(Painter& painter, const Setting& setting) const {
  const Rect view = painter.View();
  const float floor = std::max(view.Min.y, setting.Floor);
  // Drawing happens on one thread, so the edges keep their room from one landscape and one frame to the next.
  static std::vector<std::vector<Vec2>> edges;
  if (edges.size() < Bands.size()) edges.resize(Bands.size());
  for (std::size_t index = 0; index < Bands.size(); ++index) {
    const std::span<const Vec2> local = EdgeOf(index, view, setting);
    edges[index].resize(local.size());
    std::ranges::transform(local, edges[index].begin(), [&](Vec2 point) { return setting.Origin + point; });
  }

  for (std::size_t index = 0; index < Bands.size(); ++index) {
    const Band& band = Bands[index];
    // Stopping here, rather than skipping one band, relies on the bands being listed from the top
    // down.
    if (std::ranges::max(edges[index], {}, &Vec2::y).y + band.InkWidth < floor) break;
    const bool isLast = index + 1 == Bands.size();
    // Filling down to the lowest point of the next edge leaves no gap above its dips; the next
    // band is then painted over the excess.
    const float bottom = isLast ? floor : std::max(floor, std::ranges::min(edges[index + 1], {}, &Vec2::y).y);
    FillBelow(painter, edges[index], bottom, band.Color, band.DeepColor.value_or(band.Color), band.FadeDepth);
    if (band.InkWidth > 0) DrawLine(painter, edges[index], band.InkWidth, band.InkColor);
  }
}

void Landscape::Draw(Painter& painter, const Setting& setting) const {
  // Seeds are handed out in list order, so inserting a scatter reshuffles the pieces of those
  // after it, `InFront` included.
  RandomStream seeds(static_cast<std::uint64_t>(setting.Seed));
  for (const Scatter& scatter : Behind) DrawScatter(painter, scatter, setting, seeds.Next());
  DrawBands(painter, setting);
  for (const Scatter& scatter : InFront) DrawScatter(painter, scatter, setting, seeds.Next());
}

}  // namespace Engine
