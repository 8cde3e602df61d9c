/*
 * Builds the scripts that lead from the ghosts' door to the battle with dravik and the final hall.
 * The scripts share their progress through named switches: one sets a key in a step, and another
 * tests it in its trigger to choose where to start. The altar keys also decide which battle group
 * getdravikid returns, so altars won before the final battle change that battle. Steps are
 * numbered blocks, and a fallback or an answer jumps to a block by its number, so renumbering a
 * block means changing each place that names it.
 */
#include <string>
#include <vector>

#include "engine/store/Store.h"
#include "scripts/ScriptListForTQ.h"
#include "scripts/TempletProtocol.h"

namespace {

using TQ = ScriptListForTQ;
using Cond = EventConditionType;
using Tile = TQ::Tile;

constexpr int kGhostDoorItem = 377;
constexpr const char* kGhostsShownKey = "map4_bagongguihun_switch";
constexpr const char* kLordsSpokeKey = "map4_switch_bagong";
constexpr const char* kFirstAltarKey = "map4_jitan_1_switch";
constexpr const char* kSecondAltarKey = "map4_jitan_2_switch";
constexpr const char* kMetDravikKey = "map4_dravik_1_switch";
constexpr const char* kSealBrokenKey = "map4_moku_switch";
constexpr const char* kDravikDeadKey = "map4_dravik_si_switch";

constexpr const char* kWomanPortrait = "map/event/speak/nvren_touxiang.jpg";
constexpr const char* kDravikPortrait = "map/event/speak/dravik_touxiang.jpg";
constexpr const char* kDravikSprite = "d_sprite_10560_1452";
// The ghosts' picture hangs on this one tile, while ghostTiles lists the eight tiles whose
// passability changes with it.
constexpr Tile kGhostsPicture{129, 16};
constexpr Tile kLordsDoor{132, 19};

// Columns 129 to 132 in rows 16 and 17. getScriptTemplet10010 sets these tiles to 2 when the
// ghosts appear, and getScriptTemplet10040 sets the same list to 0 when they vanish, so both must
// use one list.
const TQ::Tiles& ghostTiles() {
  static const TQ::Tiles tiles{{129, 17}, {129, 16}, {130, 17}, {130, 16}, {131, 17}, {131, 16}, {132, 17}, {132, 16}};
  return tiles;
}

// Nine tiles: one at the entrance in row 22 and four in each of rows 21 and 20. Column 160 is left
// out of those two rows.
const TQ::Tiles& finalHall() {
  static const TQ::Tiles tiles{{160, 22}, {158, 21}, {159, 21}, {161, 21}, {162, 21},
                               {158, 20}, {159, 20}, {161, 20}, {162, 20}};
  return tiles;
}

struct Line {
  const char* text;
  const char* portrait;
};

// All the lines become one chained speak event, shown in the order given, so a whole conversation
// takes a single step number.
TQ::Events speech(std::initializer_list<Line> lines) {
  std::vector<MyEventSpeakItem> items;
  for (const Line& line : lines) items.push_back(MyEventSpeakItem::createWithInit(line.text, line.portrait, false));
  return TQ::addEventSpeak(Cond::Chained, std::move(items));
}

TQ::Events framesOn(Tile tile, int first, int last) {
  return TQ::addEventReplacImg(MyEventReplaceImg::createWithInit(tile, first, last));
}

TQ::Events framesOn(const TQ::Tiles& tiles, int first, int last) {
  return TQ::addEventReplacImg(MyEventReplaceImg::createWithInit(tiles, first, last));
}

TQ::Events oneTip(const char* key) {
  return TQ::addEventSpecialTips(key, 1, 1);
}

// Dravik's end from a won battle on: the seal broken, his death, his last words, the two
// animations on his decoration, the final hall opened and the story. Blocks `first` to `first` + 7.
void dravikFalls(std::vector<StepBlock>& blocks, int first) {
  // The death key is set in the second block, before the words, the animations and the hall. From
  // then on getScriptTemplet10043 goes to its closing step and getScriptTemplet10048 to its later
  // text.
  blocks.push_back({first, [] { return TQ::addEventSwitch(kSealBrokenKey); }});
  blocks.push_back({first + 1, [] { return TQ::addEventSwitch(kDravikDeadKey); }});
  blocks.push_back({first + 2, [] {
                      return speech({{"script_5177_text_1", kDravikPortrait},
                                     {"script_5177_text_2", kDravikPortrait},
                                     {"script_5177_text_8", kDravikPortrait}});
                    }});
  blocks.push_back({first + 3, [] { return TQ::addEventAction(actionList({{10059, kDravikSprite}})); }});
  blocks.push_back({first + 4, [] { return TQ::addEventAction(actionList({{10060, kDravikSprite}})); }});
  blocks.push_back({first + 5, [] { return framesOn(finalHall(), 6, 8); }});
  blocks.push_back({first + 6, [] { return TQ::addEventUpdateTilesCanMove(Cond::Chained, finalHall(), 0); }});
  blocks.push_back({first + 7, [] { return TQ::addEventStory(tipPages(textPagesOf(5188, 1, 10))); }});
}

// The final battle against the group the altars won decide, read as the step is built.
StepBlock finalBattle(int step, int win) {
  // The lambda copies win, the step to go on with after a victory, so finalBattle(2, 3) continues
  // at step 3.
  return {step, [win] { return TQ::addEventBattle(Cond::Chained, TQ::getdravikid(), win, -2, -2); }};
}

}  // namespace

