/*
 * Turns a map's property lists into one MapLevel: the grid, its rooms and scripts, two decoration
 * layers and the monster groups. The map file has to be read first, because it sets the size and
 * builds the tiles that scripts and decorations are then attached to. Grid and decorations each
 * come in two forms, a compact text or separate dictionary entries, and both forms end in the same
 * structures. Tiles refer to decorations by their index in the layer's list, so those lists must
 * keep their order.
 */
#include "map/MapLevel.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>
#include <unordered_map>

#include "common/MapNames.h"
#include "common/TextSplit.h"
#include "engine/base/Log.h"
#include "engine/io/PropertyList.h"
#include "map/MapText.h"

namespace {

using engine::Value;

struct MapSize {
  const char* name;
  int width;
  int height;
};

constexpr MapSize kDefaultSizes[] = {
    {"map1", 120, 99}, {"map2", 180, 99}, {"map3", 310, 99}, {"map4", 180, 99}, {"map5", 298, 200},
};

// Level dictionaries hold tens of thousands of per-cell keys; an index keeps the lookups flat.
class KeyIndex {
 public:
  // The index holds views of the keys and pointers to the values, so the dictionary must outlive
  // it and stay unchanged meanwhile.
  explicit KeyIndex(const Value::Map& dict) {
    index_.reserve(dict.size());
    for (const auto& [key, value] : dict) index_.emplace(key, &value);
  }
  const Value* find(std::string_view key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : it->second;
  }
  // The entry "<column>_<row>_<suffix>" of one cell. A full-size level asks for hundreds of
  // thousands of them, so the key is put together in place rather than formatted.
  const Value* findCell(int column, int row, std::string_view suffix) const {
    // An int takes at most 11 characters, so 12 are enough for each number and at least 24 remain
    // for the suffix. Cell 12,7 with suffix "p" becomes "12_7_p".
    char key[48];
    char* end = std::to_chars(key, key + 12, column).ptr;
    *end++ = '_';
    end = std::to_chars(end, end + 12, row).ptr;
    *end++ = '_';
    if (suffix.size() > static_cast<size_t>(key + sizeof key - end)) return nullptr;
    end = std::copy(suffix.begin(), suffix.end(), end);
    return find(std::string_view(key, static_cast<size_t>(end - key)));
  }

