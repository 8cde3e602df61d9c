/*
 * Moves nodes along lines, hops, Bezier curves and splines. Each path supplies an offset from the
 * start position for a progress t; the shared update adds it to the start, writes the node's
 * position and remembers what it wrote. Starting must come before updating, because it captures
 * the position that the offsets are measured from. Paths given as positions subtract that start
 * first, so the shared addition brings them back to the intended point.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/actions/Curves.h"
#include "engine/actions/IntervalActions.h"
#include "engine/core/Node.h"

namespace engine {

void PathMove::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // Both begin at the node's position, so the first relative update counts only movement made
  // after this call.
  start_ = previous_ = target->getPosition();
}

void PathMove::update(float t) {
  if (!target_) return;
  // Writing end_ directly keeps rounding in start_ + pathAt(1) from leaving the node slightly off.
  // previous_ may stay stale here, as only relative moves read it.
  if (isAbsolute_ && t >= 1) {
    target_->setPosition(end_);
    return;
  }
  // Whatever else moved the node since our last step shifts our start with it.
  if (!isAbsolute_) start_ += target_->getPosition() - previous_;
  // Example: moves by (10, 0) and (0, 20) act on a node at (0, 0), both at t = 0.5. The first
  // writes (5, 0); the second finds the node 5 away from its previous_, shifts its start to (5, 0)
  // and writes (5, 10).
  Vec2 position = start_ + pathAt(t);
  target_->setPosition(position);
  previous_ = position;
}

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
  return createAutoreleased<MoveBy>(duration, delta);
}

bool MoveBy::init(float duration, const Vec2& delta) {
  delta_ = delta;
  return initWithDuration(duration);
}

MoveBy* MoveBy::clone() const {
  return create(duration_, delta_);
}
MoveBy* MoveBy::reverse() const {
  return create(duration_, -delta_);
}

MoveTo* MoveTo::create(float duration, const Vec2& position) {
  return createAutoreleased<MoveTo>(duration, position);
}

bool MoveTo::init(float duration, const Vec2& position) {
  isAbsolute_ = true;
  end_ = position;
  return initWithDuration(duration);
}

MoveTo* MoveTo::clone() const {
  return create(duration_, end_);
}
Vec2 MoveTo::pathAt(float t) const {
  // Recomputing from start_ is sound because an absolute move never shifts it after the start.
  return (end_ - start_) * t;
}

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
  return createAutoreleased<JumpBy>(duration, delta, height, jumps);
}

bool JumpBy::init(float duration, const Vec2& delta, float height, int jumps) {
  delta_ = delta;
  height_ = height;
  jumps_ = jumps;
  return initWithDuration(duration);
}

JumpBy* JumpBy::clone() const {
  return create(duration_, delta_, height_, jumps_);
}
JumpBy* JumpBy::reverse() const {
  return create(duration_, -delta_, height_, jumps_);
}

Vec2 JumpBy::pathAt(float t) const {
  // hop is the progress within the current arc, and 4 * hop * (1 - hop) peaks at 1 halfway. With 2
  // jumps, t = 0.25 gives hop 0.5 and the full height, while t = 0.5 and t = 1 give hop 0, back on
  // the line. Zero jumps give a plain straight move.
  float hop = std::fmod(t * static_cast<float>(jumps_), 1.0f);
  return {delta_.x * t, delta_.y * t + height_ * 4 * hop * (1 - hop)};
}

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
  return createAutoreleased<JumpTo>(duration, position, height, jumps);
}

bool JumpTo::init(float duration, const Vec2& position, float height, int jumps) {
  isAbsolute_ = true;
  end_ = position;
  // The zero delta only holds the place until startWithTarget, since the distance depends on where
  // the node then stands.
  return JumpBy::init(duration, Vec2(), height, jumps);
}

JumpTo* JumpTo::clone() const {
  return create(duration_, end_, height_, jumps_);
}

void JumpTo::startWithTarget(Node* target) {
  // The base call must come first: it records the start_ that the next line subtracts.
  JumpBy::startWithTarget(target);
  delta_ = end_ - start_;
}

BezierBy* BezierBy::create(float duration, const BezierConfig& config) {
  return createAutoreleased<BezierBy>(duration, config);
}

bool BezierBy::init(float duration, const BezierConfig& config) {
  config_ = config;
  return initWithDuration(duration);
}

BezierBy* BezierBy::clone() const {
  return create(duration_, config_);
}

BezierBy* BezierBy::reverse() const {
  const BezierConfig& c = config_;
  // The control points swap places and are measured from the old end. An end of (10, 0) with
  // controls (2, 5) and (8, 5) becomes an end of (-10, 0) with controls (-2, 5) and (-8, 5).
  return create(duration_, {-c.endPosition, c.controlPoint2 - c.endPosition, c.controlPoint1 - c.endPosition});
}

Vec2 BezierBy::pathAt(float t) const {
  return cubicBezier(Vec2(), config_.controlPoint1, config_.controlPoint2, config_.endPosition, t);
}

BezierTo* BezierTo::create(float duration, const BezierConfig& config) {
  return createAutoreleased<BezierTo>(duration, config);
}

bool BezierTo::init(float duration, const BezierConfig& config) {
  isAbsolute_ = true;
  end_ = config.endPosition;
  return BezierBy::init(duration, config);
}

BezierTo* BezierTo::clone() const {
  return create(duration_, config_);
}

Vec2 BezierTo::pathAt(float t) const {
  // The curve is computed in positions, beginning at start_, which is then taken off because
  // update adds it again.
  return cubicBezier(start_, config_.controlPoint1, config_.controlPoint2, config_.endPosition, t) - start_;
}

namespace {

// The walk through all points at t: segment i of n - 1 covers t from i / (n - 1) to (i + 1) / (n - 1).
Vec2 splineAt(const PointArray& points, float tension, float t) {
  size_t count = points.count();
  // Without a segment to walk, the result is the single point, or (0, 0) for an empty list. This
  // also keeps count - 1 from wrapping around below.
  if (count < 2) return points.getControlPointAtIndex(0);
  float segments = static_cast<float>(count - 1);
  auto index = static_cast<ptrdiff_t>(std::floor(t * segments));
  // At t = 1 the floor lands one past the last segment. With 4 points, t = 0.5 gives index 1 and
  // local 0.5, while t = 1 gives index 3, clamped to 2, and local 1.
  index = std::clamp<ptrdiff_t>(index, 0, static_cast<ptrdiff_t>(count) - 2);
  float local = t * segments - static_cast<float>(index);
  // The first and last segments lack an outer neighbour; the list answers those indices with its
  // end point.
  return cardinalSpline(points.getControlPointAtIndex(index - 1), points.getControlPointAtIndex(index),
                        points.getControlPointAtIndex(index + 1), points.getControlPointAtIndex(index + 2), tension,
                        local);
}

}  // namespace

CardinalSplineTo* CardinalSplineTo::create(float duration, PointArray* points, float tension) {
  return createAutoreleased<CardinalSplineTo>(duration, points, tension);
}

bool CardinalSplineTo::init(float duration, PointArray* points, float tension) {
  isAbsolute_ = true;
  // An empty list stands in for null, so the other methods can use points_ unchecked. A given list
  // is shared with the caller, whereas clone copies it.
  points_ = points ? points : PointArray::create(0);
  tension_ = tension;
  return initWithDuration(duration);
}

CardinalSplineTo* CardinalSplineTo::clone() const {
  return create(duration_, points_->clone(), tension_);
}
CardinalSplineTo* CardinalSplineTo::reverse() const {
  return create(duration_, points_->reverse(), tension_);
}

void CardinalSplineTo::startWithTarget(Node* target) {
  PathMove::startWithTarget(target);
  // The end is read at each start, so points added to the shared list since init count. An empty
  // list ends where the node stands.
  end_ = points_->count() ? points_->getControlPoints().back() : start_;
}

Vec2 CardinalSplineTo::pathAt(float t) const {
  // Without this check an empty list would yield -start_ and send the node to (0, 0).
  if (!points_->count()) return {};
  return splineAt(*points_, tension_, t) - start_;
}

CardinalSplineBy* CardinalSplineBy::create(float duration, PointArray* points, float tension) {
  return createAutoreleased<CardinalSplineBy>(duration, points, tension);
}

bool CardinalSplineBy::init(float duration, PointArray* points, float tension) {
  bool ok = CardinalSplineTo::init(duration, points, tension);
  // This must follow the base init, which marks the move absolute; the points here are offsets
  // that stack.
  isAbsolute_ = false;
  return ok;
}

CardinalSplineBy* CardinalSplineBy::clone() const {
  return create(duration_, points_->clone(), tension_);
}

CardinalSplineBy* CardinalSplineBy::reverse() const {
  // Back along the same path, starting from where the forward walk ends.
  const std::vector<Vec2>& forward = points_->getControlPoints();
  std::vector<Vec2> backward;
  Vec2 last = forward.empty() ? Vec2() : forward.back();
  // Offsets (0, 0), (10, 0), (10, 5) become (0, 0), (0, -5), (-10, -5).
  for (auto it = forward.rbegin(); it != forward.rend(); ++it) backward.push_back(*it - last);
  return create(duration_, PointArray::create(backward), tension_);
}

Vec2 CardinalSplineBy::pathAt(float t) const {
  // No start is subtracted, so a first point other than (0, 0) displaces the node by that much at
  // t = 0.
  return splineAt(*points_, tension_, t);
}

}  // namespace engine
