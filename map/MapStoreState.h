#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "map/MapRecords.h"
#include "model/Prop.h"

// Readers of what the map's stores keep. Stored text is outside data: entries that do not fit the
// grid or the lists are skipped.

// "x,y,value" entries joined by "_": each sets that cell's collision.
void applyTilesCanMove(MapGrid& grid, const std::string& entries);
// Decoration states joined by ",", and rotations joined by ",", one per first-layer decoration.
void applyDecorationStates(std::vector<Decoration>& decorations, const std::string& states,
                           const std::string& rotations);
// "id,count" pairs joined by "_", each count set on the item of that id.
void applyCarriedItems(std::vector<Prop>& props, const std::string& pairs);
// A carried artefact: item id, level and its value at that level.
struct ShenQiEntry {
  int id = 0;
  int level = 0;
  float value = 0;
};
std::vector<ShenQiEntry> readShenQiList(const std::string& pairs);
// The level an "SQ_List" text gives artefact `id`: the first piece whose first three characters
// read as the id, the number after its first ","; 0 when none does.
int shenQiLevelInText(const std::string& pairs, int id);
// "column,row" of a cell inside the grid; false when the text is not that.
bool readStoredCell(const std::string& text, const MapGrid& grid, engine::Vec2* cell);