 private:
  std::unordered_map<std::string_view, const Value*> index_;
};

void appendScriptIds(MapTile& tile, const std::string& value) {
  if (value.find(',') != std::string::npos) {
    splitText(value, ",", tile.scriptIds.edit());
  } else {
    tile.scriptIds.push_back(value);
  }
}

// Finds the entry by the tile's own x and y, so buildRows must have numbered the tiles before.
void appendCellScripts(MapTile& tile, const KeyIndex& keys) {
  if (const Value* ids = keys.findCell(tile.x, tile.y, "s")) appendScriptIds(tile, ids->asString());
}

bool validRoom(int room) {
  return room >= 0 && room < kRoomCount;
}

// Keeps the tile's room and the room's cell list in step. A room out of range changes neither, and
// a second call for the same cell would not take it off the earlier list.
void putInRoom(MapLevel& level, MapTile& tile, int room) {
  if (!validRoom(room)) {
    engine::logOnce(engine::LogLevel::Warning, "map_room_range", "map: room %d of cell %d,%d is outside 0..199", room,
                    tile.x, tile.y);
    return;
  }
  tile.room = room;
  level.roomCells[room].push_back(engine::Vec2(static_cast<float>(tile.x), static_cast<float>(tile.y)));
}

// The sides are checked before they are multiplied, so the product is at most 1,000,000 and cannot
// overflow. A size of 600 x 500 passes the side limit but fails the cell limit of 262,144. Width
// and height are filled in even when the result is false, and the caller's error message uses
// them.
bool readSize(const Value::Map& dict, int& width, int& height) {
  width = dict.at("MAPwidth").asInt();
  height = dict.at("MAPheight").asInt();
  return width >= 0 && height >= 0 && width <= kMaxMapSide && height <= kMaxMapSide && width * height <= kMaxMapCells;
}

engine::Vec2 readCell(const std::string& text) {
  std::vector<std::string> parts = splitText(text, ",");
  if (parts.size() < 2) return {};
  return engine::Vec2(static_cast<float>(textToInt(parts[0])), static_cast<float>(textToInt(parts[1])));
}

// Replaces all tiles. The collision given here is what a cell keeps when the level says nothing
// about it: 1 in the per-cell form, 0 in the compact one.
void buildRows(MapLevel& level, int collision) {
  level.mapTiles.assign(level.mapHeight, {});
  for (int row = 0; row < level.mapHeight; ++row) {
    auto& cells = level.mapTiles[row];
    cells.resize(level.mapWidth);
    for (int column = 0; column < level.mapWidth; ++column) {
      cells[column].x = column;
      cells[column].y = row;
      cells[column].collision = collision;
    }
  }
}

void readPerCellGrid(MapLevel& level, const KeyIndex& keys) {
  buildRows(level, 1);
  for (auto& cells : level.mapTiles) {
    for (MapTile& tile : cells) {
      auto valueOf = [&](const char* suffix) { return keys.findCell(tile.x, tile.y, suffix); };
      if (const Value* v = valueOf("p")) tile.picture = v->asString() + ".png";
      if (const Value* v = valueOf("r")) tile.r = v->asInt();
      if (const Value* v = valueOf("c")) tile.collision = v->asInt();
      if (const Value* v = valueOf("i")) tile.monsterGroup = v->asInt(-1);
      if (const Value* v = valueOf("t")) tile.t = v->asInt();
      appendCellScripts(tile, keys);
      if (const Value* v = valueOf("m")) putInRoom(level, tile, v->asInt(-1));
    }
  }
}

// One "column_row$picture$r$collision$group$t$room" record; a field counts only when the
// separator after it is there, and the record's place and room only when all seven are.
void applyCompactRecord(MapLevel& level, std::string_view record) {
  // The first underscore ends the column, and the row is then the first "$" field. "12_7$wall$0"
  // splits into three fields, enough to set the picture of column 12, row 7 to wall.png but not to
  // set r.
  size_t bar = record.find('_');
  if (bar == std::string_view::npos) return;
  int column = textToInt(record.substr(0, bar));
  std::vector<std::string> fields = splitText(record.substr(bar + 1), "$");
  if (fields.size() < 2) return;
  int row = textToInt(fields[0]);
  if (row < 0 || row >= level.mapHeight || column < 0 || column >= level.mapWidth) {
    engine::logOnce(engine::LogLevel::Warning, "map_compact_range",
                    "map: cell %d,%d of the level lies outside the grid", column, row);
    return;
  }
  MapTile& tile = level.mapTiles[row][column];
  if (fields.size() > 2) tile.picture = fields[1] + ".png";
  if (fields.size() > 3) tile.r = textToInt(fields[2]);
  if (fields.size() > 4) tile.collision = textToInt(fields[3]);
  if (fields.size() > 5) tile.monsterGroup = textToInt(fields[4]);
  if (fields.size() < 7) return;
  tile.x = column;
  tile.y = row;
  int room = textToInt(fields[6]);
  // A room of 0 means no room in this form, whereas the per-cell form files the cell under room 0.
  if (room > 0) putInRoom(level, tile, room);
}

void readCompactGrid(MapLevel& level, const std::string& cells, const KeyIndex& keys) {
  buildRows(level, 0);
  for (auto& row : level.mapTiles) {
    for (MapTile& tile : row) appendCellScripts(tile, keys);
  }
  size_t start = 0;
  // Stepping past the end finishes the loop: in "a#b" the starts are 0, 2 and 4, and 4 exceeds the
  // length of 3. Two separators in a row leave an empty record, which is skipped.
  while (start <= cells.size()) {
    size_t end = cells.find('#', start);
    if (end == std::string::npos) end = cells.size();
    if (end > start) applyCompactRecord(level, std::string_view(cells).substr(start, end - start));
    start = end + 1;
  }
}

void readLevelDictionary(MapLevel& level, const Value::Map& dict, const std::string& mapName) {
  int width = 0, height = 0;
  // Returns before the level is touched, so an unusable size leaves the grid as it was.
  if (!readSize(dict, width, height)) {
    engine::log(engine::LogLevel::Error, "map: level size %d x %d of %s is not usable", width, height, mapName.c_str());
    return;
  }
  // Each side falls back on its own. For a map without a default the side stays 0 and the grid has
  // no cells.
  level.mapWidth = width != 0 ? width : defaultMapWidth(mapName);
  level.mapHeight = height != 0 ? height : defaultMapHeight(mapName);
  if (const Value* bg = dict.find("bg")) {
    level.bgFile = bg->asString();
    level.hasBgImage = true;
  }
  if (const Value* start = dict.find("lead_initial_p"); start && !start->asString().empty()) {
    level.leadInitialPoint = readCell(start->asString());
  }
  // Needed for the compact form too, since its script ids are still separate per-cell keys.
  KeyIndex keys(dict);
  if (const Value* cells = dict.find("MAP")) {
    readCompactGrid(level, cells->asString(), keys);
  } else {
    readPerCellGrid(level, keys);
  }
}

// Missing parts count as 0, so "255,128" gives a tint without blue.
int colourPart(const std::vector<std::string>& parts, size_t i) {
  return i < parts.size() ? textToInt(parts[i]) : 0;
}

void setTint(Decoration& d, const std::string& rgb) {
  std::vector<std::string> parts = splitText(rgb, ",");
  d.colorR = colourPart(parts, 0);
  d.colorG = colourPart(parts, 1);
  d.colorB = colourPart(parts, 2);
}

// Anchors the decoration on its cell and appends it to its layer.
void addDecoration(MapLevel& level, Decoration d, bool secondLayer) {
  std::vector<Decoration>& list = secondLayer ? level.decorations2 : level.decorations;
  engine::Vec2 cell = decorationAnchorCell(d.position, d.rotation);
  int column = static_cast<int>(cell.x), row = static_cast<int>(cell.y);
  // The tile stores the index the decoration is about to get, so this must run before the
  // push_back below. A decoration off the grid still joins the list, but no tile refers to it.
  if (row >= 0 && row < level.mapHeight && column >= 0 && column < level.mapWidth) {
    MapTile& tile = level.mapTiles[row][column];
    (secondLayer ? tile.decoration2Ids : tile.decorationIds).push_back(static_cast<int32_t>(list.size()));
  } else {
    engine::logOnce(engine::LogLevel::Warning, "map_decoration_range",
                    "map: a decoration anchored on %d,%d lies outside the grid", column, row);
  }
  list.push_back(std::move(d));
}

// Compact records write "0" for a text field that is not set; the rest of the code expects an
// empty string.
std::string noneIfZero(const std::string& field) {
  return field == "0" ? std::string() : field;
}

void readCompactDecorations(MapLevel& level, const std::string& records, bool secondLayer) {
  for (const std::string& record : splitText(records, "#")) {
    std::vector<std::string> f = splitText(record, "$");
    // All nine fields are needed; a shorter record is dropped without a message.
    if (f.size() < 9) continue;
    Decoration d;
    d.position = decorationPosition(textToFloat(f[0]), textToFloat(f[1]), level.mapHeight);
    if (!secondLayer && !noneIfZero(f[2]).empty()) setTint(d, f[2]);
    d.animFile = noneIfZero(f[3]);
    d.rotation = textToFloat(f[4]);
    d.picture = noneIfZero(f[5]);
    d.width = textToFloat(f[6]);
    d.height = textToFloat(f[7]);
    // The last field has two uses: 1 marks the decoration as always shown on either layer, and the
    // second layer also keeps the number as its index. A 1 there therefore sets both.
    int last = textToInt(f[8]);
    d.alwaysShown = last == 1;
    if (secondLayer) d.index = last;
    addDecoration(level, std::move(d), secondLayer);
  }
}

void readDictionaryDecorations(MapLevel& level, const Value::Map& file, bool secondLayer) {
  for (const auto& [key, entry] : file) {
    const Value::Map& dict = entry.asMap();
    if (!dict.contains("x") || !dict.contains("y") || !dict.contains("p") || !dict.contains("w") ||
        !dict.contains("h")) {
      engine::logOnce(engine::LogLevel::Warning, "map_decoration_keys", "map: decoration %s lacks a required key",
                      key.c_str());
      continue;
    }
    Decoration d;
    d.position = decorationPosition(dict.at("x").asFloat(), dict.at("y").asFloat(), level.mapHeight);
    // The same key means different things by layer: a text on the second, a tint on the first.
    if (const Value* n = dict.find("n")) {
      if (secondLayer) {
        d.nText = n->asString();
      } else {
        setTint(d, n->asString());
      }
    }
    d.animFile = dict.at("t").asString();
    d.rotation = dict.at("r").asFloat();
    d.alwaysShown = dict.at("d").asInt() == 1;
    d.picture = dict.at("p").asString();
    d.width = dict.at("w").asFloat();
    d.height = dict.at("h").asFloat();
    addDecoration(level, std::move(d), secondLayer);
  }
}

}  // namespace