// An altar counts as won only when its key holds exactly the string "a"; any other value counts as
// not won. With neither won the group is 517, with only the second 518, with only the first 519
// and with both 520.
int ScriptListForTQ::getdravikid() {
  const engine::NamedStore store = engine::Store::named();
  const bool first = store.getString(kFirstAltarKey) == "a";
  const bool second = store.getString(kSecondAltarKey) == "a";
  // The test for both has to come first, since either single test below would also match and
  // return 519 or 518.
  if (first && second) return 520;
  if (first) return 519;
  if (second) return 518;
  return 517;
}

// Steps 0 to 6 are the way with the item. The carryingOne fallback leads to step 10, where the
// search button is asked for again before the refusal, and step 11 rests at the start so that the
// door can be tried again.
Script ScriptListForTQ::getScriptTemplet10010(int step, int id) {
  // The ghosts' door opens for item 377, which it takes; without the item the woman refuses.
  return buildSteps(
      step,
      templetHeader(id, kOneShot, kOwnTile, oneGroup({button(TriggerButton::Search), carryingOne(kGhostDoorItem, 10)})),
      {{0,
        [] {
          return speech({{"script_5154_text_1", kWomanPortrait}});
        }},
       {1, [] { return framesOn(kOwnTile, 15, 45); }},
       {2, [] { return chainedOwnTileState(0); }},
       {3, [] { return framesOn(kGhostsPicture, 6, 8); }},
       {4, [] { return addEventSwitch(kGhostsShownKey); }},
       {5, [] { return addEventUpdateTilesCanMove(Cond::Chained, ghostTiles(), 2); }},
       {6,
        [] {
          // The delay and the loss of the item go into one event list and so share the last step.
          // Until that step is reached the item has not been taken.
          Events events = addEventDelay(0.5f);
          events.push_back(addEventLoseItem(kGhostDoorItem, 1));
          return events;
        },
        kEndsScript},
       {10, [] { return addEventDelay(0.5f); }, {}, buttonGroup(TriggerButton::Search)},
       {11,
        [] {
          return speech({{"script_5153_text_1", kWomanPortrait},
                         {"script_5153_text_2", kWomanPortrait},
                         {"script_5153_text_3", kWomanPortrait},
                         {"script_5153_text_4", kWomanPortrait}});
        },
        kRestsAtStart}});
}

