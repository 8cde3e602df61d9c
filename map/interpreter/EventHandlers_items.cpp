/*
 * Moves items between the pack, the containers and the map's saved data. The loot handlers fill a
 * copy of emptyPropList, in which an item's id is its index, and settle opens the loot screen and
 * leaves the step waiting. Losses are written straight to the pack and saved, without ending the
 * step. eventSetItems stores contents that containerLoot can later read back for the same tile.
 */
#include "catalog/HerbSearchMarks.h"
#include "catalog/PropList.h"
#include "catalog/PropRoll.h"
#include "common/RandomNumber.h"
#include "engine/base/Log.h"
#include "map/MapItems.h"
#include "map/MapSave.h"
#include "map/MapState.h"
#include "map/interpreter/EventHandlers.h"
#include "map/interpreter/MapInterpreter.h"
#include "model/ContainerLoot.h"

// Events that give and take carried items: loot, containers, gifts, tools that wear out.

namespace {

// Item ids are used as indexes, so an id from event data must pass this test first.
bool inTable(const std::vector<Prop>& list, int id) {
  return id >= 0 && id < static_cast<int>(list.size());
}

// Opens the loot screen for a container event once its loot is known.
StepAnswer settle(MapInterpreter& in, engine::Vec2 home, std::vector<Prop> loot, bool goOn) {
  MapState& state = in.state;
  in.presenter.removeContainerGlint(home);
  // The screen outlives the handler, so the go-on flag and a copy of the pack as it was before the
  // loot are kept in the state before it opens.
  state.isEventSettlement = true;
  state.itemEventGoOn = goOn;
  state.eventProps = state.props;
  in.presenter.openSettlement(std::move(loot), true);
  return StepAnswer::Waits;
}

std::vector<Prop> containerLoot(const MapState& state, engine::Vec2 home) {
  std::vector<Prop> loot = state.emptyPropList;
  applyContainerText(loot, MapSave(state.mapName).containerProps(static_cast<int>(home.x), static_cast<int>(home.y)));
  return loot;
}

StepAnswer eventGetItems(MapInterpreter& in, const MyEvent& event) {
  MapState& state = in.state;
  const engine::Vec2 home = in.state.getScriptPointByScriptId(state.currentScript);
  std::vector<Prop> loot = state.emptyPropList;
  // A positive param1 rolls a prop group; otherwise the container shows what is saved for its
  // tile.
  if (event.param1 > 0) {
    rollPropGroup(PropList::getPropByGroupId(event.param1), loot, false);
    if (const HerbSearchMark* mark = findHerbSearchMark(event.param1)) MapSave::setDefaultInt(mark->key, mark->value);
  } else {
    loot = containerLoot(state, home);
  }
  return settle(in, home, std::move(loot), event.goOn);
}

// The random levels' container lists by container kind.
const char* containerList(int kind) {
  switch (kind) {
    case 1:
      return "prop_list_baoxiang";
    case 2:
      return "prop_list_guancai";
    case 3:
      return "prop_list_gongpin";
    case 4:
      return "prop_list_shiti";
    case 7:
      return "prop_list_guanzi";
    case 8:
      return "prop_list_baowu";
    default:
      return nullptr;
  }
}

StepAnswer eventGetRandomItems(MapInterpreter& in, const MyEvent& event) {
  MapState& state = in.state;
  const engine::Vec2 home = in.state.getScriptPointByScriptId(state.currentScript);
  const MapSave save(state.mapName);
  // Saved contents come before a new roll, so a tile that has some shows them again. Both ways
  // pass true to settle instead of the event's own flag.
  if (!save.containerProps(static_cast<int>(home.x), static_cast<int>(home.y)).empty()) {
    return settle(in, home, containerLoot(state, home), true);
  }
  const int kind = event.param2;
  const char* listKey = containerList(kind);
  std::string list = listKey ? MapSave::fifthMapString(listKey) : std::string();
  if (kind == 7 && MapSave::fifthMapInt("get_dunjiaqifu") == 0) {
    const float opened = static_cast<float>(MapSave::fifthMapInt("open_baoxiang_count"));
    // The chance grows with the cube of the openings: 10 give 2.5, cut to 2, so only a draw of 1
    // passes, and 30 give 67. Below 10 the threshold is at most 1, which no draw from 1 upwards
    // can be under.
    const int threshold = static_cast<int>(opened * opened * opened * 0.0025f);
    if (static_cast<int>(randomNumberBetween(1, 100)) < threshold) {
      // Stored as soon as the draw succeeds, so the special list replaces the usual one only once.
      MapSave::setFifthMapInt("get_dunjiaqifu", 1);
      list = "_5040_5040";
    }
  }
  std::vector<Prop> loot = state.emptyPropList;
  rollPropGroup(PropList::getPropByGroupId(pickContainerGroup(list, randomNumberBetween)), loot, false);
  return settle(in, home, std::move(loot), true);
}

StepAnswer eventLoseItems(MapInterpreter& in, const MyEvent& event) {
  MapState& state = in.state;
  for (const Prop& lost : event.props) {
    if (!inTable(state.props, lost.id)) {
      engine::logOnce(engine::LogLevel::Warning, "map_lost_item", "map: item %d is not in the item table", lost.id);
      continue;
    }
    Prop& carried = state.props[lost.id];
    // Nobody carries less than nothing.
    carried.count = std::max(carried.count - lost.count, 0);
    // A stack size of 0 counts as 1, since the remainder below would otherwise divide by zero.
    const int units = carried.stackSize == 0 ? 1 : carried.stackSize;
    const bool tool = lost.id == kBreakingToolItem || lost.id == kDiggingToolItem;
    // A tool's count is its remaining uses, and one tool is used up when a whole number of stacks
    // is left. With a stack size of 10, going from 21 to 20 reports a broken tool, while 25 to 24
    // does not.
    if (tool && carried.count % units == 0) {
      const bool breaking = lost.id == kBreakingToolItem;
      in.presenter.TqHz(-1, engine::Vec2(breaking ? 135.0f : 265.0f, 300));
      in.presenter.playSound(breaking ? 25 : 34);
      in.presenter.showToast(in.presenter.text(breaking ? "heizhezisunhuai" : "tiechansunhuai"), true, 2);
    } else if (!tool && carried.kindLetter == "N") {
      MapSave::setDefaultBool("note_lvdian", true);
    }
  }
  // Saved once, after all the losses, so the stored text matches the pack that showMapProp
  // displays.
  MapSave::setCarriedItems(state.carriedItemsText());
  in.presenter.showMapProp();
  // loseBreakingTool relies on this handler leaving the step open.
  return StepAnswer::LeftToOthers;
}

StepAnswer eventSetItems(MapInterpreter& in, const MyEvent& event) {
  const PropGroup group = PropList::getPropByGroupId(event.param1);
  // Keyed by the event's own tile, not by the tile of the running script, so one script can fill a
  // container elsewhere.
  MapSave(in.state.mapName)
      .setContainerProps(static_cast<int>(event.tile.x), static_cast<int>(event.tile.y), presetContainerText(group));
  return StepAnswer::Done;
}

StepAnswer eventGetItemsAndPrompt(MapInterpreter& in, const MyEvent& event) {
  MapState& state = in.state;
  state.promptProps = state.emptyPropList;
  state.eventProps = state.props;
  in.presenter.pauseSceneTouch();
  for (const PropDrop& drop : PropList::getPropByGroupId(event.getItemsAndPrompt.groupId).drops) {
    // Gifts are not rolled: the drop's maxCount is given in full. If a group lists an item twice,
    // the later count replaces the earlier one instead of adding to it.
    if (inTable(state.promptProps, drop.itemId)) state.promptProps[drop.itemId].count = drop.maxCount;
  }
  // The panel gets only the items with a count, in the order of the item table.
  std::vector<Prop> gifts;
  for (const Prop& gift : state.promptProps) {
    if (gift.count > 0) gifts.push_back(gift);
  }
  in.presenter.showGiftPanel(gifts, event.goOn);
  return StepAnswer::Waits;
}

StepAnswer eventBackpackRebuild(MapInterpreter& in, const MyEvent&) {
  MapState& state = in.state;
  MapSave::setDefaultString("HUANJ_OPEN", "");
  state.isHuanjing = false;
  state.isDarkDebuff = false;
  // The counts put aside replace what is carried now; they are not added to it. The illusion flags
  // are cleared before the items come back.
  for (const PutAsideItem& item : kIllusionPutAside) in.updatePropNum(item.item, MapSave::defaultInt(item.key), true);
  in.presenter.showMapProp();
  in.SingleEventFinsh(true, in.nextStep());
  return StepAnswer::Ended;
}

constexpr EventHandlerEntry kItemHandlers[] = {
    {EventType::GetItems, eventGetItems},
    {EventType::LoseItem, eventLoseItems},
    {EventType::GetItemsAndPrompt, eventGetItemsAndPrompt},
    {EventType::RebuildBackpack, eventBackpackRebuild},
    {EventType::SetItems, eventSetItems},
    {EventType::GetRandomItems, eventGetRandomItems},
};

}  // namespace

std::span<const EventHandlerEntry> itemHandlers() {
  return kItemHandlers;
}
