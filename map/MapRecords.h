#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "map/Cell.h"
#include "map/SparseList.h"

// One cell of a map's grid.
// The numbers and flags come first and together: a level of 298 x 200 cells holds 59,600 of these.
struct MapTile {
  int32_t x = 0;
  int32_t y = 0;
  int32_t r = 0;
  int32_t collision = 0;  // 0 walkable; 1 wall; 2 revealed only from a walkable neighbour
  int32_t monsterGroup = -1;
  int32_t t = 0;
  int32_t room = -1;  // 0..199, 100 a doorway
  bool hasSprite = false;
  bool isVisible = false;
  std::string picture;  // sprite-frame name, "" for a cell without picture
  SparseList<std::string> scriptIds;
  SparseList<int32_t> decorationIds;
  SparseList<int32_t> decoration2Ids;
};

// One decoration of a level, first or second layer.
struct Decoration {
  std::string nText;
  std::string animFile;
  std::string picture;
  float width = 0;
  float height = 0;
  std::vector<engine::Vec2> points;
  bool isPlaced = false;
  engine::Vec2 position;
  float rotation = 0;
  bool alwaysShown = false;
  int32_t index = 0;
  int32_t colorR = 0;
  int32_t colorG = 0;
  int32_t colorB = 0;
  std::string state;  // "start_end" of the last frame range played, or ""
};

// A cell with a facing (1 up, 2 right, 3 down, 4 left).
struct DirectAndPoint {
  int32_t x = 0;
  int32_t y = 0;
  int32_t direction = 0;

  constexpr DirectAndPoint() = default;
  constexpr DirectAndPoint(int x_, int y_, int direction_) : x(x_), y(y_), direction(direction_) {}
  bool operator==(const DirectAndPoint&) const = default;
};

// Rows of cells, indexed [row][column]; row 0 is the bottom of the map.
using MapGrid = std::vector<std::vector<MapTile>>;

inline constexpr int kRoomCount = 200;
