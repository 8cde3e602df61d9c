/*
 * Answers the lead at spots with something to read, dig up or pick up. The scripts for reading go
 * through inspectTip, differ in their pages and background, and can be read repeatedly. Digging
 * and the note are one-shot: each plays its action first, then changes the tile's picture.
 */
#include <utility>

#include "scripts/ScriptList.h"
#include "scripts/TempletProtocol.h"

namespace {

constexpr int kDiggingTool = 18;
constexpr int kReadAgainAndAgain = 999;

// Each watch shows the pages again and completes the script, which stays available.
Script inspectTip(int step, int id, std::function<ScriptList::Events()> pages) {
  return buildSteps(step, templetHeader(id, kReadAgainAndAgain, kOwnTile, oneGroup({button(TriggerButton::Watch)})),
                    {{0, std::move(pages), kEndsScript}});
}

Script tipOverBackground(int step, int id, const std::vector<std::string>& textKeys, const std::string& background) {
  // Both arguments are captured by reference, and background may be a temporary made from a
  // literal, as in getScriptTemplet89. The pages must therefore be built before this function
  // returns.
  return inspectTip(step, id, [&] { return ScriptList::addEventSpecialTipsBG(tipPages(textKeys), background); });
}

}  // namespace

Script ScriptList::getScriptTemplet38(int step, int id) {
  auto groundUnderLead = [] {
    MyEventReplaceImg change = MyEventReplaceImg::createWithInit(Tile{-100, -100}, 6, 8);
    change.tileSprite = true;
    return addEventReplacImg(Cond::Chained, change);
  };
  // Without the tool the trigger falls back to block 5, which shows a tip and uses nothing up.
  // With it, block 0 uses the tool up, 1 to 3 change the pictures and make the tile passable, and
  // 4 ends the script; its goOn = false keeps the steps from running into the tip.
  return buildSteps(
      step,
      templetHeader(id, kOneShot, kOwnTile, oneGroup({button(TriggerButton::Excavate), carryingOne(kDiggingTool, 5)})),
      {{0, actionsUsingUp({{24, ""}, {26, "lead_point"}, {25, "lead"}}, kDiggingTool)},
       {1, [] { return chainedFrames(8000, 8000); }},
       {2, groundUnderLead},
       {3, [] { return chainedOwnTileState(0); }},
       {4,
        [] { return addEventInScript(MyEvent::creatWithInit(Cond::Chained, EventType::PeopleMove)); },
        {.rollBackStep = -1, .endsScript = true, .goOn = false}},
       {5, [] { return addEventSpecialTips("script_30_text_1", 1, 1); }, kTipStep,
        buttonGroup(TriggerButton::Excavate)}});
}

Script ScriptList::getScriptTemplet89(int step, int id, std::vector<std::string> textKeys) {
  return tipOverBackground(step, id, textKeys, "map/event/special_tips_bg/special_tips_bg_di.jpg");
}

Script ScriptList::getScriptTemplet106(int step, int id, std::vector<std::string> textKeys) {
  return tipOverBackground(step, id, textKeys, "map/event/special_tips_bg/special_tips_bg_ding.jpg");
}

Script ScriptList::getScriptTemplet110(int step, int id, std::vector<std::string> textKeys, std::string background) {
  return tipOverBackground(step, id, textKeys, background);
}

Script ScriptList::getScriptTemplet160(int step, int id, std::vector<std::string> textKeys) {
  return inspectTip(step, id, [&] { return addEventSpecialTips(tipPages(textKeys)); });
}

Script ScriptList::getScriptTemplet135(int step, int id, std::vector<std::string> textKeys, int noteItem) {
  // The item's event is added to those of the pages, so both belong to block 2: the note is given
  // along with its text, after the action in block 1.
  auto readNote = [&] {
    Events events = addEventSpecialTipsBG(Cond::Chained, tipPages(textKeys),
                                          "map/event/special_tips_bg/special_tips_bg_zitiao.jpg");
    events.push_back(addEventLoseItem(noteItem, -1));  // a negative count gives the note
    return events;
  };
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, oneGroup({addEventConditionStepOn()})),
                    {{0, [] { return addEventDelay(0.4f); }},
                     {1,
                      [] {
                        return addEventAction(Cond::Chained, actionList({{42, "lead"}}));
                      }},
                     {2, readNote},
                     {3, [] { return chainedFrames(7, 8); }, kEndsScript}});
}
