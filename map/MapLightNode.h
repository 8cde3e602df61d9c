#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/render/Texture.h"
#include "map/Cell.h"
#include "map/FanWedges.h"
#include "map/LightGlow.h"
#include "map/LitFan.h"

// The darkness over the map with the light's hole: the lit polygon is a fan of triangles around
// the eye, and everything outside it is dark. Without a polygon stencil in the draw list the
// darkness is laid by cells: a cell is dark unless its centre lies inside the fan, and each run of
// dark cells side by side in a row is one rectangle. A warm glow lies over the fan itself.
class MapLightNode : public engine::Node {
 public:
  static MapLightNode* create();

  // The fan in design space: the eye and the hit points around it, in angle order.
  void setFan(engine::Vec2 eye, std::vector<engine::Vec2> hits);
  void clear();
  // Where cell centres lie in design space.
  void setMapPosition(engine::Vec2 mapPosition);
  void setDarkness(uint8_t opacity) { darkness_ = opacity; }
  uint8_t darkness() const { return darkness_; }
  engine::Vec2 mapPosition() const { return mapPosition_; }
  bool isLit(engine::Vec2 designPoint) const;
  const std::vector<engine::Vec2>& hits() const { return hits_; }

  // The cells of the view the darkness covers whole, found for the light as it stands, and
  // whether they still are. The view's other cells of `cellWindow` are lit.
  const std::vector<CellRun>& darkCells();
  bool darkCellsKnown() const { return darkKnown_; }
  const CellWindow& cellWindow() const { return window_; }

  void draw(engine::DrawList& list, const engine::VisitState& state) override;

  // The glow's picture, made when first asked for and then kept by the picture cache: the loading
  // screen asks for it before a map, so that the map's first frame does not make it.
  static engine::Texture* glowPicture();

 private:
  void findDarkRuns();

  engine::Vec2 eye_;
  std::vector<engine::Vec2> hits_;
  engine::Vec2 mapPosition_;
  uint8_t darkness_ = 255;
  CellWindow window_;                     // the view's cells
  std::vector<CellRun> darkRuns_;         // those the light leaves dark
  std::vector<GlowBox> glowBoxes_;        // the fan's points
  GlowScratch glowScratch_;               // kept for the next frame's boxes
  FanWedges fanWedges_;                   // the fan, for the search of the dark cells
  LitFan litFan_;                         // the same, for a fan that does not go once round its eye
  LitFan::Row centres_, facings_;         // its triangles at a row's centres and at their sides facing the eye
  bool darkKnown_ = false;                // whether the dark cells are found for the light as it stands
  bool glowKnown_ = false;                // and the glow's boxes
  engine::RefPtr<engine::Texture> glow_;  // the glow's picture, found by name once
};
