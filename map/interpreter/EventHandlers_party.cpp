#include "common/RandomNumber.h"
#include "engine/base/Log.h"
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
  in.state.battleEvent = event;
  in.presenter.startScriptedBattle();
  return StepAnswer::Waits;
}

// A random level's tile keeps the monster group it drew first.
StepAnswer eventGoToRandomBattle(MapInterpreter& in, const MyEvent& event) {
  const engine::Vec2 tile = in.state.currentScript.foundAt;
  const std::string key = engine::format("monster_group_%d_%d", static_cast<int>(tile.x), static_cast<int>(tile.y));
  int group = MapSave::fifthMapInt(key);
  if (group == 0) {
    const std::string list = MapSave::fifthMapString("minglei_list");
    std::vector<std::string> pieces;
    for (size_t start = 0;;) {
      const size_t end = list.find('_', start);
      pieces.push_back(list.substr(start, end == std::string::npos ? std::string::npos : end - start));
      if (end == std::string::npos) break;
      start = end + 1;
    }
    const auto index = static_cast<size_t>(randomNumberBetween(1, static_cast<unsigned>(pieces.size())));
    group = index < pieces.size() ? std::atoi(pieces[index].c_str()) : 0;
    MapSave::setFifthMapInt(key, group);
  }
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
  return StepAnswer::LeftToOthers;
}

constexpr EventHandlerEntry kPartyHandlers[] = {
    {EventType::Battle, eventGoToBattle}, {EventType::RandomBattle, eventGoToRandomBattle},
    {EventType::Cooking, endStepNow},     {EventType::AddBuff, eventAddBuff},
    {EventType::RmBuff, eventRmBuff},

};

}  // namespace

std::span<const EventHandlerEntry> partyHandlers() {
  return kPartyHandlers;
}
