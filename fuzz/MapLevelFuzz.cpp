// Level reader: any level files must give a level whose grid, rooms and decorations agree with
// its size, never a crash. The input holds up to five property lists, cut at lines of "----",
// in the order map, scripts, first decorations, second decorations, monster groups.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/io/PropertyList.h"
#include "fuzz/FuzzSupport.h"
#include "map/MapLevel.h"

namespace {

bool inGrid(const MapLevel& level, int column, int row) {
  return row >= 0 && row < level.mapHeight && column >= 0 && column < level.mapWidth;
}

void checkLevel(const MapLevel& level) {
  if (!level.mapTiles.empty() && static_cast<int>(level.mapTiles.size()) != level.mapHeight) __builtin_trap();
  for (const auto& row : level.mapTiles) {
    if (static_cast<int>(row.size()) != level.mapWidth) __builtin_trap();
    for (const MapTile& tile : row) {
      if (tile.room < -1 || tile.room >= kRoomCount) __builtin_trap();
      for (int32_t id : tile.decorationIds) {
        if (id < 0 || id >= static_cast<int>(level.decorations.size())) __builtin_trap();
      }
      for (int32_t id : tile.decoration2Ids) {
        if (id < 0 || id >= static_cast<int>(level.decorations2.size())) __builtin_trap();
      }
    }
  }
  for (const auto& cells : level.roomCells) {
    for (engine::Vec2 cell : cells) {
      if (!inGrid(level, static_cast<int>(cell.x), static_cast<int>(cell.y))) __builtin_trap();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input = fuzz::quietText(data, size);
  engine::Value::Map files[5];
  for (engine::Value::Map& file : files) {
    size_t cut = input.find("\n----\n");
    file = engine::readPropertyList(input.substr(0, cut));
    if (cut == std::string_view::npos) break;
    input.remove_prefix(cut + 6);
  }
  MapLevel level;
  readMapFile(level, files[0], "map1");
  readScriptsFile(level, files[1]);
  readDecorationFile(level, files[2], false);
  readDecorationFile(level, files[3], true);
  readMonsterGroupFile(level, files[4]);
  checkLevel(level);
  return 0;
}
