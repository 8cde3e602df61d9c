/*
 * Starts battles, gives and removes buffs, and runs the cooking menu. A random battle only picks
 * its monster group and then goes through eventGoToBattle like a fixed one. eventCooking opens the
 * menu with one portion; the slider and the buttons change cookingCount, and menuCookingCallBack
 * uses it and ends the step.
 */
#include <algorithm>

#include "common/RandomNumber.h"
#include "common/TextSplit.h"
#include "engine/base/Log.h"
#include "map/MapItems.h"
#include "map/MapSave.h"
#include "map/MapState.h"
#include "map/interpreter/EventHandlers.h"
#include "map/interpreter/MapInterpreter.h"

// Events about the party: battles, buffs, members, cooking.

namespace {

constexpr int kFiveDrugWards[] = {4002, 4003};
constexpr int kDefaultRandomGroup = 401;

StepAnswer eventGoToBattle(MapInterpreter& in, const MyEvent& event) {
  in.state.stepsSinceBattle = 0;
  // Must be a copy, because eventGoToRandomBattle passes a local event that is gone when the
  // battle starts.
  in.state.battleEvent = event;
  in.presenter.monster_animation_2();
  return StepAnswer::Waits;
}

// A random level's tile keeps the monster group it drew first.
StepAnswer eventGoToRandomBattle(MapInterpreter& in, const MyEvent& event) {
  const engine::Vec2 tile = in.state.currentScript.foundAt;
  const std::string key = engine::format("monster_group_%d_%d", static_cast<int>(tile.x), static_cast<int>(tile.y));
  int group = MapSave::fifthMapInt(key);
  if (group == 0) {
    const std::string list = MapSave::fifthMapString("minglei_list");
    const std::vector<std::string> pieces = splitText(list, "_");
    // The draw starts at 1 and so passes over the first piece, which is empty when the list begins
    // with its separator. The test below covers a list with no further pieces.
    const auto index = static_cast<size_t>(randomNumberBetween(1, static_cast<unsigned>(pieces.size())));
    group = index < pieces.size() ? std::atoi(pieces[index].c_str()) : 0;
    MapSave::setFifthMapInt(key, group);
  }
  // The default is not stored. A failed draw leaves 0 under the key, so the next run draws again.
  if (group == 0) group = kDefaultRandomGroup;
  MyEvent battle = event;
  battle.battle = MyEventBattle::create(group, event.param4, -1, -2);
  return eventGoToBattle(in, battle);
}

bool wardedByFiveDrugs(const People& member) {
  for (int ward : kFiveDrugWards) {
    if (MapState::initFiveDrugBuff(member, ward)) return true;
  }
  return false;
}

StepAnswer eventAddBuff(MapInterpreter& in, const MyEvent& event) {
  for (const Buff& buff : event.addBuff.buffs) {
    for (auto& member : in.state.peoples) {
      // The five-drug wards keep out harmful buffs that are no battle buffs.
      if (buff.harmful && !buff.inBattle && wardedByFiveDrugs(*member)) continue;
      in.presenter.showBuffGiving(*member, in.state.addBuff(*member, buff));
    }
  }
  in.presenter.updatePeoplesStateByBuff(true);
  return StepAnswer::Done;
}

StepAnswer eventRmBuff(MapInterpreter& in, const MyEvent& event) {
  for (BuffId id : event.rmBuff.buffIds) {
    for (auto& member : in.state.peoples) in.state.removeBuff(*member, id);
  }
  in.presenter.updatePeoplesShowState(false);
  // The step's end belongs to another event of the same step.
  return StepAnswer::LeftToOthers;
}

constexpr int kRawFood = 5, kWater = 6;

// An id past the end of the item table counts as nothing carried.
int carried(const MapState& state, int id) {
  return id < static_cast<int>(state.props.size()) ? state.props[id].count : 0;
}

StepAnswer eventCooking(MapInterpreter& in, const MyEvent& event) {
  // With at least one of each, the starting count of 1 is always a portion that can be cooked.
  if (carried(in.state, kRawFood) == 0 || carried(in.state, kWater) == 0) {
    MyEventPrompt shortage = MyEventPrompt::creat();
    shortage.secondText = "material_shortage";
    in.presenter.showPromptToast(shortage, event.goOn);
    return StepAnswer::Waits;
  }
  in.state.cookingCount = 1;
  in.presenter.openCooking();
  return StepAnswer::Waits;
}

constexpr EventHandlerEntry kPartyHandlers[] = {
    {EventType::Battle, eventGoToBattle}, {EventType::RandomBattle, eventGoToRandomBattle},
    {EventType::Cooking, eventCooking},   {EventType::AddBuff, eventAddBuff},
    {EventType::RmBuff, eventRmBuff},

};

}  // namespace

std::span<const EventHandlerEntry> partyHandlers() {
  return kPartyHandlers;
}

// Each portion takes one raw food and one water, so the scarcer of the two sets the limit.
int MapInterpreter::cookingMax() const {
  return std::min(carried(state, kRawFood), carried(state, kWater));
}

void MapInterpreter::sliderEvent(int percent) {
  // Maps 0 to 100 percent onto 1 to the maximum, rounding down. With a maximum of 11, 50 percent
  // gives 50 * 10 / 100 + 1 = 6.
  state.cookingCount = percent * (cookingMax() - 1) / 100 + 1;
  presenter.showCookingCount(state.cookingCount, percent);
}

void MapInterpreter::changeCookingCount(int by) {
  const int max = cookingMax();
  const int count = state.cookingCount + by;
  // A step outside the range is ignored, but the display is still refreshed.
  if (count >= 1 && count <= max) state.cookingCount = count;
  // The reverse of sliderEvent: 6 of 11 portions gives 50 percent. A maximum of 1 gives 0, as the
  // division would otherwise be by zero.
  presenter.showCookingCount(state.cookingCount, max > 1 ? (state.cookingCount - 1) * 100 / (max - 1) : 0);
}

void MapInterpreter::menuCookingCallBack(bool cook) {
  if (cook) {
    const int portions = state.cookingCount;
    updatePropNum(kWater, carried(state, kWater) - portions, false);
    updatePropNum(kRawFood, carried(state, kRawFood) - portions, false);
    updatePropNum(kFoodItem, carried(state, kFoodItem) + portions, true);
  }
  presenter.showMapProp();
  // Closing the menu without cooking also goes on to the next step.
  SingleEventFinsh(true, nextStep());
}
