#include "map/DecorationAnimationSets.h"

#include <string_view>

#include "engine/base/Log.h"
#include "map/Cell.h"
#include "scripts/SteppingBoards.h"

namespace {

struct KindFrames {
  const char* animFile;
  FrameRange frames;
};

// The kind's own frames without state; every other kind loops 0..3.
constexpr KindFrames kKindFrames[] = {
    {"donghua/061.csb", {0, 130, true}},
    {"donghua/033.csb", {0, 3, false}},
};

// Kinds whose frames replace the kind's own (and the cell's of (129, 16)) without state.
constexpr KindFrames kKindFramesAfterCell[] = {
    {"donghua/104.csb", {10, 80, true}},
    {"donghua/124.csb", {0, 180, true}},
};

constexpr FrameRange kStill{0, 3, true};
constexpr FrameRange kMechanism{6, 8, true};

// The rule with the null map must stay at index 0, where framesWithoutState picks it out. Each
// later row needs a real map name, because it is compared with a string.
struct CellFrames {
  const char* mapName;  // null: every map
  int column, row;
  FrameRange frames;
  const char* switchKey;  // set to "a" on placement; null: none
};

// Cells that play frames of their own whatever the kind, applied in this order.
constexpr CellFrames kCellFrames[] = {
    {nullptr, 129, 16, kStill, nullptr},
    {"map3", 165, 17, kMechanism, nullptr},
    {"map3", 169, 17, kMechanism, "map3_165_17_switch"},
    {"map3", 174, 13, kMechanism, nullptr},
    {"map3", 174, 12, kMechanism, nullptr},
    {"map3", 174, 11, kMechanism, nullptr},
    {"map3", 174, 9, kMechanism, "map3_174_13_switch"},
    {"map3", 174, 8, kMechanism, "map3_174_12_switch"},
    {"map3", 174, 7, kMechanism, "map3_174_11_switch"},
    {"map3", 169, 3, kMechanism, nullptr},
    {"map3", 166, 3, kMechanism, "map3_169_3_switch"},
    {"map4", 27, 48, kMechanism, nullptr},
    {"map4", 27, 47, kMechanism, nullptr},
    {"map4", 27, 46, kMechanism, nullptr},
    {"map4", 27, 45, kMechanism, nullptr},
    {"map4", 27, 44, kMechanism, nullptr},
    {"map4", 31, 48, kMechanism, nullptr},
    {"map4", 31, 47, kMechanism, nullptr},
    {"map4", 31, 46, kMechanism, nullptr},
    {"map4", 31, 45, kMechanism, nullptr},
    {"map4", 31, 44, kMechanism, nullptr},
    {"map4", 28, 48, kMechanism, nullptr},
    {"map4", 29, 48, kMechanism, nullptr},
    {"map4", 30, 48, kMechanism, nullptr},
    {"map4", 28, 44, kMechanism, nullptr},
    {"map4", 29, 44, kMechanism, nullptr},
    {"map4", 30, 44, kMechanism, nullptr},
    {"map4", 150, 65, kMechanism, "map4_150_65_switch"},
    {"map4", 152, 64, kMechanism, nullptr},
};

struct KindNumber {
  const char* animFile;
  int value;
};

constexpr KindNumber kZOrders[] = {
    {"donghua/031.csb", 4},
    {"donghua/002.csb", 4},
    {"donghua/150.csb", 4},
    {"donghua/030.csb", 106},
};
constexpr int kDefaultZOrder = 3;

constexpr const char* kLayoutAnchorFiles[] = {"donghua/031.csb", "donghua/033.csb", "donghua/006.csb"};
constexpr const char* kCellCentredFiles[] = {"donghua/006.csb", "donghua/005.csb"};

// x and y must be written as whiteSoulCompletionKey rounds them, x cut down and y taken up to a
// whole number, or the entry is not found.
struct WhiteSoul {
  int x, y;
  const char* completionKey;
};

constexpr WhiteSoul kWhiteSouls[] = {
    {1288, 1553, "map1_script_20_23_304_complete"},  {1287, 1357, "map1_script_20_20_305_complete"},
    {1287, 1161, "map1_script_20_17_306_complete"},  {1287, 962, "map1_script_20_14_307_complete"},
    {1685, 1555, "map1_script_26_23_308_complete"},  {1682, 1158, "map1_script_26_17_309_complete"},
    {1486, 1357, "map1_script_23_20_1035_complete"},
};

// UntilHiddenDoorOrBoss shows the figure while both of those switches are unset; UntilFinish looks
// at the finish switch alone.
enum class FigureShown { UntilHiddenDoorOrBoss, UntilFinish };

struct FigureCell {
  int column, row;
  FigureShown shown;
  float rotation;
  bool loopsWhileBossWaits;  // loops its waiting frames while the boss switch is set alone
};

constexpr FigureCell kFigureCells[] = {
    {60, 24, FigureShown::UntilHiddenDoorOrBoss, 180, false},
    {59, 26, FigureShown::UntilFinish, 90, true},
    {73, 18, FigureShown::UntilFinish, 180, false},
};

constexpr FrameRange kCompanionOnce{10000, 10280, false};
constexpr FrameRange kSoldierOnce{9800, 9850, false};
constexpr FrameRange kCompanionWaiting{684, 1028, true};
constexpr FrameRange kSoldierWaiting{98, 385, true};

// The cast cuts fractions off, so (129.9, 16.2) still counts as cell (129, 16).
bool onCell(engine::Vec2 cell, int column, int row) {
  return static_cast<int>(cell.x) == column && static_cast<int>(cell.y) == row;
}

// Taking the array by reference lets N follow the table's length, and the string_view makes the
// comparison one of text, not of pointers.
template <size_t N>
bool listed(const char* const (&files)[N], std::string_view animFile) {
  for (const char* file : files) {
    if (animFile == file) return true;
  }
  return false;
}

}  // namespace

