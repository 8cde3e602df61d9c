#pragma once

#include <vector>

#include "engine/core/Node.h"

// The darkness over the map with the light's hole: the lit polygon is a fan of triangles around
// the eye, and everything outside it is dark. Without a polygon stencil in the draw list the
// darkness is laid cell by cell: a cell is dark unless its centre lies inside the fan.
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
  bool isLit(engine::Vec2 designPoint) const;
  const std::vector<engine::Vec2>& hits() const { return hits_; }

  void draw(engine::DrawList& list, const engine::VisitState& state) override;

 private:
  void findDarkCells();

  engine::Vec2 eye_;
  std::vector<engine::Vec2> hits_;
  engine::Vec2 mapPosition_;
  uint8_t darkness_ = 255;
  std::vector<engine::Vec2> darkCells_;  // centres of the cells the light leaves dark
  bool darkCellsKnown_ = false;
};
