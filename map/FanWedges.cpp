#include "map/FanWedges.h"

#include <algorithm>
#include <cmath>

#include "map/LitFan.h"

namespace {

using engine::Vec2;

// How far outside a wedge's directions a point is still tested against its triangle: a triangle
// that is not nearly flat covers only points within a rounding of itself, far less than this at a
// point or more from the eye (a pseudo-angle never grows faster than the angle).
constexpr float kDirectionMargin = 0.01f;
// The boxes' margin for the same rounding.
constexpr float kMargin = 8;

// How far round the circle, counterclockwise, from one direction to the other.
float apart(float from, float to) {
  const float turn = to - from;
  return turn < 0 ? turn + 4 : turn;
}

}  // namespace

bool FanWedges::set(Vec2 eye, const std::vector<Vec2>& hits) {
  eye_ = eye;
  hits_.clear();
  directions_.clear();
  flat_.clear();
  right_ = left_ - 1;
  top_ = bottom_ - 1;
  const size_t n = hits.size();
  if (n < 3) return false;
  for (Vec2 h : hits) {
    if (h == eye) return false;
    directions_.push_back(pseudoAngle(h - eye));
  }
  // Once round counterclockwise: no step turns back or half the circle, and exactly one passes
  // the direction +x.
  size_t first = n;
  for (size_t k = 0; k < n; ++k) {
    const size_t next = (k + 1) % n;
    float step = directions_[next] - directions_[k];
    if (step < 0) {
      if (first != n) return false;
      first = next;
      step += 4;
    }
    if (step >= 2) return false;
  }
  if (first == n) return false;
  std::rotate(directions_.begin(), directions_.begin() + static_cast<long>(first), directions_.end());
  hits_.assign(hits.begin() + static_cast<long>(first), hits.end());
  hits_.insert(hits_.end(), hits.begin(), hits.begin() + static_cast<long>(first));
  left_ = right_ = eye.x;
  bottom_ = top_ = eye.y;
  for (size_t k = 0; k < n; ++k) {
    const Vec2 h = hits_[k];
    left_ = std::min(left_, h.x);
    right_ = std::max(right_, h.x);
    bottom_ = std::min(bottom_, h.y);
    top_ = std::max(top_, h.y);
    if (nearlyFlat(eye, h, hits_[(k + 1) % n])) flat_.push_back(k);
  }
  left_ -= kMargin;
  right_ += kMargin;
  bottom_ -= kMargin;
  top_ += kMargin;
  size_t k = 0;
  for (int arc = 0; arc <= kArcs; ++arc) {
    while (k < n && directions_[k] < static_cast<float>(arc) * kArcWidth) ++k;
    arcFirst_[arc] = k;
  }
  return true;
}

bool FanWedges::flatCovers(Vec2 p) const {
  for (size_t k : flat_)
    if (wedgeCovers(k, p)) return true;
  return false;
}

bool FanWedges::coversInBox(Vec2 p) const {
  const size_t n = hits_.size();
  const Vec2 d = p - eye_;
  // Too near the eye for its direction to say.
  if (std::fabs(d.x) + std::fabs(d.y) < 1) {
    for (size_t k = 0; k < n; ++k)
      if (wedgeCovers(k, p)) return true;
    return false;
  }
  const float direction = pseudoAngle(d);
  // The wedge from the last hit at or below the direction; below the first, the one closing the circle.
  size_t above = arcFirst_[std::min(static_cast<int>(direction / kArcWidth), kArcs - 1)];
  while (above < n && directions_[above] <= direction) ++above;
  const size_t k = above == 0 ? n - 1 : above - 1;
  if (wedgeCovers(k, p)) return true;
  // The wedges before it that end within the margin of the direction, then those after that begin within it.
  size_t tested = 1;
  for (size_t start = k; tested < n && apart(directions_[start], direction) <= kDirectionMargin; ++tested) {
    start = (start + n - 1) % n;
    if (wedgeCovers(start, p)) return true;
  }
  for (size_t next = (k + 1) % n; tested < n && apart(direction, directions_[next]) <= kDirectionMargin; ++tested) {
    if (wedgeCovers(next, p)) return true;
    next = (next + 1) % n;
  }
  return !flat_.empty() && flatCovers(p);
}
