/*
 * Value types for 2D layout: vectors, sizes, rectangles and the affine transforms that move them
 * between coordinate spaces. A rectangle is stored as its origin and size, and its far edges are
 * computed when asked for. Transforms compose by multiplication, with the right-hand one applied
 * first, and carry points directly or rectangles through their corners.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2& operator+=(Vec2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  constexpr Vec2& operator-=(Vec2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  constexpr Vec2& operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
  }
  constexpr bool operator==(const Vec2&) const = default;

  float length() const { return std::sqrt(x * x + y * y); }
  float distance(Vec2 o) const { return (*this - o).length(); }
  // t is not clamped: from 0 to 10, t = 0.5 gives 5 and t = 1.5 gives 15.
  static Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
};

using Point = Vec2;

struct Size {
  float width = 0;
  float height = 0;

  constexpr Size() = default;
  constexpr Size(float w, float h) : width(w), height(h) {}
  constexpr Size operator*(float s) const { return {width * s, height * s}; }
  constexpr bool operator==(const Size&) const = default;
};

struct Rect {
  Vec2 origin;
  Size size;

  constexpr Rect() = default;
  constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
  constexpr Rect(Vec2 o, Size s) : origin(o), size(s) {}

  constexpr float getMinX() const { return origin.x; }
  constexpr float getMaxX() const { return origin.x + size.width; }
  constexpr float getMidX() const { return origin.x + size.width / 2; }
  constexpr float getMinY() const { return origin.y; }
  constexpr float getMaxY() const { return origin.y + size.height; }
  constexpr float getMidY() const { return origin.y + size.height / 2; }

  // All four edges count as inside, so a point on the border shared by two adjacent rectangles is
  // in both.
  constexpr bool containsPoint(Vec2 p) const {
    return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
  }
  // Looks for a gap on either axis; rectangles that merely touch have none and therefore
  // intersect.
  constexpr bool intersectsRect(const Rect& o) const {
    return !(getMaxX() < o.getMinX() || o.getMaxX() < getMinX() || getMaxY() < o.getMinY() || o.getMaxY() < getMinY());
  }
  constexpr bool operator==(const Rect&) const = default;
};

// Column-major 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static constexpr AffineTransform identity() { return {}; }

  constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

  // Applies `inner` first, then this.
  constexpr AffineTransform operator*(const AffineTransform& inner) const {
    // The inner translation goes through this transform's linear part before this translation is
    // added: scaling by 2 after moving by 3 gives tx = 6, while the opposite order gives tx = 3.
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
            b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
  }

  AffineTransform inverse() const {
    float det = a * d - b * c;
    // A transform that flattens the plane, such as a zero scale, has no inverse; the identity is
    // returned instead of dividing by zero.
    if (det == 0) return {};
    float inv = 1.0f / det;
    // For scale 2 with tx = 10, det is 4, so the inverse has scale 0.5 and tx = -20 * 0.25 = -5,
    // which takes 10 back to 0.
    return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
  }

  // Axis-aligned bounds of a transformed rectangle.
  Rect applyToRect(const Rect& r) const {
    // Rotation or mirroring can make any corner the extreme one, so all four are compared. A
    // quarter turn (a = 0, b = 1, c = -1, d = 0) takes the rectangle 0, 0, 2, 1 to -1, 0, 1, 2.
    Vec2 p[4] = {apply({r.getMinX(), r.getMinY()}), apply({r.getMaxX(), r.getMinY()}),
                 apply({r.getMinX(), r.getMaxY()}), apply({r.getMaxX(), r.getMaxY()})};
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Vec2& q : p) {
      minX = std::min(minX, q.x);
      maxX = std::max(maxX, q.x);
      minY = std::min(minY, q.y);
      maxY = std::max(maxY, q.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
  }
};

}  // namespace engine