int defaultMapWidth(const std::string& mapName) {
  for (const MapSize& s : kDefaultSizes) {
    if (mapName == s.name) return s.width;
  }
  return 0;
}

int defaultMapHeight(const std::string& mapName) {
  for (const MapSize& s : kDefaultSizes) {
    if (mapName == s.name) return s.height;
  }
  return 0;
}

// Turns the y axis over, since the editor counts down from the top and the map layer up from the
// bottom. An editor x of 99 becomes 66, and a larger editor y gives a smaller result.
engine::Vec2 decorationPosition(float editorX, float editorY, int mapHeight) {
  return engine::Vec2(editorX - 33, static_cast<float>(mapHeight) * kCellSize - editorY - 33);
}

engine::Vec2 decorationAnchorCell(engine::Vec2 position, float rotation) {
  // Turns the offset from the position to the decoration's middle along with the rotation; 46.66
  // is about the diagonal of a 33 by 33 square. Rotation 0 gives an angle of 315 degrees and adds
  // about 33 to x and y, which undoes the 33 taken off x in decorationPosition. Rotation 90 adds
  // 33 to x and takes 33 from y.
  const double angle = (360.0 - (rotation + 45.0)) * 0.017453292;
  const double lift = 46.66;
  double qx = position.x - lift * std::sin(angle);
  double qy = position.y + lift * std::cos(angle);
  // A damaged file's position may be no number or beyond any grid: it anchors on no cell.
  const double limit = static_cast<double>(kCellPixels) * kMaxMapSide;
  // Written as a negated "less than" so that a position that is no number also ends here, as every
  // comparison with it is false. It also keeps the casts below within the range of int. The -1
  // then fails the grid check in addDecoration.
  if (!(std::fabs(qx) < limit && std::fabs(qy) < limit)) return engine::Vec2(-1, -1);
  // The cast and the division both cut toward zero, so a point slightly left of or below the grid
  // still lands on column or row 0.
  return engine::Vec2(static_cast<float>(static_cast<int>(qx + 20) / kCellPixels),
                      static_cast<float>(static_cast<int>(qy + 20) / kCellPixels));
}

