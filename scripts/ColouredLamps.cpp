/*
 * Runs a puzzle of four lamps, a fire and two doors, with the map's switches as shared state.
 * getScriptTemplet10018 shows the lamps red and sets their red keys; as long as a lamp has no
 * colour key, a search on it only waits and stops. After that each search moves one lamp from red
 * to green to blue and back to red. Four greens light the fire and open the first door. With the
 * fire burning, red at column 128 and blue at column 136 open the second.
 */
#include <array>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "scripts/ScriptListForTQ.h"
#include "scripts/TempletProtocol.h"

namespace {

using TQ = ScriptListForTQ;
using Cond = EventConditionType;

// The index is what getScriptTemplet10019 to 10022 pass to lamp: 0 and 1 are column 128, 2 and 3
// are column 136. Both patterns pick lamps by these indexes, so a new order here would change the
// second door's pattern.
constexpr std::array<TQ::Tile, 4> kLamps{{{128, 39}, {128, 35}, {136, 39}, {136, 35}}};
constexpr TQ::Tile kFire{132, 37};
constexpr TQ::Tile kFirstDoor{126, 37};
constexpr TQ::Tile kSecondDoor{138, 37};
constexpr const char* kFireKey = "map4_switch_132_37_huo";
constexpr const char* kFirstDoorKey = "map4_switch_126_37_men";
constexpr const char* kSecondDoorKey = "map4_switch_138_37_men";
constexpr const char* kDoorOpenTip = "script_3104_text_1";
constexpr StepFlags kStops{.rollBackStep = 0, .goOn = false};

enum class Colour { Red, Green, Blue };

// The colour's number indexes kWords, so the enum and the words must keep the same order. Lamp
// (128, 39) in green gives "map4_switch_128_39_lv".
std::string colourKey(TQ::Tile lamp, Colour colour) {
  static constexpr const char* kWords[] = {"hong", "lv", "lan"};
  return engine::format("map4_switch_%d_%d_%s", static_cast<int>(lamp.x), static_cast<int>(lamp.y),
                        kWords[static_cast<int>(colour)]);
}

TQ::Events framesOn(TQ::Tile tile, int first, int last) {
  return TQ::addEventReplacImg(MyEventReplaceImg::createWithInit(tile, first, last));
}

// The lamp's own colour change, waiting for the search button: blocks s to s + 2.
void colourChange(std::vector<StepBlock>& blocks, int s, int first, int last, std::string reached, std::string left) {
  blocks.push_back({s,
                    [first, last] { return framesOn(kOwnTile, first, last); },
                    {.rollBackStep = 0},
                    buttonGroup(TriggerButton::Search)});
  // The new colour's key is set before the old one is removed, so the lamp is at no point without
  // a colour key. With none set, a search would start at block 0 and change nothing.
  blocks.push_back({s + 1, [reached] { return TQ::addEventSwitch(reached); }});
  blocks.push_back({s + 2, [left] { return TQ::addEventRemoveSwitch(left); }});
}

// Blocks s to s + 3 after the door's own key (and the fire's, for the first door): the tip, the
// door tile made passable, the door's picture.
void doorOpens(std::vector<StepBlock>& blocks, int s, TQ::Tile door) {
  // Three blocks: for s = 17 they are 17, 18 and 19, and the last one stops the steps there.
  blocks.push_back({s, [] { return TQ::addEventSpecialTips(Cond::Chained, kDoorOpenTip, 1, 1); }});
  blocks.push_back({s + 1, [door] { return TQ::addEventUpdateTilesCanMove(Cond::Chained, door, 0); }});
  blocks.push_back(
      {s + 2,
       [door] { return TQ::addEventReplacImg(Cond::Chained, MyEventReplaceImg::createWithInit(door, 1799, 1800)); },
       kStops});
}

// Whichever condition fails, the steps go on at the same block. The returned function keeps its
// own list and copies from it, so it can be called more than once.
std::function<EventConditionGroups()> allHold(std::vector<EventCondition> conditions, int fallback) {
  return [conditions = std::move(conditions), fallback] {
    std::vector<EventCondition> withBack;
    for (const EventCondition& c : conditions) withBack.push_back(withFallback(c, fallback));
    return oneGroup(std::move(withBack));
  };
}

// Columns 128 red and 136 blue, after the fire burns.
std::vector<EventCondition> secondDoorPattern() {
  // From four greens this takes one more search on each lamp of column 136 and two on each of
  // column 128, six in all. The door's own key must still be unset, so making the pattern again
  // later goes on at the fall-back block.
  return {switchIs(colourKey(kLamps[0], Colour::Red), true),
          switchIs(colourKey(kLamps[2], Colour::Blue), true),
          switchIs(colourKey(kLamps[3], Colour::Blue), true),
          switchIs(colourKey(kLamps[1], Colour::Red), true),
          switchIs(kSecondDoorKey, false),
          switchIs(kFireKey, true)};
}

// Blocks `test` to `test` + 4: the second door's test, which goes on at `otherwise` when the
// pattern is not made, then the door's opening.
void secondDoorTest(std::vector<StepBlock>& blocks, int test, int otherwise) {
  blocks.push_back({test, [] { return TQ::addEventDelay(0.01f); }, {}, allHold(secondDoorPattern(), otherwise)});
  blocks.push_back({test + 1, [] { return TQ::addEventSwitch(kSecondDoorKey); }});
  doorOpens(blocks, test + 2, kSecondDoor);
}

// A lamp: each search moves it one colour on. Column 128 completes the second door's pattern by
// turning red, column 136 by turning blue, so that change carries the door's test.
Script lamp(int step, int id, int which) {
  const TQ::Tile tile = kLamps[which];
  const std::string red = colourKey(tile, Colour::Red);
  const std::string green = colourKey(tile, Colour::Green);
  const std::string blue = colourKey(tile, Colour::Blue);
  const bool testsAfterBlue = tile.x == 136;

  std::vector<StepBlock> blocks{{0, [] { return TQ::addEventDelay(0.5f); }, kStops}};
  colourChange(blocks, 10, 11, 13, green, red);
  std::vector<EventCondition> allGreen{switchIs(colourKey(kLamps[0], Colour::Green), true),
                                       switchIs(colourKey(kLamps[2], Colour::Green), true),
                                       switchIs(colourKey(kLamps[3], Colour::Green), true),
                                       switchIs(colourKey(kLamps[1], Colour::Green), true), switchIs(kFireKey, false)};
  // Tested after blocks 11 and 12, so this lamp's own green already counts. If another lamp is not
  // green, or the fire burns already, the steps go on at 21, which waits and stops.
  blocks.push_back({13, [] { return TQ::addEventDelay(0.01f); }, {}, allHold(std::move(allGreen), 21)});
  blocks.push_back({14, [] { return framesOn(kFire, 6, 75); }});
  blocks.push_back({15, [] { return TQ::addEventSwitch(kFireKey); }});
  blocks.push_back({16, [] { return TQ::addEventSwitch(kFirstDoorKey); }});
  doorOpens(blocks, 17, kFirstDoor);
  blocks.push_back({21, [] { return TQ::addEventDelay(0.5f); }, kStops});

  colourChange(blocks, 31, 6, 8, blue, green);
  if (testsAfterBlue) {
    secondDoorTest(blocks, 34, 39);
    blocks.push_back({39, [] { return TQ::addEventDelay(0.5f); }, kStops});
  } else {
    blocks.push_back({34, [] { return TQ::addEventDelay(0.5f); }, {.goOn = false}});
  }

  colourChange(blocks, 41, 0, 3, red, blue);
  if (testsAfterBlue) {
    blocks.push_back({44, [] { return TQ::addEventDelay(0.5f); }, {.goOn = false}});
  } else {
    secondDoorTest(blocks, 44, 54);
    blocks.push_back({54, [] { return TQ::addEventDelay(0.5f); }, kStops});
  }

  // These tests find the lamp's present colour: the key that is set fails its test and leads to
  // the change away from that colour, red to 10, green to 31, blue to 41.
  EventConditionGroups trigger =
      oneGroup({button(TriggerButton::Search), withFallback(switchIs(red, false), 10),
                withFallback(switchIs(green, false), 31), withFallback(switchIs(blue, false), 41)});
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, std::move(trigger)), blocks);
}

}  // namespace

