#include "map/MapLightNode.h"

#include <cmath>

#include "engine/base/Ref.h"
#include "engine/render/DrawList.h"

namespace {

float side(engine::Vec2 a, engine::Vec2 b, engine::Vec2 p) {
  return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

bool inTriangle(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, engine::Vec2 p) {
  float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
  bool negative = d1 < 0 || d2 < 0 || d3 < 0;
  bool positive = d1 > 0 || d2 > 0 || d3 > 0;
  return !(negative && positive);
}

void addQuad(engine::DrawList& list, const engine::AffineTransform& t, engine::Vec2 bl, engine::Vec2 br,
             engine::Vec2 tl, engine::Vec2 tr, engine::Color4B color) {
  engine::DrawQuad quad;
  quad.corners[0] = t.apply(bl);
  quad.corners[1] = t.apply(br);
  quad.corners[2] = t.apply(tl);
  quad.corners[3] = t.apply(tr);
  quad.color = color;
  list.addQuad(quad);
}

}  // namespace

MapLightNode* MapLightNode::create() {
  return engine::createAutoreleased<MapLightNode>();
}

void MapLightNode::setFan(engine::Vec2 eye, std::vector<engine::Vec2> hits) {
  eye_ = eye;
  hits_ = std::move(hits);
}

void MapLightNode::clear() {
  hits_.clear();
}

bool MapLightNode::isLit(engine::Vec2 p) const {
  const size_t n = hits_.size();
  if (n < 2) return false;
  for (size_t k = 0; k < n; ++k) {
    if (inTriangle(eye_, hits_[k], hits_[(k + 1) % n], p)) return true;
  }
  return false;
}

void MapLightNode::draw(engine::DrawList& list, const engine::VisitState& state) {
  const engine::AffineTransform& t = state.transform;
  // Darkness over the 720 by 1280 view, one cell at a time.
  const engine::Color4B dark(0, 0, 0, darkness_);
  const int firstColumn = static_cast<int>(std::floor((-mapPosition_.x - 33) / 66));
  const int firstRow = static_cast<int>(std::floor((-mapPosition_.y - 33) / 66));
  for (int r = firstRow; r <= firstRow + 1280 / 66 + 1; ++r) {
    for (int c = firstColumn; c <= firstColumn + 720 / 66 + 1; ++c) {
      engine::Vec2 centre(mapPosition_.x + 66.0f * c, mapPosition_.y + 66.0f * r);
      if (isLit(centre)) continue;
      addQuad(list, t, centre + engine::Vec2(-33, -33), centre + engine::Vec2(33, -33), centre + engine::Vec2(-33, 33),
              centre + engine::Vec2(33, 33), dark);
    }
  }
  // A warm glow over the lit fan: each triangle as a quad whose two left corners meet at the eye.
  const size_t n = hits_.size();
  if (n < 2) return;
  const engine::Color4B glow(255, 200, 120, 40);
  for (size_t k = 0; k < n; ++k) addQuad(list, t, eye_, hits_[k], eye_, hits_[(k + 1) % n], glow);
}
