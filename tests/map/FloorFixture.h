#pragma once

#include <vector>

#include "map/MapRecords.h"
#include "model/Prop.h"

namespace map_test {

// A width by height grid whose tiles know their own cells, all of one collision (0: floor).
inline MapGrid floorGrid(int width, int height, int collision = 0) {
  MapGrid grid(static_cast<size_t>(height), std::vector<MapTile>(static_cast<size_t>(width)));
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      MapTile& tile = grid[static_cast<size_t>(row)][static_cast<size_t>(column)];
      tile.x = column;
      tile.y = row;
      tile.collision = collision;
    }
  }
  return grid;
}

// The first `count` rows of an item table, each carried nowhere: only the ids are set.
inline std::vector<Prop> emptyItems(int count) {
  std::vector<Prop> items(static_cast<size_t>(count));
  for (int id = 0; id < count; ++id) items[static_cast<size_t>(id)].id = id;
  return items;
}

}  // namespace map_test
