/*
 * Turns dots, lines, polygons, rectangles and circles into coloured triangles and replays them as
 * quads at draw time. Filled shapes go through fillFan or straight to addTriangle; borders go edge
 * by edge through drawSegment, which itself fills a four-point fan, so all of them end up in
 * triangles_. Points stay in the node's own space, and the node's transform, colour and opacity
 * are applied only in draw, so moving or fading the node needs no rebuild.
 */
#include "engine/render/DrawNode.h"

#include <algorithm>
#include <cmath>

#include "engine/render/DrawList.h"

namespace engine {

namespace {

constexpr int kDotSegments = 16;
constexpr float kHairline = 1;

// Colours may be given as 0..1 or, as some callers do, as 0..255: anything above 1 counts as full.
uint8_t channel(float v) {
  // Clamping comes before the cast because converting an out-of-range float to uint8_t is
  // undefined. Adding 0.5 rounds to nearest: 0.5 gives 128.
  return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

std::vector<Vec2> circlePoints(Vec2 centre, float radius, float angle, int segments) {
  segments = std::max(segments, 3);
  std::vector<Vec2> points;
  for (int k = 0; k < segments; ++k) {
    // The last point stops one step short of the full turn so the first is not repeated: 4
    // segments from angle 0 give 0, 90, 180 and 270 degrees.
    float a = angle + 6.28318530718f * static_cast<float>(k) / static_cast<float>(segments);
    points.push_back(centre + Vec2(std::cos(a), std::sin(a)) * radius);
  }
  return points;
}

}  // namespace

DrawNode* DrawNode::create() {
  return createAutoreleased<DrawNode>();
}

void DrawNode::addTriangle(Vec2 a, Vec2 b, Vec2 c, const Color4F& color) {
  triangles_.push_back({{a, b, c}, {channel(color.r), channel(color.g), channel(color.b), channel(color.a)}});
}

void DrawNode::fillFan(const std::vector<Vec2>& points, const Color4F& color) {
  // Testing k + 1 rather than size() - 1 keeps an empty list from wrapping around. Fewer than
  // three points add nothing; four give the triangles 0-1-2 and 0-2-3.
  for (size_t k = 1; k + 1 < points.size(); ++k) addTriangle(points[0], points[k], points[k + 1], color);
}

void DrawNode::outline(const std::vector<Vec2>& points, float width, const Color4F& color, bool closed) {
  // For an empty open list size() - 1 wraps to a huge count, and the size test in the loop is what
  // stops it.
  size_t edges = closed ? points.size() : points.size() - 1;
  for (size_t k = 0; k < edges && points.size() > 1; ++k)
    drawSegment(points[k], points[(k + 1) % points.size()], width / 2, color);
}

void DrawNode::drawDot(const Vec2& centre, float radius, const Color4F& color) {
  fillFan(circlePoints(centre, radius, 0, kDotSegments), color);
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
  Vec2 d = to - from;
  float length = d.length();
  if (length <= 0) return;
  // The normal scaled to the radius: from (0,0) to (10,0) with radius 2, n is (0,2) and the strip
  // runs from y -2 to 2. A zero length has returned above, as it would divide by zero here.
  Vec2 n = Vec2(-d.y, d.x) * (radius / length);
  fillFan({from - n, to - n, to + n, from + n}, color);
}

void DrawNode::drawLine(const Vec2& from, const Vec2& to, const Color4F& color) {
  drawSegment(from, to, kHairline / 2, color);
}

void DrawNode::drawTriangle(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Color4F& color) {
  addTriangle(p1, p2, p3, color);
}

void DrawNode::drawPolygon(const Vec2* points, int count, const Color4F& fill, float borderWidth,
                           const Color4F& border) {
  // Two points are enough here: the fan stays empty, but a border still draws the line between
  // them.
  if (!points || count < 2) return;
  std::vector<Vec2> polygon(points, points + count);
  fillFan(polygon, fill);
  if (borderWidth > 0) outline(polygon, borderWidth, border, true);
}

void DrawNode::drawSolidPoly(const Vec2* points, int count, const Color4F& color) {
  if (!points || count < 3) return;
  fillFan(std::vector<Vec2>(points, points + count), color);
}

void DrawNode::drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
  outline({origin, {destination.x, origin.y}, destination, {origin.x, destination.y}}, kHairline, color, true);
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
  fillFan({origin, {destination.x, origin.y}, destination, {origin.x, destination.y}}, color);
}

void DrawNode::drawCircle(const Vec2& centre, float radius, float angle, int segments, bool lineToCentre,
                          const Color4F& color) {
  outline(circlePoints(centre, radius, angle, segments), kHairline, color, true);
  if (lineToCentre) drawLine(centre, centre + Vec2(std::cos(angle), std::sin(angle)) * radius, color);
}

void DrawNode::drawSolidCircle(const Vec2& centre, float radius, float angle, int segments, const Color4F& color) {
  fillFan(circlePoints(centre, radius, angle, segments), color);
}

void DrawNode::draw(DrawList& list, const VisitState& state) {
  for (const Triangle& t : triangles_) {
    DrawQuad quad;
    quad.corners[0] = state.transform.apply(t.points[0]);
    quad.corners[1] = state.transform.apply(t.points[1]);
    // A triangle is a quad whose top corners meet.
    quad.corners[2] = quad.corners[3] = state.transform.apply(t.points[2]);
    // Multiplying happens in int before the division, so 255 leaves a channel unchanged and 128 on
    // 200 gives 100.
    quad.color = {
        static_cast<uint8_t>(t.color.r * state.color.r / 255), static_cast<uint8_t>(t.color.g * state.color.g / 255),
        static_cast<uint8_t>(t.color.b * state.color.b / 255), static_cast<uint8_t>(t.color.a * state.opacity / 255)};
    quad.blend = getBlendFunc();
    list.addQuad(quad);
  }
}

}  // namespace engine