// The switch condition has no fallback, so nothing starts until getScriptTemplet10010 has set
// kGhostsShownKey in its step 4. The picture goes back to frames 0 to 3 from the 6 to 8 played
// there, and the tiles are set to 0 before the door's tile is.
Script ScriptListForTQ::getScriptTemplet10040(int step, int id) {
  // The lords' ghosts speak, vanish, and the door beyond them opens.
  return buildSteps(
      step,
      templetHeader(id, kOneShot, kOwnTile, oneGroup({button(TriggerButton::Search), switchIs(kGhostsShownKey, true)})),
      {{0,
        [] {
          return speech({{"script_5170_text_1", "map/event/speak/4_bagong_ostrel.jpg"},
                         {"script_5170_text_2", "map/event/speak/4_bagong_brevan.jpg"},
                         {"script_5170_text_3", "map/event/speak/4_bagong_corwick.jpg"},
                         {"script_5170_text_4", "map/event/speak/4_bagong_dunmar.jpg"},
                         {"script_5170_text_5", "map/event/speak/4_bagong_elwyth.jpg"}});
        }},
       {1, [] { return addEventSwitch(kLordsSpokeKey); }},
       {2, [] { return addEventReplacImg(Cond::Chained, MyEventReplaceImg::createWithInit(kGhostsPicture, 0, 3)); }},
       {3, [] { return addEventUpdateTilesCanMove(Cond::Chained, ghostTiles(), 0); }},
       {4, [] { return addEventSpecialTips(Cond::Chained, "script_3104_text_1", 1, 1); }},
       {5, [] { return addEventUpdateTilesCanMove(Cond::Chained, kLordsDoor, 0); }},
       {6, [] { return addEventReplacImg(Cond::Chained, MyEventReplaceImg::createWithInit(kLordsDoor, 1799, 1800)); }},
       {7, [] { return addEventDelay(0.5f); }, kEndsScript}});
}

Script ScriptListForTQ::getScriptTemplet10041(int step, int id) {
  return buildSteps(
      step, templetHeader(id, kOneShot, kOwnTile, oneGroup({steppedOn()})),
      {{0,
        [] {
          return speech({{"script_5171_text_1", kDravikPortrait}, {"script_5171_text_2", kDravikPortrait}});
        }},
       {1, [] { return addEventDelay(0.5f); }, kEndsScript}});
}

// The tips lambda holds a reference to the parameter, so it may run only before this method
// returns. The tiles and n are copied.
Script ScriptListForTQ::getScriptTemplet10042(int step, int id, std::vector<MyEventSpecialTipsItem> tips, Tile first,
                                              Tile second, int n) {
  // An approach tile: two tip pages, the lead's scripted walk, the tiles beside it changed.
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, oneGroup({steppedOn()})),
                    {{0, [&tips] { return addEventSpecialTips(Cond::Chained, tips); }},
                     {1,
                      [n] {
                        // The walk's action number is 10000 plus n, so n = 41 runs action 10041 on
                        // the lead.
                        return addEventAction(actionList({{10000 + n, "lead"}}));
                      }},
                     {2, [second] { return framesOn(second, 6, 75); }},
                     {3, [first] { return framesOn(first, 6, 75); }},
                     {4, [] { return addEventDelay(0.5f); }, kEndsScript}});
}

