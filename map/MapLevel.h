#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/io/Value.h"
#include "map/MapRecords.h"

// What a map's level files hold, read into the form the scene keeps.
struct MapLevel {
  int mapWidth = 0;
  int mapHeight = 0;
  bool hasBgImage = false;
  std::string bgFile;
  engine::Vec2 leadInitialPoint;
  MapGrid mapTiles;
  std::array<std::vector<engine::Vec2>, kRoomCount> roomCells;
  std::vector<Decoration> decorations;
  std::vector<Decoration> decorations2;
  std::vector<std::string> monsterGroups;
};

// Reads "map/<name>/<name>.xml", "_scripts.xml", "_mapskin.xml", "_mapskin2.xml" and "_guai.xml"
// through the search paths. A missing file reads as empty; without the map file the grid is empty.
MapLevel loadMapLevel(const std::string& mapName);

// The steps of loadMapLevel, for files already in memory.
void readMapFile(MapLevel& level, const engine::Value::Map& file, const std::string& mapName);
void readScriptsFile(MapLevel& level, const engine::Value::Map& file);
// `compactKey` is "skin" for the first layer and "newskin" for the second.
void readDecorationFile(MapLevel& level, const engine::Value::Map& file, bool secondLayer);
void readMonsterGroupFile(MapLevel& level, const engine::Value::Map& file);

// The level editor's top-left based position turned into the map layer's, and the cell the
// decoration covers when drawn there with the rotation (degrees, clockwise).
engine::Vec2 decorationPosition(float editorX, float editorY, int mapHeight);
engine::Vec2 decorationAnchorCell(engine::Vec2 position, float rotation);

// The width and height a map takes when its level says 0 (0 for maps without one).
int defaultMapWidth(const std::string& mapName);
int defaultMapHeight(const std::string& mapName);

// Levels beyond these are refused as damaged rather than allocated; the largest map has some
// sixty thousand cells.
inline constexpr int kMaxMapSide = 1000;
inline constexpr int kMaxMapCells = 512 * 512;
