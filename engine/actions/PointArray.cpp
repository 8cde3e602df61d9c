/*
 * Holds the points of a spline and hands out separate copies of them, in the same or the opposite
 * order.
 */
#include "engine/actions/PointArray.h"

#include <algorithm>

namespace engine {

PointArray* PointArray::create(size_t capacity) {
  return createAutoreleased<PointArray>(capacity);
}

PointArray* PointArray::create(const std::vector<Vec2>& points) {
  return createAutoreleased<PointArray>(points);
}

bool PointArray::init(size_t capacity) {
  points_.reserve(capacity);
  return true;
}

bool PointArray::init(const std::vector<Vec2>& points) {
  points_ = points;
  return true;
}

Vec2 PointArray::getControlPointAtIndex(ptrdiff_t index) const {
  if (points_.empty()) return {};
  // The size turns signed before the clamp, so -1 counts as below 0 and reads the first point. The
  // empty case must leave earlier, as its upper bound would be -1.
  return points_[static_cast<size_t>(std::clamp<ptrdiff_t>(index, 0, static_cast<ptrdiff_t>(points_.size()) - 1))];
}

PointArray* PointArray::clone() const {
  return create(points_);
}

PointArray* PointArray::reverse() const {
  return create(std::vector<Vec2>(points_.rbegin(), points_.rend()));
}

}  // namespace engine