// Three ways share one script: steps 0 to 11 for the first meeting, 19 to 29 for a later try, and
// 40 once dravik is dead. Step 1 sets the meeting key before the battle of step 2, which is what
// sends a later visit to 19 even when that battle was not won.
Script ScriptListForTQ::getScriptTemplet10043(int step, int id) {
  // The first meeting speaks before the battle; a lost or fled battle is fought again without
  // the words; once dravik is dead the script only completes.
  std::vector<StepBlock> blocks{
      {0,
       [] {
         return speech({{"script_5175_text_1", kDravikPortrait}, {"script_5175_text_2", kDravikPortrait}});
       }},
      {1, [] { return addEventSwitch(kMetDravikKey); }},
      finalBattle(2, 3),
  };
  // dravikFalls fills eight blocks, here 3 to 10, so the closing delay has to be 11. The second
  // call fills 21 to 28 and is followed by 29. Adding a block to dravikFalls means moving both
  // closing steps.
  dravikFalls(blocks, 3);
  blocks.push_back({11, [] { return addEventDelay(0.1f); }, kEndsScript});
  blocks.push_back({19, [] { return addEventDelay(0.1f); }});
  blocks.push_back(finalBattle(20, 21));
  dravikFalls(blocks, 21);
  blocks.push_back({29, [] { return addEventDelay(0.1f); }, kEndsScript});
  blocks.push_back({40, [] { return addEventDelay(0.5f); }, {.endsScript = true, .goOn = false}});
  // The death check stands before the meeting check. After a victory both keys are set, and in the
  // other order the run would go to 19 and the battle would start again.
  EventConditionGroups trigger = oneGroup({steppedOn(), withFallback(switchIs(kDravikDeadKey, false), 40),
                                           withFallback(switchIs(kMetDravikKey, false), 19)});
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, std::move(trigger)), blocks);
}

// The key is set in step 3, straight after the win and before the pictures and tiles change; from
// then on a search goes to step 70 and there is no second battle. For the win to count in
// getdravikid, the caller must pass one of the two altar keys read there.
Script ScriptListForTQ::getScriptTemplet10047(int step, int id, std::string key, int group, Tile a, Tile b, Tile c) {
  // An altar's guardian: fought by choice; a win sets the altar's key and opens two tiles of the
  // final hall.
  return buildSteps(
      step,
      templetHeader(id, kOneShot, kOwnTile,
                    oneGroup({button(TriggerButton::Search), withFallback(switchIs(key, false), 70)})),
      {{0,
        [] {
          // The first answer goes on to step 1 and the battle. The second goes to step 21, which
          // rests at the start, so the guardian can be searched again later.
          return addEventSelectBox(Cond::Chained, "script_5181_text_1",
                                   answers({{"script_5181_text_2", 1}, {"script_1315_text_1", 21}}));
        }},
       {1, [] { return oneTip("script_5187_text_1"); }},
       {2, [group] { return addEventBattle(Cond::Chained, group, 3, -2, -2); }},
       {3, [&key] { return addEventSwitch(key); }},
       {4, [c] { return addEventReplacImg(Cond::Chained, MyEventReplaceImg::createWithInit(c, 7, 63)); }},
       {5, [] { return addEventDelay(2.5f); }},
       {6, [c] { return addEventReplacImg(Cond::Chained, MyEventReplaceImg::createWithInit(c, 70, 75)); }},
       {7, [] { return oneTip("script_5181_text_3"); }},
       {8, [] { return addEventDelay(0.1f); }},
       {9, [a] { return framesOn(a, 6, 8); }},
       {10, [a] { return addEventUpdateTilesCanMove(Cond::Chained, a, 0); }},
       {11, [b] { return framesOn(b, 6, 8); }},
       {12, [b] { return addEventUpdateTilesCanMove(Cond::Chained, b, 0); }, kEndsScript},
       {21, [] { return addEventDelay(0.5f); }, kRestsAtStart},
       {70, [] { return addEventDelay(0.5f); }, {.goOn = false}, buttonGroup(TriggerButton::Search)}});
}

// The fallback to 70 is taken once the death key is set. Both ways end on a step with goOn off,
// and step 70 needs its own search button because it is entered past the first steps.
Script ScriptListForTQ::getScriptTemplet10048(int step, int id) {
  // The spot by the final hall tells one text while dravik lives and another after.
  return buildSteps(
      step,
      templetHeader(id, kOneShot, kOwnTile,
                    oneGroup({button(TriggerButton::Search), withFallback(switchIs(kDravikDeadKey, false), 70)})),
      {{0, [] { return oneTip("script_5182_text_1"); }},
       {1, [] { return addEventDelay(0.5f); }, {.goOn = false}},
       {70, [] { return oneTip("script_5182_text_2"); }, {.goOn = false}, buttonGroup(TriggerButton::Search)}});
}