void readMapFile(MapLevel& level, const engine::Value::Map& file, const std::string& mapName) {
  for (const auto& [key, entry] : file) readLevelDictionary(level, entry.asMap(), mapName);
}

// Goes over the tiles that readMapFile built, so without them no script is attached. A differing
// size is only logged: the keys name column and row, and cells present in the grid still get their
// ids.
void readScriptsFile(MapLevel& level, const engine::Value::Map& file) {
  for (const auto& [key, entry] : file) {
    const Value::Map& dict = entry.asMap();
    int width = 0, height = 0;
    // A size of 0 says nothing, and a size other than the grid's cannot be laid over it.
    if (readSize(dict, width, height) && (width != 0 || height != 0) &&
        (width != level.mapWidth || height != level.mapHeight)) {
      engine::log(engine::LogLevel::Warning, "map: scripts file size %d x %d differs from the map's %d x %d", width,
                  height, level.mapWidth, level.mapHeight);
    }
    // Read after the map file, so a start cell given here replaces the one from there.
    if (const Value* start = dict.find("lead_initial_p"); start && !start->asString().empty()) {
      level.leadInitialPoint = readCell(start->asString());
    }
    KeyIndex keys(dict);
    for (auto& row : level.mapTiles) {
      for (MapTile& tile : row) appendCellScripts(tile, keys);
    }
  }
}

void readDecorationFile(MapLevel& level, const engine::Value::Map& file, bool secondLayer) {
  // The presence of the compact key alone decides the form; when it is there, the file's other
  // entries are ignored.
  if (const Value* compact = file.find(secondLayer ? "newskin" : "skin")) {
    readCompactDecorations(level, compact->asString(), secondLayer);
  } else {
    readDictionaryDecorations(level, file, secondLayer);
  }
}

void readMonsterGroupFile(MapLevel& level, const engine::Value::Map& file) {
  for (const auto& [key, entry] : file) {
    const Value::Map& dict = entry.asMap();
    // Numbers must run on from ID_0 without a gap: if ID_2 is missing, ID_3 is not read. Groups of
    // a further dictionary follow those of the one before.
    for (int i = 0;; ++i) {
      const Value* group = dict.find(engine::format("ID_%d", i));
      if (!group) break;
      level.monsterGroups.push_back(group->asString());
    }
  }
}

MapLevel loadMapLevel(const std::string& mapName) {
  MapLevel level;
  const std::string base = mapLevelBase(mapName);
  readMapFile(level, engine::readPropertyListFile(base + ".xml"), mapName);
  readScriptsFile(level, engine::readPropertyListFile(base + "_scripts.xml"));
  readDecorationFile(level, engine::readPropertyListFile(base + "_mapskin.xml"), false);
  readDecorationFile(level, engine::readPropertyListFile(base + "_mapskin2.xml"), true);
  readMonsterGroupFile(level, engine::readPropertyListFile(base + "_guai.xml"));
  return level;
}
