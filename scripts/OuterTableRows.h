#pragma once

#include <array>
#include <span>

#include "engine/base/Geometry.h"
#include "model/Script.h"

// One id of the third table: its template and the values of the template's own arguments; each
// template reads only the members it takes.
struct OuterRow;
using OuterTemplet = Script (*)(int step, int id, const OuterRow& row);

struct OuterRow {
  int id = 0;
  OuterTemplet templet = nullptr;
  std::array<int, 8> n{};
  engine::Vec2 tile{};
  engine::Vec2 secondTile{};  // a plate's door
  const char* text = "";      // map name, board tile, picture or a coffin's first tip
  std::array<const char*, 4> pages{};
  const char* memorandum = "";
  const char* switchKey = "";
};

// The rows of one map's id block, sorted by id.
struct OuterBlock {
  int firstId;
  int lastId;
  std::span<const OuterRow> rows;
};

// The second map's ids, 8000 to 8535.
OuterBlock secondMapOuterRows();

// The third map's ids, 9001 to 9610.
OuterBlock thirdMapOuterRows();
// The fourth map's ids, 10001 to 10353, and the block 11000 to 11019 beside them.
OuterBlock fourthMapOuterRows();
