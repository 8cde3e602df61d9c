#include "map/MapLightNode.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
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

// The warm glow over the lit fan: its colour at its alpha in a picture made once and kept by the
// picture cache, whose rectangles a frame copies (far cheaper than blended triangles or fills).
constexpr int kGlowSide = 448;  // the light's reach, 440 points across, fits one piece
const std::string kGlowPicture = "map_light_glow";

}  // namespace

engine::Texture* MapLightNode::glowPicture() {
  engine::TextureCache* cache = engine::TextureCache::getInstance();
  if (engine::Texture* made = cache->getTextureForKey(kGlowPicture)) return made;
  std::vector<uint8_t> rgba(static_cast<size_t>(kGlowSide) * kGlowSide * 4);
  for (size_t i = 0; i < rgba.size(); i += 4) {
    rgba[i] = 255;
    rgba[i + 1] = 200;
    rgba[i + 2] = 120;
    rgba[i + 3] = 40;
  }
  return cache->addImageFromPixels(kGlowPicture, kGlowSide, kGlowSide, rgba);
}

MapLightNode* MapLightNode::create() {
  return engine::createAutoreleased<MapLightNode>();
}

void MapLightNode::setFan(engine::Vec2 eye, std::vector<engine::Vec2> hits) {
  eye_ = eye;
  hits_ = std::move(hits);
  darkKnown_ = glowKnown_ = false;
}

void MapLightNode::clear() {
  hits_.clear();
  darkKnown_ = glowKnown_ = false;
}

void MapLightNode::setMapPosition(engine::Vec2 mapPosition) {
  mapPosition_ = mapPosition;
  darkKnown_ = false;
}

const std::vector<CellRun>& MapLightNode::darkCells() {
  if (!darkKnown_) {
    findDarkRuns();
    darkKnown_ = true;
  }
  return darkRuns_;
}

void MapLightNode::findDarkRuns() {
  darkRuns_.clear();
  // The view's cells: from the first column and row that reach into its 720 by 1280 points, as
  // many as cover them wherever the map stands.
  window_.firstColumn = static_cast<int>(std::floor((-mapPosition_.x - 33) / kCellSize)) + 1;
  window_.lastColumn = window_.firstColumn + 720 / kCellPixels + 1;
  window_.firstRow = static_cast<int>(std::floor((-mapPosition_.y - 33) / kCellSize)) + 1;
  window_.lastRow = window_.firstRow + 1280 / kCellPixels + 1;
  // A light pass's fan goes once round the eye, and a point is tested against its direction's
  // triangle; any other fan's triangles are picked by the heights they reach.
  const bool byWedges = fanWedges_.set(eye_, hits_);
  if (!byWedges) litFan_.set(eye_, hits_);
  const int firstColumn = window_.firstColumn, lastColumn = window_.lastColumn;
  for (int r = window_.firstRow; r <= window_.lastRow; ++r) {
    // A row's centres lie at one height, and so do their sides facing the eye.
    const float centreY = (mapPosition_ + cellToPixels(Cell{firstColumn, r})).y;
    const float facingY = centreY + std::clamp(eye_.y - centreY, -36.0f, 36.0f);
    bool missed;  // whether the light misses the row
    if (byWedges) {
      missed = !fanWedges_.reaches(centreY) && !fanWedges_.reaches(facingY);
    } else {
      litFan_.pick(centreY, centres_);
      litFan_.pick(facingY, facings_);
      missed = centres_.triangles.empty() && facings_.triangles.empty();
    }
    if (missed) {
      darkRuns_.push_back({r, firstColumn, lastColumn});
      continue;
    }
    bool extending = false;  // whether the cell to the left was dark
    for (int c = firstColumn; c <= lastColumn; ++c) {
      const engine::Vec2 centre = mapPosition_ + cellToPixels(Cell{c, r});
      // A cell shows when its centre or its side facing the eye is lit, so walls show their faces.
      const engine::Vec2 facing(centre.x + std::clamp(eye_.x - centre.x, -36.0f, 36.0f), facingY);
      const bool dark = byWedges ? !fanWedges_.covers(centre) && !fanWedges_.covers(facing)
                                 : !centres_.covers(centre) && !facings_.covers(facing);
      if (dark && extending)
        darkRuns_.back().lastColumn = c;
      else if (dark)
        darkRuns_.push_back({r, c, c});
      extending = dark;
    }
  }
}

bool MapLightNode::isLit(engine::Vec2 p) const {
  return fanCovers(eye_, hits_, p);
}

void MapLightNode::draw(engine::DrawList& list, const engine::VisitState& state) {
  const engine::AffineTransform& t = state.transform;
  // Darkness over the 720 by 1280 view, one run of cells at a time: each run's edges are those of
  // its outer cells, so the runs cover the very pixels the cells did, with a fill each rather
  // than one a cell. The runs change only with the light.
  if (!glowKnown_) {
    fanBoxes(hits_, glowBoxes_, glowScratch_);
    glowKnown_ = true;
  }
  const engine::Color4B dark(0, 0, 0, darkness_);
  for (const CellRun& run : darkCells()) {
    const engine::Vec2 first = mapPosition_ + cellToPixels(Cell{run.firstColumn, run.row});
    const engine::Vec2 last = mapPosition_ + cellToPixels(Cell{run.lastColumn, run.row});
    addQuad(list, t, first + engine::Vec2(-33, -33), last + engine::Vec2(33, -33), first + engine::Vec2(-33, 33),
            last + engine::Vec2(33, 33), dark);
  }
  // The warm glow over the lit fan, as the boxes of its points, each copied from the glow's picture.
  if (glowBoxes_.empty()) return;
  if (!glow_) glow_ = glowPicture();
  engine::Texture* glow = glow_.get();
  for (const GlowBox& box : glowBoxes_)
    for (int bottom = box.bottom; bottom < box.top; bottom += kGlowSide)
      for (int left = box.left; left < box.right; left += kGlowSide) {
        const int w = std::min(kGlowSide, box.right - left), h = std::min(kGlowSide, box.top - bottom);
        engine::DrawQuad& quad = list.appendQuadToWrite();
        quad = {};
        quad.texture = &glow->getData();
        quad.source = {0, 0, static_cast<float>(w), static_cast<float>(h)};
        engine::DrawList::transformRect(
            t, {static_cast<float>(left), static_cast<float>(bottom), static_cast<float>(w), static_cast<float>(h)},
            quad.corners);
        quad.color = engine::Color4B(255, 255, 255, 255);
      }
}
