#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "map/MapRecords.h"
#include "model/HandOverLists.h"
#include "model/Prop.h"

// Readers of what the map's stores keep. Stored text is outside data: entries that do not fit the
// grid or the lists are skipped.

// "x,y,value" entries joined by "_": each sets that cell's collision.
void applyTilesCanMove(MapGrid& grid, const std::string& entries);
// Decoration states joined by ",", and rotations joined by ",", one per first-layer decoration.
void applyDecorationStates(std::vector<Decoration>& decorations, const std::string& states,
                           const std::string& rotations);
// The stored "id,count" pairs with what a loot screen moved (each count of `after` less that of
// `before`) added: the loot as it is stored before the step's other changes are.
std::string carriedItemsWithLoot(std::vector<Prop> table, const std::string& stored, const std::vector<Prop>& before,
                                 const std::vector<Prop>& after);
// The stored explored-cell text as the map reads it: any byte other than '0' and '1' is an
// unexplored cell, so marking cells never writes into a character of several bytes.
std::string readExploredText(std::string stored);
// The most money the game keeps.
inline constexpr int kMaxQian = 999999999;
// Money read from a store or after a reward: kept to 0 to kMaxQian.
int boundedQian(long long qian);
// A carried artefact: item id, level and its value at that level.
struct ShenQiEntry {
  int id = 0;
  int level = 0;
  float value = 0;
};
// The level an "SQ_List" text gives artefact `id`: the first piece whose first three characters
// read as the id, the number after its first ","; 0 when none does.
int shenQiLevelInText(const std::string& pairs, int id);
// "column,row" of a cell inside the grid; false when the text is not that.
bool readStoredCell(const std::string& text, const MapGrid& grid, engine::Vec2* cell);