Script ScriptListForTQ::getScriptTemplet10018(int step, int id) {
  // Lights all four lamps red, once.
  std::vector<StepBlock> blocks;
  for (int i = 0; i < 4; ++i) {
    const TQ::Tile tile = kLamps[i];
    blocks.push_back({i, [tile] { return framesOn(tile, 0, 3); }});
  }
  // Blocks 4 to 7 set the keys that the lamps' triggers read, matching the red pictures shown by
  // blocks 0 to 3.
  for (int i = 0; i < 4; ++i) {
    const std::string key = colourKey(kLamps[i], Colour::Red);
    blocks.push_back({4 + i, [key] { return TQ::addEventSwitch(key); }});
  }
  blocks.push_back({8, [] { return TQ::addEventDelay(0.1f); }, kEndsScript});
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, oneGroup({steppedOn()})), blocks);
}

Script ScriptListForTQ::getScriptTemplet10019(int step, int id) {
  return lamp(step, id, 0);
}

Script ScriptListForTQ::getScriptTemplet10020(int step, int id) {
  return lamp(step, id, 1);
}

Script ScriptListForTQ::getScriptTemplet10021(int step, int id) {
  return lamp(step, id, 2);
}

Script ScriptListForTQ::getScriptTemplet10022(int step, int id) {
  return lamp(step, id, 3);
}
