#pragma once

#include <vector>

#include "engine/core/Node.h"

namespace engine {

// Plain shapes in the node's own space, kept until cleared and drawn as filled triangles in the
// order they were added. Polygons are filled as a fan from their first point (convex shapes).
class DrawNode : public Node {
 public:
  static DrawNode* create();

  void drawDot(const Vec2& centre, float radius, const Color4F& color);
  // A line of width 2 x radius.
  void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
  void drawLine(const Vec2& from, const Vec2& to, const Color4F& color);
  void drawTriangle(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Color4F& color);
  void drawPolygon(const Vec2* points, int count, const Color4F& fill, float borderWidth, const Color4F& border);
  void drawSolidPoly(const Vec2* points, int count, const Color4F& color);
  void drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
  void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
  void drawCircle(const Vec2& centre, float radius, float angle, int segments, bool lineToCentre, const Color4F& color);
  void drawSolidCircle(const Vec2& centre, float radius, float angle, int segments, const Color4F& color);
  void clear() { triangles_.clear(); }

  struct Triangle {
    Vec2 points[3];
    Color4B color;
  };
  const std::vector<Triangle>& getTriangles() const { return triangles_; }

  void draw(DrawList& list, const VisitState& state) override;

 private:
  void addTriangle(Vec2 a, Vec2 b, Vec2 c, const Color4F& color);
  void fillFan(const std::vector<Vec2>& points, const Color4F& color);
  void outline(const std::vector<Vec2>& points, float width, const Color4F& color, bool closed);

  std::vector<Triangle> triangles_;
};

}  // namespace engine
