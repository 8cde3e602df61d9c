#include "map/LitFan.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using engine::Vec2;

// A triangle's box is widened by this many points. Rounding can put a point that far off a
// triangle inside it only when the triangle is nearly flat (the sine of its smallest angle under
// kLeastSine); those are tested at every point, as the plain test would.
constexpr float kMargin = 8;
constexpr float kLeastSine = 1e-4f;

float length(Vec2 v) {
  return std::sqrt(v.x * v.x + v.y * v.y);
}

float squared(Vec2 v) {
  return v.x * v.x + v.y * v.y;
}

}  // namespace

bool nearlyFlat(Vec2 a, Vec2 b, Vec2 c) {
  const float twiceArea = std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
  // The two longest sides' product is at most the longest side's square: an area twice the bound
  // on that is clear of the test below however its roots round, without taking them.
  if (twiceArea >= 2 * kLeastSine * std::max({squared(b - a), squared(c - b), squared(a - c)})) return false;
  float sides[3] = {length(b - a), length(c - b), length(a - c)};
  std::sort(sides, sides + 3);
  // The smallest angle lies between the two longest sides.
  return !(twiceArea >= kLeastSine * sides[1] * sides[2]);
}

void LitFan::set(Vec2 eye, const std::vector<Vec2>& hits) {
  eye_ = eye;
  triangles_.clear();
  flat_.clear();
  bottom_ = std::numeric_limits<float>::infinity();
  top_ = -bottom_;
  const size_t n = hits.size();
  if (n < 2) return;
  constexpr float kEverywhere = std::numeric_limits<float>::infinity();
  for (size_t k = 0; k < n; ++k) {
    const Vec2 b = hits[k], c = hits[(k + 1) % n];
    if (nearlyFlat(eye, b, c)) {
      flat_.push_back({b, c, -kEverywhere, kEverywhere, -kEverywhere, kEverywhere});
      continue;
    }
    const Triangle t{b,
                     c,
                     std::min({eye.x, b.x, c.x}) - kMargin,
                     std::max({eye.x, b.x, c.x}) + kMargin,
                     std::min({eye.y, b.y, c.y}) - kMargin,
                     std::max({eye.y, b.y, c.y}) + kMargin};
    bottom_ = std::min(bottom_, t.bottom);
    top_ = std::max(top_, t.top);
    triangles_.push_back(t);
  }
}

void LitFan::pick(float y, Row& row) const {
  row.eye = eye_;
  row.triangles = flat_;
  row.left = flat_.empty() ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
  row.right = -row.left;
  if (y < bottom_ || y > top_) return;
  for (const Triangle& t : triangles_)
    if (y >= t.bottom && y <= t.top) {
      row.triangles.push_back(t);
      row.left = std::min(row.left, t.left);
      row.right = std::max(row.right, t.right);
    }
}

bool LitFan::Row::covers(Vec2 p) const {
  if (!(p.x >= left && p.x <= right)) return false;
  for (const Triangle& t : triangles)
    if (p.x >= t.left && p.x <= t.right && triangleCovers(eye, t.b, t.c, p)) return true;
  return false;
}
