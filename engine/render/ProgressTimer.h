#pragma once

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/render/Sprite.h"

namespace engine {

// Shows part of a picture by a percentage: a bar that grows from the midpoint along the change
// rate's axes, or a radial sweep around the midpoint, clockwise from twelve o'clock (counter-
// clockwise when reversed). Its content size is the picture's; the picture itself is not a child.
class ProgressTimer : public Node {
 public:
  enum class Type { Radial, Bar };

  static ProgressTimer* create(Sprite* sprite);
  // A bar of the picture that fills from its left edge to the right, at a percentage and position.
  static ProgressTimer* createLeftToRightBar(const std::string& picture, float percentage, const Vec2& position);
  using Node::init;
  bool init(Sprite* sprite);

  void setSprite(Sprite* sprite);
  Sprite* getSprite() const { return sprite_.get(); }
  void setType(Type type) { type_ = type; }
  Type getType() const { return type_; }
  // Clamped to 0..100.
  void setPercentage(float percentage);
  float getPercentage() const { return percentage_; }
  // In the picture's unit square: (0, 0) bottom-left, (1, 1) top-right.
  void setMidpoint(const Vec2& midpoint);
  const Vec2& getMidpoint() const { return midpoint_; }
  // Bar only: how much each axis grows with the percentage (1, 0): only across; (0, 1): only up.
  void setBarChangeRate(const Vec2& rate);
  const Vec2& getBarChangeRate() const { return barChangeRate_; }
  void setReverseDirection(bool reverse) { reverse_ = reverse; }
  void setReverseProgress(bool reverse) { reverse_ = reverse; }
  bool isReverseDirection() const { return reverse_; }

  // The shown part in the unit square: for a bar, up to four rectangles (one when not reversed);
  // for a radial sweep, a polygon fanned from its first point (empty at 0 %, none needed at 100 %).
  std::vector<Rect> barRects() const;
  std::vector<Vec2> radialPolygon() const;
  // The bar's rectangles into `rects`, without an allocation (a bar is drawn every frame); their count.
  size_t barRects(Rect (&rects)[4]) const;

  void draw(DrawList& list, const VisitState& state) override;

 private:
  void drawBar(DrawList& list, const VisitState& state) const;
  void drawRadial(DrawList& list, const VisitState& state) const;
  // The picture's part inside a rectangle of the unit square, in this node's space.
  bool pieceOf(const Rect& unit, DrawQuad& quad, const VisitState& state) const;

  RefPtr<Sprite> sprite_;
  Type type_ = Type::Radial;
  float percentage_ = 0;
  Vec2 midpoint_{0.5f, 0.5f};
  Vec2 barChangeRate_{1, 1};
  bool reverse_ = false;
};

}  // namespace engine
