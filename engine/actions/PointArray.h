#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

// An ordered list of points that spline actions walk through.
class PointArray : public Ref {
 public:
  // The capacity only reserves room; the list grows past it as points are added.
  static PointArray* create(size_t capacity);
  static PointArray* create(const std::vector<Vec2>& points);
  bool init(size_t capacity);
  bool init(const std::vector<Vec2>& points);

  void addControlPoint(const Vec2& point) { points_.push_back(point); }
  // Indices past either end give the nearest end point; an empty list gives (0, 0).
  Vec2 getControlPointAtIndex(ptrdiff_t index) const;
  size_t count() const { return points_.size(); }
  const std::vector<Vec2>& getControlPoints() const { return points_; }

  PointArray* clone() const;
  // The same points in the opposite order.
  PointArray* reverse() const;

 private:
  std::vector<Vec2> points_;
};

}  // namespace engine