bool operator==(const FrameRange& a, const FrameRange& b) {
  return a.first == b.first && a.last == b.last && a.loop == b.loop;
}

// Each stage overwrites the one before. On map3 at (165, 17), "donghua/104.csb" goes from 0..3 to
// 10..80 and ends on 6..8; at (129, 16) no later rule follows, so it keeps 10..80.
FrameRange framesWithoutState(const std::string& mapName, const std::string& animFile, engine::Vec2 cell) {
  FrameRange frames = kStill;
  for (const KindFrames& kind : kKindFrames) {
    if (animFile == kind.animFile) frames = kind.frames;
  }
  // (129, 16) comes first among the cells and before the kinds that replace it.
  const CellFrames& first = kCellFrames[0];
  if (onCell(cell, first.column, first.row)) frames = first.frames;
  for (const KindFrames& kind : kKindFramesAfterCell) {
    if (animFile == kind.animFile) frames = kind.frames;
  }
  for (const CellFrames& rule : kCellFrames) {
    // The pointer test must come first: it skips the rule already applied above before its null
    // map name can reach the string comparison.
    if (&rule == &first || mapName != rule.mapName) continue;
    if (onCell(cell, rule.column, rule.row)) frames = rule.frames;
  }
  return frames;
}

// A switch may be named after another cell than the one being placed: (169, 17) on map3 yields
// "map3_165_17_switch". Cells that match no rule yield an empty list.
std::vector<std::string> switchesSetOnPlacement(const std::string& mapName, engine::Vec2 cell) {
  std::vector<std::string> switches;
  for (const CellFrames& rule : kCellFrames) {
    if (rule.switchKey && rule.mapName && mapName == rule.mapName && onCell(cell, rule.column, rule.row))
      switches.emplace_back(rule.switchKey);
  }
  // These gates add to the keys found in the table, so a map4 cell can yield keys from both
  // sources.
  if (mapName == "map4") {
    for (engine::Vec2 gate : SteppingBoards::keysSetAtStart()) {
      if (onCell(cell, static_cast<int>(gate.x), static_cast<int>(gate.y)))
        switches.push_back(SteppingBoards::gateKey(gate));
    }
  }
  return switches;
}

int decorationZOrder(const std::string& animFile) {
  for (const KindNumber& kind : kZOrders) {
    if (animFile == kind.animFile) return kind.value;
  }
  return kDefaultZOrder;
}

bool keepsLayoutAnchor(const std::string& animFile) {
  return listed(kLayoutAnchorFiles, animFile);
}

bool isCellCentredFile(const std::string& animFile) {
  return listed(kCellCentredFiles, animFile);
}

// Adding 53 before the division moves the border between cells: x = 12 gives 65 / 66, column 0,
// while x = 13 gives 66 / 66, column 1.
engine::Vec2 cellCentredNameCell(engine::Vec2 position) {
  return engine::Vec2(static_cast<float>(static_cast<int>((position.x + 53) / kCellSize)),
                      static_cast<float>(static_cast<int>((position.y + 53) / kCellSize)));
}

const char* whiteSoulCompletionKey(engine::Vec2 position) {
  const int x = static_cast<int>(position.x);
  // Adding just under 1 before the cut rounds y up yet leaves whole numbers alone: 1552.3 and 1553
  // both become 1553.
  const int y = static_cast<int>(position.y + 0.9999f);
  for (const WhiteSoul& soul : kWhiteSouls) {
    if (soul.x == x && soul.y == y) return soul.completionKey;
  }
  return nullptr;
}

// A figure's cell gives a plan only while its switches allow it. With the boss switch alone set,
// (60, 24) gives none, (59, 26) gives the looping waiting frames at 90 degrees, and (73, 18) gives
// the frames played once.
std::optional<FigurePlan> map2FigurePlan(engine::Vec2 cell, const Map2Switches& switches) {
  for (const FigureCell& figure : kFigureCells) {
    if (!onCell(cell, figure.column, figure.row)) continue;
    const bool shown =
        figure.shown == FigureShown::UntilFinish ? !switches.finish : !switches.hiddenDoor && !switches.boss;
    if (!shown) return std::nullopt;
    // Once the hidden door switch is set too, this figure falls through to the frames played once,
    // and it stays until the finish switch is set.
    if (figure.loopsWhileBossWaits && switches.boss && !switches.hiddenDoor)
      return FigurePlan{figure.rotation, kCompanionWaiting, kSoldierWaiting};
    return FigurePlan{figure.rotation, kCompanionOnce, kSoldierOnce};
  }
  return std::nullopt;
}
