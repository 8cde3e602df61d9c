#include "map/MapLightNode.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Ref.h"
#include "engine/render/DrawList.h"
#include "map/Cell.h"
#include "map/MapLight.h"

namespace {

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
  darkCellsKnown_ = false;
}

void MapLightNode::clear() {
  hits_.clear();
  darkCellsKnown_ = false;
}

void MapLightNode::setMapPosition(engine::Vec2 mapPosition) {
  mapPosition_ = mapPosition;
  darkCellsKnown_ = false;
}

void MapLightNode::findDarkCells() {
  darkCells_.clear();
  const int firstColumn = static_cast<int>(std::floor((-mapPosition_.x - 33) / kCellSize));
  const int firstRow = static_cast<int>(std::floor((-mapPosition_.y - 33) / kCellSize));
  for (int r = firstRow; r <= firstRow + 1280 / kCellPixels + 1; ++r) {
    for (int c = firstColumn; c <= firstColumn + 720 / kCellPixels + 1; ++c) {
      const engine::Vec2 centre = mapPosition_ + cellToPixels(Cell{c, r});
      // A cell shows when its centre or its side facing the eye is lit, so walls show their faces.
      engine::Vec2 facing(centre.x + std::clamp(eye_.x - centre.x, -36.0f, 36.0f),
                          centre.y + std::clamp(eye_.y - centre.y, -36.0f, 36.0f));
      if (!isLit(centre) && !isLit(facing)) darkCells_.push_back(centre);
    }
  }
  darkCellsKnown_ = true;
}

bool MapLightNode::isLit(engine::Vec2 p) const {
  return fanCovers(eye_, hits_, p);
}

void MapLightNode::draw(engine::DrawList& list, const engine::VisitState& state) {
  const engine::AffineTransform& t = state.transform;
  // Darkness over the 720 by 1280 view, one cell at a time; the cells change only with the light.
  if (!darkCellsKnown_) findDarkCells();
  const engine::Color4B dark(0, 0, 0, darkness_);
  for (const engine::Vec2& centre : darkCells_)
    addQuad(list, t, centre + engine::Vec2(-33, -33), centre + engine::Vec2(33, -33), centre + engine::Vec2(-33, 33),
            centre + engine::Vec2(33, 33), dark);
  // A warm glow over the lit fan: each triangle as a quad whose two left corners meet at the eye.
  const size_t n = hits_.size();
  if (n < 2) return;
  const engine::Color4B glow(255, 200, 120, 40);
  for (size_t k = 0; k < n; ++k) addQuad(list, t, eye_, hits_[k], eye_, hits_[(k + 1) % n], glow);
}
