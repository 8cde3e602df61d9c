#pragma once

#include <array>
#include <string>
#include <vector>

#include "map/MapRecords.h"

// Fog quarters of a cell: 1 upper right, 2 upper left, 4 lower right, 8 lower left; each is 0
// (dark) or its own bit, and their sum 15 is a clear cell.
using FogQuarters = std::array<int32_t, 4>;
using FogStates = std::vector<std::vector<FogQuarters>>;

inline constexpr FogQuarters kFogClear{1, 2, 4, 8};

inline int fogNumber(const FogQuarters& q) {
  return q[0] + q[1] + q[2] + q[3];
}

// The rooms of the lead's four neighbours (up, down, left, right); outside the grid counts as
// a wall without room.
std::array<int, 4> fogReferenceRooms(const MapGrid& grid, engine::Vec2 lead);

// The fog a cell should show, with the lead on `lead`. A half-seen cell (collision 2) beside
// revealed floor becomes revealed itself, which is why the grid is not const.
FogQuarters computeFog(MapGrid& grid, int column, int row, engine::Vec2 lead, const std::array<int, 4>& rooms);

// The explored-cell text: one character per cell, the top row first.
size_t exploredIndex(int mapWidth, int mapHeight, int column, int row);
// Marks the cell '1' (growing a short text with '0'); true when it was not marked before.
bool markExplored(std::string& smallMapData, int mapWidth, int mapHeight, int column, int row);
int countExplored(const std::string& smallMapData, int mapWidth, int mapHeight);

// Exploration of maps 1 to 4: the cells that make 100 % and the achievements it counts.
struct ExplorationRule {
  const char* mapName;
  int fullCells;
  int firstPercentAchievement;
  int percentAchievement;
};
const ExplorationRule* explorationRuleFor(const std::string& mapName);
int explorationPercent(const ExplorationRule& rule, int exploredCells);
