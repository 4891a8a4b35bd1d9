/*
 * Finds when a moving shape or a ray first touches a shape, as a share from 0 to 1 of the way. A
 * sweep splits the other shape into convex pieces and puts each to Box2D, while a raycast does its
 * own geometry on edges and rounded corners. Both keep the smallest share found, and an empty
 * result means no touch.
 */
#include "engine/physics/shape.h"

#include <box2d/b2_distance.h>

#include <array>
#include <span>

namespace Engine {
namespace {

static_assert(Shape::MaxHullPoints <= b2_maxPolygonVertices);

using Share = std::optional<float>;

void KeepEarliest(Share& earliest, Share share) {
  if (share && (!earliest || *share < *earliest)) earliest = share;
}

/// A convex piece of a shape, as Box2D's distance functions take it.
class Piece {
 public:
  Piece(std::span<const Vec2> points, float radius) : _count(static_cast<int>(points.size())), _radius(radius) {
    for (int index = 0; index < _count; ++index) _points[index].Set(points[index].x, points[index].y);
  }

  // The proxy points at this piece's own array, so the piece has to outlive it.
  b2DistanceProxy Proxy() const {
    b2DistanceProxy proxy;
    proxy.Set(_points.data(), _count, _radius);
    return proxy;
  }

 private:
  std::array<b2Vec2, Shape::MaxHullPoints> _points;
  int _count;
  float _radius;
};

/// Visits the whole of a hull, or the edges of a chain that are near a box.
template <class Visit>
void ForEachPiece(const Shape& shape, const Rect& near, Visit&& visit) {
  if (!shape.IsChain) return visit(std::span(shape.Points));
  for (std::size_t index = 1; index < shape.Points.size(); ++index) {
    const Vec2 from = shape.Points[index - 1], to = shape.Points[index];
    if (Touch(near, {glm::min(from, to), glm::max(from, to)})) visit(std::span(shape.Points).subspan(index - 1, 2));
  }
}

b2Transform Shift(Vec2 offset) { return {{offset.x, offset.y}, b2Rot(0)}; }

bool OverlapAt(const Piece& mover, Vec2 offset, const Piece& other) {
  const b2DistanceInput input{mover.Proxy(), other.Proxy(), Shift(offset), Shift(Vec2(0)), true};
  b2SimplexCache cache{};
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);
  // The distance is measured between the rounded skins, and the small margin lets shapes that just
  // touch count as overlapping.
  return output.distance < 1e-4f;
}

Share SweepPiece(const Piece& mover, Vec2 travel, const Piece& other) {
  // The mover's points are where it has ended, so its start lies at `-travel`: now at x = 5 after
  // travelling 3, it is first tested at 2.
  if (OverlapAt(mover, -travel, other)) return 0.0f;
  // With no travel the test above was the whole answer, which is how `Overlaps` works.
  if (travel == Vec2(0)) return std::nullopt;

  const b2ShapeCastInput input{other.Proxy(), mover.Proxy(), Shift(Vec2(0)), Shift(-travel), {travel.x, travel.y}};
  b2ShapeCastOutput output;
  if (b2ShapeCast(&output, &input)) return output.lambda;
  // The cast wants the shapes to sink into each other a little.
  return OverlapAt(mover, Vec2(0), other) ? Share(1) : std::nullopt;
}

Share RaycastEdge(Vec2 origin, Vec2 way, Vec2 from, Vec2 to) {
  // Judging by the sides that the ends are on leaves no crack between two edges for a ray to slip through.
  const float fromSide = Cross(way, from - origin), toSide = Cross(way, to - origin);
  // Equal sides mean an edge parallel to the ray, and would divide by zero below. For a ray from
  // (0, 0) to (4, 0) and an edge from (2, -1) to (2, 1), the sides are -4 and 4, the crossing is
  // (2, 0) and the share is 0.5.
  if (fromSide == toSide || fromSide * toSide > 0) return std::nullopt;
  const Vec2 point = Lerp(from, to, fromSide / (fromSide - toSide));
  const float share = glm::dot(point - origin, way) / glm::dot(way, way);
  return share >= 0 && share <= 1 ? Share(share) : std::nullopt;
}

Share RaycastCircle(Vec2 origin, Vec2 way, Vec2 center, float radius) {
  const float lengthSquared = glm::dot(way, way);
  const float nearest = glm::dot(center - origin, way) / lengthSquared;
  const Vec2 miss = origin + way * nearest - center;
  const float depthSquared = radius * radius - glm::dot(miss, miss);
  if (depthSquared < 0) return std::nullopt;
  // Steps back from the point nearest the centre to where the ray enters. A ray 10 long through
  // the middle of a circle of radius 2, centred 5 along it, gives 0.5 - 0.2 = 0.3.
  const float share = nearest - std::sqrt(depthSquared / lengthSquared);
  return share >= 0 && share <= 1 ? Share(share) : std::nullopt;
}

}  // namespace

Rect Shape::Bounds() const {
  Rect bounds{Points.front(), Points.front()};
  for (const Vec2 point : Points) bounds = {glm::min(bounds.Min, point), glm::max(bounds.Max, point)};
  return {bounds.Min - Radius, bounds.Max + Radius};
}

std::optional<float> Shape::Sweep(Vec2 travel, const Shape& other) const {
  // Only a convex shape can be the mover, so the roles are swapped and the travel reversed; the
  // relative motion, and so the share, is the same. Two chains never touch.
  if (IsChain) return other.IsChain ? std::nullopt : other.Sweep(-travel, *this);

  const Piece mover(Points, Radius);
  Share earliest;
  ForEachPiece(other, SweptBounds(Bounds(), travel), [&](std::span<const Vec2> points) {
    KeepEarliest(earliest, SweepPiece(mover, travel, Piece(points, other.Radius)));
  });
  return earliest;
}

std::optional<float> Shape::Raycast(Vec2 from, Vec2 to) const {
  // A chain has no inside, so only a hull can hold the start of the ray.
  if (!IsChain && OverlapAt(Piece({&from, 1}, 0), Vec2(0), Piece(Points, Radius))) return 0.0f;
  if (from == to) return std::nullopt;

  const Vec2 way = to - from;
  Share earliest;
  ForEachPiece(*this, {glm::min(from, to), glm::max(from, to)}, [&](std::span<const Vec2> points) {
    for (std::size_t index = 0; index < points.size(); ++index) {
      // The last point wraps round to the first. For a two-point piece that walks the line there
      // and back, and so covers the skin on both sides: from (0, 0) to (2, 0) with radius 0.5 the
      // skin lies at y = -0.5, and on the way back at 0.5. A single point has no edge, and its
      // circle alone answers.
      const Vec2 start = points[index], end = points[(index + 1) % points.size()];
      const Vec2 skin = Normalized({end.y - start.y, start.x - end.x}) * Radius;
      KeepEarliest(earliest, RaycastEdge(from, way, start + skin, end + skin));
      if (Radius > 0) KeepEarliest(earliest, RaycastCircle(from, way, start, Radius));
    }
  });
  return earliest;
}

}  // namespace Engine
