#include <array>
#include <string>
#include <vector>

#include "scripts/ScriptListForTQ.h"
#include "scripts/TempletProtocol.h"
#include "scripts/TogglePaths.h"

namespace {

using TQ = ScriptListForTQ;
using Cond = EventConditionType;
using engine::Vec2;

// One tile of the two-by-three board: pressing it toggles it and its neighbours in the block.
struct BoardTile {
  Vec2 tile;
  const char* key;
  Vec2 gate;
  std::vector<int> neighbours;  // board indices, in the order a press toggles them
};

const std::array<BoardTile, 6>& board() {
  static const std::array<BoardTile, 6> tiles{{
      {{64, 76}, "map2_64_76_grid_game_switch", {66, 78}, {1, 5}},
      {{64, 75}, "map2_64_75_grid_game_switch", {69, 75}, {2, 0, 4}},
      {{64, 74}, "map2_64_74_grid_game_switch", {66, 72}, {1, 3}},
      {{63, 74}, "map2_63_74_grid_game_switch", {61, 72}, {2, 4}},
      {{63, 75}, "map2_63_75_grid_game_switch", {59, 75}, {3, 5, 1}},
      {{63, 76}, "map2_63_76_grid_game_switch", {61, 78}, {4, 0}},
  }};
  return tiles;
}

constexpr int kSetBoard = 1;  // the tile the reset leaves set
constexpr int kSection = 5;
constexpr StepFlags kPressEnds{.goOn = false};

TQ::Events frames(Vec2 tile, int first, int last) {
  return TQ::addEventReplacImg(Cond::Chained, MyEventReplaceImg::createWithInit(tile, first, last));
}

TQ::Events gate(Vec2 tile, int state) {
  return TQ::addEventUpdateTilesCanMove(Cond::Chained, tile, state);
}

// Blocks s+1 to s+4 of a section: the key, the tile's frames, the gate and its frames.
void toggleBlocks(std::vector<StepBlock>& blocks, int s, const BoardTile& t, bool set, int clearFirst) {
  const int tileFirst = set ? 6 : clearFirst;
  const int tileLast = set ? 8 : 3;
  blocks.push_back({s + 1, [&t, set] { return set ? TQ::addEventSwitch(t.key) : TQ::addEventRemoveSwitch(t.key); }});
  blocks.push_back({s + 2, [&t, tileFirst, tileLast] { return frames(t.tile, tileFirst, tileLast); }});
  blocks.push_back({s + 3, [&t, set] { return gate(t.gate, set ? 0 : 3); }});
  blocks.push_back(
      {s + 4, [&t, set, clearFirst] { return set ? frames(t.gate, 1799, 1800) : frames(t.gate, clearFirst, 3); }});
}

// A press toggles the tile and its neighbours in the block, in the board's order.
Script press(int step, int id, int index) {
  const BoardTile& pressed = board()[index];
  std::vector<const BoardTile*> toggled{&pressed};
  for (int neighbour : pressed.neighbours) toggled.push_back(&board()[neighbour]);
  std::vector<const char*> keys;
  for (const BoardTile* t : toggled) keys.push_back(t->key);
  TogglePaths paths = togglePaths(keys, kSection, [&](std::vector<StepBlock>& blocks, int s, int j, bool set) {
    toggleBlocks(blocks, s, *toggled[j], set, 0);
  });
  EventConditionGroups trigger = oneGroup({steppedOn(), withFallback(switchIs(pressed.key, false), paths.clearPath)});
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, std::move(trigger)), paths.blocks);
}

}  // namespace

Script ScriptListForTQ::getScriptTemplet8007(int step, int id, int, std::string) {
  return press(step, id, 0);
}

Script ScriptListForTQ::getScriptTemplet8010(int step, int id, int, std::string) {
  return press(step, id, 1);
}

Script ScriptListForTQ::getScriptTemplet8011(int step, int id, int, std::string) {
  return press(step, id, 2);
}

Script ScriptListForTQ::getScriptTemplet8012(int step, int id, int, std::string) {
  return press(step, id, 3);
}

Script ScriptListForTQ::getScriptTemplet8013(int step, int id, int, std::string) {
  return press(step, id, 4);
}

Script ScriptListForTQ::getScriptTemplet8014(int step, int id, int, std::string) {
  return press(step, id, 5);
}

Script ScriptListForTQ::getScriptTemplet8029(int step, int id) {
  // Sets the one tile of the start pattern, then clears the other five in board order, each after
  // a short pause; the clearing frames start at 1 here.
  std::vector<StepBlock> blocks{{0, [] { return TQ::addEventDelay(0.5f); }}};
  toggleBlocks(blocks, 0, board()[kSetBoard], true, 1);
  int s = kSection;
  for (int i = 0; i < static_cast<int>(board().size()); ++i) {
    if (i == kSetBoard) continue;
    blocks.push_back({s, [] { return TQ::addEventDelay(0.2f); }});
    toggleBlocks(blocks, s, board()[i], false, 1);
    s += kSection;
  }
  blocks.back().flags = kPressEnds;
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, oneGroup({steppedOn()})), blocks);
}
