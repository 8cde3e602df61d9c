/*
 * Sets up a cooking site and answers searches there afterwards. getScriptTemplet33 uses up the
 * fuel, closes the site's tiles and ends. The other three wait for that completion through the key
 * their caller hands them, and differ in the one event they raise: items, a prompt or the cooking
 * itself.
 */
#include <utility>
#include <vector>

#include "scripts/ScriptList.h"
#include "scripts/TempletProtocol.h"

namespace {

using SL = ScriptList;

constexpr int kFuel = 15;  // used up to set a site up
constexpr int kAgainAndAgain = 999;

// The follow-up scripts answer the search button once their site's set-up has completed.
EventConditionGroups afterSetUp(const std::string& setUpCompletionKey) {
  return oneGroup({button(TriggerButton::Search), finished({setUpCompletionKey})});
}

Script followUp(int step, int id, engine::Vec2 tile, const std::string& setUpCompletionKey,
                std::function<SL::Events()> events) {
  return buildSteps(step, templetHeader(id, kAgainAndAgain, tile, afterSetUp(setUpCompletionKey)),
                    {{0, std::move(events), kEndsScript}});
}

}  // namespace

Script ScriptList::getScriptTemplet33(int step, int id, Tile site) {
  // The object covers two by two tiles from the site tile; the lead must stand beside it.
  EventCondition besideSite = EventCondition::creat();
  // For a site at (10, 10) these are (9, 10), (9, 11), (10, 12), (11, 12), (12, 11), (12, 10),
  // (10, 9) and (11, 9). Corners such as (9, 9) do not count.
  besideSite.conditionType = Cond::OnTiles;
  besideSite.tiles = {site + Tile{-1, 0}, site + Tile{-1, 1}, site + Tile{0, 2},  site + Tile{1, 2},
                      site + Tile{2, 1},  site + Tile{2, 0},  site + Tile{0, -1}, site + Tile{1, -1}};
  // The site is captured by reference, so this must be called before the method returns.
  auto covered = [&] {
    return addEventUpdateTilesCanMove(Cond::Chained,
                                      Tiles{site, site + Tile{1, 0}, site + Tile{0, 1}, site + Tile{1, 1}}, 2);
  };
  // The fuel test comes last and falls back to block 3, so its tip is for a lead who has searched
  // from beside the site. Block 2 ends the script before that tip.
  return buildSteps(
      step,
      templetHeader(id, kOneShot, site,
                    oneGroup({button(TriggerButton::Search), std::move(besideSite), carryingOne(kFuel, 3)})),
      {{0, actionsUsingUp({{23, "lead"}, {22, ""}}, kFuel)},
       {1, [] { return chainedFrames(7, 8); }},
       {2, covered, kEndsScript},
       {3, [] { return promptOf("script_32_text_1"); }, kTipStep, buttonGroup(TriggerButton::Watch)}});
}

Script ScriptList::getScriptTemplet34(int step, int id, Tile site, std::string setUpCompletionKey) {
  return followUp(step, id, site, setUpCompletionKey, [] { return addEventGetItems(kLeftOverItems); });
}

Script ScriptList::getScriptTemplet35(int step, int id, std::string setUpCompletionKey) {
  return followUp(step, id, kOwnTile, setUpCompletionKey, [] { return promptOf("script_33_text_1"); });
}

Script ScriptList::getScriptTemplet37(int step, int id, std::string setUpCompletionKey) {
  return followUp(step, id, kOwnTile, setUpCompletionKey,
                  [] { return addEventInScript(MyEvent::creatWithInit(EventType::Cooking)); });
}
