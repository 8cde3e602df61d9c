/*
 * Builds two searched doors whose later steps depend on one shared key. The first opens in two
 * stages and may tell a story before its last frames. The second fights a battle, then either ends
 * at once or goes on to a story and a change on another tile, depending on that key.
 */
#include "scripts/ScriptList.h"
#include "scripts/TempletProtocol.h"

namespace {

using Cond = EventConditionType;

// Templates 124 and 139 in scripts/RedMonkeyFights.cpp set this key through their own constant, so
// the two texts must stay the same.
constexpr const char* kMonkeyBeaten = "dabaihonghou";

}  // namespace

Script ScriptList::getScriptTemplet72(int step, int id) {
  // Both conditions fall back to step 5, so the story is skipped, and the door still finishes, if
  // a script is unfinished or the key is already set.
  auto storyOnce = [] {
    return oneGroup({withFallback(finished({"map1_script_9_93_322_complete", "map1_script_12_93_322_complete"}), 5),
                     withFallback(switchIs(kMonkeyBeaten, false), 5)});
  };
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, oneGroup({button(TriggerButton::Search)})),
                    {{0, actionsOf({{28, "lead"}, {20, ""}})},
                     {1, [] { return chainedFrames(178, 179); }},
                     {2, actionsOf({{21, ""}, {6, "lead"}}), kRestHere, buttonGroup(TriggerButton::Search)},
                     {3, [] { return chainedOwnTileState(0); }},
                     {4, [] { return addEventStory(tipPages({{"script_172_text_1"}})); }, {}, storyOnce},
                     {5, [] { return chainedFrames(549, 550); }, kEndsScript}});
}

Script ScriptList::getScriptTemplet73(int step, int id) {
  auto doorFrames = [] { return addEventReplacImg(MyEventReplaceImg::createWithInit(1799, 1800)); };
  // With the first key clear, the search goes to the tip at step 7 and no battle starts.
  EventConditionGroups trigger =
      oneGroup({button(TriggerButton::Search), withFallback(switchIs("map1_switch_13_85kaimen", true), 7)});
  return buildSteps(
      step, templetHeader(id, kOneShot, kOwnTile, std::move(trigger)),
      {{0, actionsOf({{5, ""}, {6, "lead"}})},
       {1, [] { return addEventBattle(Cond::Chained, 8); }},
       {2, [] { return chainedOwnTileState(0); }},
       {3, doorFrames, kEndsScript, [] { return oneGroup({withFallback(switchIs(kMonkeyBeaten, true), 4)}); }},
       {4, [] { return chainedFrames(1799, 1800); }},
       {5,
        [] { return addEventStory(tipPages(textRun(1239, 1249))); },
        {},
        [] { return oneGroup({switchIs(kMonkeyBeaten, false)}); }},
       {6,
        [] {
          // Tile {4, 92} is where template 126 is placed, not this door's own tile.
          return addEventReplacImg(Cond::Chained, MyEventReplaceImg::createWithInit(Tile{4, 92}, 0, 3));
        },
        kEndsScript},
       {7,
        [] {
          return addEventSpecialTipsBG("script_1070_text_1", 1, 1, "map/event/special_tips_bg/special_tips_bg_men.jpg");
        },
        kTipStep, buttonGroup(TriggerButton::Search)}});
}
