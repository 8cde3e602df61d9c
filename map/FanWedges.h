#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/Geometry.h"
#include "map/LitFan.h"

// The fan of triangles (eye, hit k, hit k + 1), the last closing on the first, when its hits go
// round the eye once in angle order, as a light pass's hits do. Each direction from the eye then
// lies in one triangle's wedge, and a point is tested against that triangle, and against its
// neighbours where its direction is within a rounding of their wedges: a search among the hits'
// directions instead of a test of every triangle near the point's height. Nearly flat triangles,
// which the plain test says cover points along their line however far, are tested at every point.
// A point is covered exactly when `fanCovers` says so.
class FanWedges {
 public:
  // False, keeping nothing usable, for any other fan.
  bool set(engine::Vec2 eye, const std::vector<engine::Vec2>& hits);
  // Whether points at this height may be covered at all.
  bool reaches(float y) const { return !flat_.empty() || (y >= bottom_ && y <= top_); }
  bool covers(engine::Vec2 p) const {
    if (p.x >= left_ && p.x <= right_ && p.y >= bottom_ && p.y <= top_) return coversInBox(p);
    return !flat_.empty() && flatCovers(p);
  }

 private:
  bool coversInBox(engine::Vec2 p) const;
  bool flatCovers(engine::Vec2 p) const;
  bool wedgeCovers(size_t k, engine::Vec2 p) const {
    return triangleCovers(eye_, hits_[k], hits_[(k + 1) % hits_.size()], p);
  }

  engine::Vec2 eye_;
  std::vector<engine::Vec2> hits_;  // from the first direction after the wrap round the circle
  std::vector<float> directions_;   // each hit's pseudo-angle from the eye, ascending
  std::vector<size_t> flat_;        // the nearly flat triangles
  // For each of the circle's equal arcs, the first hit whose direction lies at its start or after.
  // Their width is a power of two, so that the arc of a direction rounds as the direction does.
  static constexpr int kArcs = 64;
  static constexpr float kArcWidth = 4.0f / kArcs;
  size_t arcFirst_[kArcs + 1] = {};
  float left_ = 0, right_ = -1, bottom_ = 0, top_ = -1;  // the box of the others
};
