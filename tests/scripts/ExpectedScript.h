/*
 * Builds expected events, conditions and whole scripts in short form, so that a test can set out a
 * script as a table of numbered steps and compare it with what a template function returns. The
 * small builders return event lists by value, which flagged and with then alter or extend.
 * Expected gathers such lists under their step numbers, and expectWhole asks the template for its
 * header and then for each listed step in turn.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "scripts/ScriptList.h"

// The words a test writes a template's expected script in, as its tables give it.
namespace expected_script {

using SL = ScriptList;
using Cond = EventConditionType;
using engine::Vec2;

inline const char* kSearch = "map/event/event_condition_button_search.png";
inline const char* kBreaking = "map/event/event_condition_button_breaking.png";
inline const char* kWatch = "map/event/event_condition_button_watch.png";
inline const char* kExcavate = "map/event/event_condition_button_excavate.png";
inline const char* kKick = "map/event/event_condition_button_kick.png";

inline EventCondition buttonOf(const char* picture) {
  return SL::addEventConditionAdjacentButton(picture);
}

inline EventCondition carrying(int item, int fallback) {
  Prop prop;
  prop.id = item;
  prop.count = 1;
  EventCondition condition = SL::addEventConditionCarryItem(prop);
  condition.fallbackStep = fallback;
  return condition;
}

inline EventCondition switchCondition(const std::string& key, bool set, int fallback = -1) {
  EventCondition condition = SL::addEventConditionSwitch(key, set);
  condition.fallbackStep = fallback;
  return condition;
}

// Tip pages of the given keys, each with the values 1 and 1.
inline std::vector<MyEvent> tipsOf(std::vector<std::string> keys, Cond condition = Cond::None) {
  std::vector<MyEventSpecialTipsItem> items;
  for (const std::string& key : keys) items.push_back(MyEventSpecialTipsItem::create(key, 1, 1));
  // Any condition other than Chained is dropped here, as the second overload is given none.
  return condition == Cond::Chained ? SL::addEventSpecialTips(Cond::Chained, items) : SL::addEventSpecialTips(items);
}

// flagged writes all four values over the event's own, so a member left unnamed still sets its
// field to the default given here.
struct Flags {
  int rollBack = -2;
  bool ends = false;
  bool commit = false;
  bool goOn = true;
};

// Changes the first event alone and leaves the rest of the list as built. The list must hold at
// least one event, since front needs an element. Groups in own go behind those the event already
// has.
inline std::vector<MyEvent> flagged(std::vector<MyEvent> events, Flags flags, EventConditionGroups own = {}) {
  MyEvent& first = events.front();
  for (EventConditionGroup& group : own) first.conditionGroups.push_back(group);
  first.rollBackStep = flags.rollBack;
  first.endsScript = flags.ends;
  first.commitState = flags.commit;
  first.goOn = flags.goOn;
  return events;
}

inline std::vector<MyEvent> with(std::vector<MyEvent> events, MyEvent single) {
  events.push_back(single);
  return events;
}

inline std::vector<MyEventAction> acts(std::vector<std::pair<int, std::string>> steps) {
  std::vector<MyEventAction> actions;
  for (auto& [id, sprite] : steps) actions.push_back(MyEventAction::creatWithInit(id, false, sprite));
  return actions;
}

inline std::vector<MyEvent> frames(int first, int last) {
  return SL::addEventReplacImg(Cond::Chained, MyEventReplaceImg::createWithInit(first, last));
}

inline std::vector<MyEvent> ownTile(int state) {
  return SL::addEventUpdateTilesCanMove(Cond::Chained, Vec2{-1, -1}, state);
}

inline Flags ends() {
  return {.ends = true};
}

inline Flags tip() {
  return {.rollBack = 0, .goOn = false};
}

// The script a template table describes: its header and its steps by number.
struct Expected {
  int id;
  int repeatLimit;
  Vec2 tile;
  EventConditionGroups trigger;
  std::vector<std::pair<int, std::vector<MyEvent>>> steps;
};

// Step -1 must give the header without steps, and each listed step the same header with just that
// block.
inline void expectWhole(const Expected& e, const std::function<Script(int)>& templet) {
  Script header = SL::createWithInit(e.id, e.repeatLimit, 1, e.tile);
  header.triggerGroups = e.trigger;
  // Counts the blocks and ignores their numbering: steps 0 to 14, 20 to 25 and 50 make 22.
  header.stepCount = static_cast<int>(e.steps.size());
  EXPECT_EQ(templet(-1), header) << e.id;
  for (const auto& [step, events] : e.steps) {
    // A fresh copy for each step, so that blocks of earlier steps don't pile up.
    Script built = header;
    built.steps.push_back(events);
    EXPECT_EQ(templet(step), built) << e.id << " at " << step;
  }
}

}  // namespace expected_script
