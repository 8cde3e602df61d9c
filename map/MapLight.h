#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "map/MapRecords.h"

// A wall edge or a ray, in map coordinates.
struct Line {
  engine::Vec2 start;
  engine::Vec2 end;

  Line() = default;
  Line(engine::Vec2 s, engine::Vec2 e) : start(s), end(e) {}
  bool operator==(const Line&) const = default;
};

// One light source: its reach around the lead (for the lead facing up) and its picture.
struct Lighting {
  std::vector<engine::Vec2> points;
  std::string picture;  // "" is no light
  engine::Vec2 anchor;
  std::vector<engine::Vec2> innerPoints;
  bool needsRebuild = false;

  Lighting() = default;
  Lighting(std::vector<engine::Vec2> points_, std::string picture_, engine::Vec2 anchor_,
           std::vector<engine::Vec2> innerPoints_, bool needsRebuild_)
      : points(std::move(points_)),
        picture(std::move(picture_)),
        anchor(anchor_),
        innerPoints(std::move(innerPoints_)),
        needsRebuild(needsRebuild_) {}
};

inline constexpr int kNoLight = 1;
inline constexpr int kNoTorchLight = 1;
inline constexpr int kTorchLight = 2;
inline const std::string kTorchPicture = "huoba.png";
// The burning torch's additive glow over it.
inline constexpr const char* kTorchGlowPicture = "huoba2.png";
inline const std::string kFlashlightPicture = "guangxian_shoudiantong.png";

// Light source 1 (none) or 2 (the torch), marked to be built at the next pass; null otherwise.
std::unique_ptr<Lighting> makeLighting(int number);

// Inline: the light pass takes it hundreds of times a frame.
inline float getCross(engine::Vec2 a, engine::Vec2 b) {
  return a.x * b.y - a.y * b.x;
}
// Whether the ray (from its start through its end and beyond) meets the segment; then the point
// and the ray parameter.
bool getIntersection(const Line& ray, const Line& segment, engine::Vec2* point, float* t);

// The working lists and the result of one light pass. A pass kept for the next one keeps the
// joined wall edges of the cells under the reach, used again while the same cells block the light
// in a grid of the same size (the lead walks within a cell's width for several frames).
struct LightPass {
  std::vector<engine::Vec2> vertices;
  std::vector<Line> segments;
  std::vector<float> angles;
  std::vector<engine::Vec2> hits;   // map coordinates, in angle order
  std::vector<engine::Vec2> shape;  // the light's reach, map coordinates
  engine::Vec2 eye;

  // What a ray's test needs of a segment that does not depend on the ray's direction, and the
  // directions from the eye it spans (a pseudo-angle from `lowest` over `width`); a segment that
  // passes within a point of the eye, or has no length, is tested by every ray.
  struct Facing {
    engine::Vec2 s, q;
    float sq;
    float lowest, width;
    bool everyRay;
  };
  struct Walls {
    int firstRow = 0, lastRow = -1, firstColumn = 0, lastColumn = -1;
    size_t height = 0, width = 0;
    std::vector<uint8_t> blocking;  // each cell of the rows and columns above, row by row
    std::vector<Line> segments;     // their joined edges and the grid's border
    bool known = false;
  };
  Walls walls;
  std::vector<uint8_t> blocking;
  std::vector<Line> edges;
  std::vector<Facing> facings;
  // The segments each arc of directions from the eye may meet, arc by arc, and where each arc's
  // list starts.
  std::vector<uint16_t> arcStarts, arcFacings, arcNext;
};

// Casts the light of `lighting` from just ahead of the lead against the light-blocking cells
// (collision 1 or 3) under its reach. `mapPosition` is the map layer's position, `leadRotation`
// the lead's in degrees. Fills `pass`; no hits when the source has no reach.
void castLight(const MapGrid& grid, engine::Vec2 mapPosition, float leadRotation, const Lighting& lighting,
               LightPass& pass);

// Whether a point lies in the fan of triangles (eye, hit k, hit k + 1), the last closing on the first.
bool fanCovers(engine::Vec2 eye, const std::vector<engine::Vec2>& hits, engine::Vec2 point);

// Keeps the first of every repeated point.
void initSingleVertexs(std::vector<engine::Vec2>& points);
// Joins edges shared by two blocking cells and edges that continue each other.
void mergeWallSegments(std::vector<Line>& segments);
