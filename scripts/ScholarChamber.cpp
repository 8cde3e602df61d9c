/*
 * Builds the scripts around a scholar who is spoken to and then either given tokens or fought. The
 * first script waits for four others to finish and changes a tile; the second holds the talk, the
 * choice and both outcomes; the third frees its own tile or shows a tip. In the talk, the peaceful
 * and the won branch both take the tokens and open the same three tiles, but only the won one
 * gives an item.
 */
#include "scripts/ScriptList.h"
#include "scripts/TempletProtocol.h"

namespace {

using SL = ScriptList;
using Cond = EventConditionType;

constexpr const char* kScholar = "map/event/speak/event_speak_xueshi.png";
const ScriptList::Tiles kOpened{{98, 25}, {98, 20}, {98, 12}};
// Item ids; one of each is taken, so a full hand-over adds four events.
constexpr int kTokens[] = {92, 94, 95, 96};
constexpr int kFight = 51;
constexpr int kNotWon = 81;

std::function<SL::Events()> gateFrames(engine::Vec2 tile) {
  return [tile] { return SL::addEventReplacImg(MyEventReplaceImg::createWithInit(tile, 1000, 1003)); };
}

// Appends to the list of the calling step, so the tokens go in that same step and need no step
// numbers of their own. Steps 6 and 53 lie on separate branches, so one run pays once.
void handOverTokens(SL::Events& events) {
  for (int item : kTokens) events.push_back(SL::addEventLoseItem(item, 1));
}

// The given text comes first and script_1294_text_1 follows as the second page on both branches.
std::function<SL::Events()> scholarTips(const char* first) {
  return [first] { return SL::addEventSpecialTips(Cond::Chained, tipPages({{first}, {"script_1294_text_1"}})); };
}

}  // namespace

Script ScriptList::getScriptTemplet121(int step, int id) {
  // All four completion keys stand in one condition, so the order in which those scripts were
  // finished does not matter.
  EventConditionGroups trigger =
      oneGroup({finished({"map1_script_102_20_1005_complete", "map1_script_102_16_1006_complete",
                          "map1_script_95_16_1007_complete", "map1_script_95_20_1008_complete"})});
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, std::move(trigger)),
                    {{0, actionsOf({{10019, "lead"}})},
                     {1, [] { return addEventSpecialTips(Cond::Chained, "script_1195_text_1", 2, 1); }},
                     {2,
                      [] {
                        return addEventUpdateTilesCanMove(Cond::Chained, Tile{98, 20}, 2);
                      }},
                     {3,
                      [] {
                        return addEventAction(Cond::Chained, actionList({{10022, "lead"}}));
                      },
                      kEndsScript}});
}

Script ScriptList::getScriptTemplet122(int step, int id) {
  // No answer or result leads to step 80; it is kept as built.
  EventConditionGroups trigger =
      oneGroup({button(TriggerButton::Talk), finished({"map1_script_102_20_1036_complete"})});
  return buildSteps(
      step, templetHeader(id, kOneShot, kOwnTile, std::move(trigger)),
      {{0, [] { return addEventSpeak("script_1196_text_1", -1, kScholar, false); }},
       {1,
        [] {
          // The answers carry their target steps: 2 starts the peaceful branch, which ends at step
          // 8, and 51 starts the fight. The third carries -1, which is no step of this table.
          return addEventSelectBox(
              Cond::Chained, "script_1197_text_1",
              answers({{"script_1198_text_1", 2}, {"script_1199_text_1", kFight}, {"script_1200_text_1", -1}}), 2);
        }},
       {2, scholarTips("script_1201_text_1")},
       {3, actionsOf({{10019, "lead"}})},
       {4,
        [] {
          return addEventSpeak(Cond::Chained,
                               {MyEventSpeakItem::createWithInit("script_1202_text_1", kScholar, false),
                                MyEventSpeakItem::createWithInit("script_1205_text_1", kScholar, false)});
        }},
       {5,
        [] {
          return addEventAction(Cond::Chained, actionList({{10023, ""}}));
        }},
       {6,
        [] {
          Events events = addEventUpdateTilesCanMove(kOpened, 0);
          handOverTokens(events);
          return events;
        }},
       {7, gateFrames({98, 12})},
       {8, gateFrames({98, 25}), kEndsScript},
       {kFight, [] { return addEventBattle(Cond::Chained, 10, 52, kNotWon, kNotWon); }},
       {52,
        [] {
          return addEventAction(Cond::Chained, actionList({{10023, ""}}));
        }},
       {53,
        [] {
          // The second pair of parentheses calls the returned function at once, because the tokens
          // must be added to a finished list.
          Events events = scholarTips("script_1203_text_1")();
          handOverTokens(events);
          return events;
        }},
       {54, [] { return addEventGetItemsAndPrompt(Cond::Chained, 224); }},
       {55, [] { return addEventDelay(Cond::Chained, 0.01f); }},
       {56, [] { return addEventUpdateTilesCanMove(kOpened, 0); }},
       {57, gateFrames({98, 25})},
       {58, gateFrames({98, 12}), kEndsScript},
       {80,
        [] {
          return addEventAction(Cond::Chained, actionList({{40, "lead"}}));
        }},
       {kNotWon, [] { return addEventSpeak(Cond::Chained, "script_1204_text_1", -1, kScholar, false); }, kTipStep}});
}

Script ScriptList::getScriptTemplet142(int step, int id) {
  // An unfinished key leads to step 1, where the tip waits for the search button; otherwise step 0
  // frees the tile and ends, so the two blocks never run in sequence.
  EventConditionGroups trigger =
      oneGroup({addEventConditionAdjacent(), withFallback(finished({"map1_script_98_20_1037_complete"}), 1)});
  return buildSteps(
      step, templetHeader(id, kOneShot, kOwnTile, std::move(trigger)),
      {{0, [] { return chainedOwnTileState(0); }, kEndsScript},
       {1, [] { return addEventSpecialTipsBG("a37_anmen", 1, 1, "map/event/special_tips_bg/special_tips_bg_men.jpg"); },
        kTipStep, buttonGroup(TriggerButton::Search)}});
}
