/*
 * Draws part of a sprite's picture, as a bar or as a radial sweep, according to a percentage. The
 * sprite serves as a source of texture, colour, opacity and blending; the timer's own transform
 * places the result. Shapes are worked out in a unit square with y up, and pieceOf scales them to
 * the content size and cuts them to the picture. A bar becomes up to four quads, while a sweep
 * draws the whole picture through a clip of triangles. Reversing shows a bar's complement, but
 * turns a sweep the other way.
 */
#include "engine/render/ProgressTimer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/DrawList.h"

namespace engine {

namespace {

constexpr float kTwoPi = 6.28318530718f;

// Multiplies as int, so nothing overflows; 255 leaves the other value unchanged, and 128 with 128
// gives 64.
uint8_t modulate(uint8_t a, uint8_t b) {
  return static_cast<uint8_t>(a * b / 255);
}

// Rectangles that do not meet give a width or height of 0, never a negative one.
Rect intersection(const Rect& a, const Rect& b) {
  float x0 = std::max(a.getMinX(), b.getMinX()), x1 = std::min(a.getMaxX(), b.getMaxX());
  float y0 = std::max(a.getMinY(), b.getMinY()), y1 = std::min(a.getMaxY(), b.getMaxY());
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Angle of a direction, clockwise from straight up (counter-clockwise when reversed), in 0..2pi.
float sweepAngle(Vec2 d, bool reverse) {
  // The swapped arguments measure from the y axis: right gives a quarter turn, and left comes out
  // negative and wraps to three quarters.
  float a = std::atan2(reverse ? -d.x : d.x, d.y);
  return a < 0 ? a + kTwoPi : a;
}

// Where a ray from inside the unit square leaves it.
Vec2 exitPoint(Vec2 from, float angle, bool reverse) {
  Vec2 dir(std::sin(angle) * (reverse ? -1.0f : 1.0f), std::cos(angle));
  // The nearest side in the direction of travel wins; a component near 0 runs parallel to its
  // sides and is skipped. From the centre straight up, t is 0.5 and the exit (0.5, 1).
  float t = 1e9f;
  if (dir.x > 1e-6f) t = std::min(t, (1 - from.x) / dir.x);
  if (dir.x < -1e-6f) t = std::min(t, -from.x / dir.x);
  if (dir.y > 1e-6f) t = std::min(t, (1 - from.y) / dir.y);
  if (dir.y < -1e-6f) t = std::min(t, -from.y / dir.y);
  return from + dir * std::max(0.0f, t);
}

}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
  return createAutoreleased<ProgressTimer>(sprite);
}

ProgressTimer* ProgressTimer::createLeftToRightBar(const std::string& picture, float percentage, const Vec2& position) {
  ProgressTimer* bar = create(Sprite::create(picture));
  bar->setType(Type::Bar);
  // The lower left midpoint makes the bar grow from the left, and the rate of (1, 0) keeps its
  // full height.
  bar->setMidpoint(Vec2(0, 0));
  bar->setBarChangeRate(Vec2(1, 0));
  bar->setPercentage(percentage);
  bar->setPosition(position);
  return bar;
}

bool ProgressTimer::init(Sprite* sprite) {
  setAnchorPoint({0.5f, 0.5f});
  setSprite(sprite);
  return true;
}

void ProgressTimer::setSprite(Sprite* sprite) {
  sprite_ = sprite;
  // The size is copied at this call, so a sprite resized later has to be set again.
  setContentSize(sprite ? sprite->getContentSize() : Size());
}

void ProgressTimer::setPercentage(float percentage) {
  percentage_ = std::clamp(percentage, 0.0f, 100.0f);
}

void ProgressTimer::setMidpoint(const Vec2& midpoint) {
  midpoint_ = {std::clamp(midpoint.x, 0.0f, 1.0f), std::clamp(midpoint.y, 0.0f, 1.0f)};
}

void ProgressTimer::setBarChangeRate(const Vec2& rate) {
  barChangeRate_ = {std::clamp(rate.x, 0.0f, 1.0f), std::clamp(rate.y, 0.0f, 1.0f)};
}

std::vector<Rect> ProgressTimer::barRects() const {
  Rect rects[4];
  return {rects, rects + barRects(rects)};
}

// Fills the caller's array and returns how many entries count, so drawing a bar needs no
// allocation here. At 40 percent with rate (1, 0), half is (0.2, 0.5).
size_t ProgressTimer::barRects(Rect (&rects)[4]) const {
  float alpha = percentage_ / 100;
  // Half the shown extent on each axis: an axis that does not change shows whole.
  Vec2 half((1 - barChangeRate_.x + alpha * barChangeRate_.x) / 2,
            (1 - barChangeRate_.y + alpha * barChangeRate_.y) / 2);
  // With the midpoint at (0, 0), x runs from -0.2 to 0.2 here and fit slides it to 0 to 0.4.
  Vec2 lo = midpoint_ - half, hi = midpoint_ + half;
  // Slide the extent back into the square when the midpoint lies near an edge.
  auto fit = [](float& low, float& high) {
    if (low < 0) high -= low, low = 0;
    if (high > 1) low -= high - 1, high = 1;
    // The extent is at most 1, so sliding is enough; this only catches rounding.
    low = std::max(low, 0.0f);
  };
  fit(lo.x, hi.x);
  fit(lo.y, hi.y);
  if (!reverse_) {
    rects[0] = Rect(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y);
    return 1;
  }
  // Reversed, the bar shows what the forward bar leaves out.
  size_t count = 0;
  // Empty strips are dropped, so a full bar reversed gives a count of 0.
  auto add = [&](Rect r) {
    if (r.size.width > 1e-6f && r.size.height > 1e-6f) rects[count++] = r;
  };
  // The side strips take the full height and the other two only the width between them, so no area
  // is drawn twice, which would show on a translucent picture.
  add({0, 0, lo.x, 1});
  add({hi.x, 0, 1 - hi.x, 1});
  add({lo.x, 0, hi.x - lo.x, lo.y});
  add({lo.x, hi.y, hi.x - lo.x, 1 - hi.y});
  return count;
}

// The points form a fan around the midpoint, starting straight up. At 25 percent from the centre
// they are (0.5, 0.5), (0.5, 1), (1, 1) and (1, 0.5).
std::vector<Vec2> ProgressTimer::radialPolygon() const {
  if (percentage_ <= 0) return {};
  float sweep = percentage_ / 100 * kTwoPi;
  std::vector<Vec2> polygon{midpoint_, exitPoint(midpoint_, 0, reverse_)};
  // The square's corners inside the sweep, in the order the sweep meets them.
  std::vector<std::pair<float, Vec2>> corners;
  for (Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
    Vec2 d = corner - midpoint_;
    // A corner on the midpoint itself has no direction to measure.
    if (d.length() < 1e-6f) continue;
    float a = sweepAngle(d, reverse_);
    // A corner straight up is already in the polygon as the first exit point.
    if (a > 1e-6f && a < sweep) corners.push_back({a, corner});
  }
  std::sort(corners.begin(), corners.end(), [](const auto& l, const auto& r) { return l.first < r.first; });
  for (const auto& corner : corners) polygon.push_back(corner.second);
  polygon.push_back(exitPoint(midpoint_, sweep, reverse_));
  return polygon;
}

// Fills the quad for one part of the unit square and returns false when there is nothing to draw.
// sprite_ must be set, which draw checks.
bool ProgressTimer::pieceOf(const Rect& unit, DrawQuad& quad, const VisitState& state) const {
  const Sprite* sprite = sprite_.get();
  Texture* texture = sprite->getTexture();
  if (!texture) return false;
  const Size& size = getContentSize();
  // The picture may cover only part of the content size. With a width of 100 and a picture from 10
  // to 90, a 40 percent bar shows 10 to 40, the picture's first 30 pixels.
  Rect trimmed(sprite->getOffsetPosition(), sprite->getTextureRect().size);
  Rect wanted(unit.origin.x * size.width, unit.origin.y * size.height, unit.size.width * size.width,
              unit.size.height * size.height);
  Rect part = intersection(wanted, trimmed);
  if (part.size.width <= 0 || part.size.height <= 0) return false;
  DrawList::transformRect(state.transform, part, quad.corners);

  Color3B color{modulate(state.color.r, sprite->getColor().r), modulate(state.color.g, sprite->getColor().g),
                modulate(state.color.b, sprite->getColor().b)};
  if (texture->isPlaceholder()) {
    Color3B fill = texture->getPlaceholderColor();
    color = {modulate(fill.r, color.r), modulate(fill.g, color.g), modulate(fill.b, color.b)};
  } else {
    // The part in picture pixels, y up from the trimmed picture's bottom edge.
    float x0 = part.getMinX() - trimmed.getMinX(), x1 = part.getMaxX() - trimmed.getMinX();
    float y0 = part.getMinY() - trimmed.getMinY(), y1 = part.getMaxY() - trimmed.getMinY();
    // Source rows count downwards from the picture's top, so the bottom 20 of 80 upright pixels
    // start at row 60.
    const Rect& rect = sprite->getTextureRect();
    quad.texture = &texture->getData();
    quad.sourceRotated = sprite->isTextureRectRotated();
    // A turned picture runs up the texture's x axis and across its y axis.
    quad.source = quad.sourceRotated
                      ? Rect(rect.origin.x + y0, rect.origin.y + x0, y1 - y0, x1 - x0)
                      : Rect(rect.origin.x + x0, rect.origin.y + rect.size.height - y1, x1 - x0, y1 - y0);
  }
  quad.color = {color, modulate(state.opacity, sprite->getOpacity())};
  quad.blend = sprite->getBlendFunc();
  return true;
}

void ProgressTimer::drawBar(DrawList& list, const VisitState& state) const {
  Rect rects[4];
  const size_t count = barRects(rects);
  for (size_t i = 0; i < count; ++i) {
    DrawQuad quad;
    if (pieceOf(rects[i], quad, state)) list.addQuad(quad);
  }
}

void ProgressTimer::drawRadial(DrawList& list, const VisitState& state) const {
  DrawQuad whole;
  if (percentage_ <= 0 || !pieceOf({0, 0, 1, 1}, whole, state)) return;
  // A full sweep needs no mask, so the clip is skipped.
  if (percentage_ >= 100) {
    list.addQuad(whole);
    return;
  }
  // The sweep is a fan of triangles that masks the whole picture.
  std::vector<Vec2> polygon = radialPolygon();
  const Size& size = getContentSize();
  auto toWorld = [&](Vec2 unit) { return state.transform.apply({unit.x * size.width, unit.y * size.height}); };
  std::vector<DrawQuad> fan;
  // Neighbouring points form a triangle with the midpoint, so four points give two triangles.
  for (size_t k = 1; k + 1 < polygon.size(); ++k) {
    DrawQuad triangle;
    triangle.corners[0] = toWorld(polygon[0]);
    triangle.corners[1] = toWorld(polygon[k]);
    // A quad has four corners; repeating the third makes it a triangle.
    triangle.corners[2] = triangle.corners[3] = toWorld(polygon[k + 1]);
    fan.push_back(triangle);
  }
  // The clip must enclose the picture's quad and be closed again, or it would go on affecting what
  // is added later.
  list.beginClip(std::move(fan), false, 1);
  list.addQuad(whole);
  list.endClip();
}

void ProgressTimer::draw(DrawList& list, const VisitState& state) {
  if (!sprite_ || state.opacity == 0) return;
  if (type_ == Type::Bar)
    drawBar(list, state);
  else
    drawRadial(list, state);
}

}  // namespace engine
