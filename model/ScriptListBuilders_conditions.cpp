/*
 * Builds the trigger conditions that the script tables attach to events and scripts. Each builder
 * takes a blank condition of its type from ofType and, where the type needs data, fills the
 * matching fields. Grouped fields receive one group with one entry, the simplest form of the
 * any-group, all-entries rule that testCondition applies.
 */
#include <utility>

#include "model/ScriptListBuilders.h"

namespace {

// Starting from creat() leaves the fields a builder does not set at their defaults.
EventCondition ofType(EventConditionType type) {
  EventCondition condition = EventCondition::creat();
  condition.conditionType = type;
  return condition;
}

}  // namespace

EventConditionGroup ScriptListBuilders::addEventConditionInVector(EventCondition condition) {
  EventConditionGroup group;
  group.push_back(std::move(condition));
  return group;
}

EventCondition ScriptListBuilders::addEventConditionAdjacent() {
  return ofType(Cond::Adjacent);
}

EventCondition ScriptListBuilders::addEventConditionStepOn() {
  return ofType(Cond::StepOn);
}

EventCondition ScriptListBuilders::addEventConditionCarryItem(Prop item, bool atLeast) {
  EventCondition condition = ofType(Cond::CarryItem);
  // The sign carries the choice to the carry test: a count of 3 with atLeast false becomes -3 and
  // holds while fewer than three are carried. The item is a by-value copy, so the caller's Prop
  // keeps its count.
  if (!atLeast) item.count = -item.count;
  condition.propGroups.push_back({std::move(item)});
  return condition;
}

EventCondition ScriptListBuilders::addEventConditionCarryItem(Prop item) {
  return addEventConditionCarryItem(std::move(item), true);
}

EventCondition ScriptListBuilders::addEventConditionPerson(PeopleName people) {
  EventCondition condition = ofType(Cond::Person);
  condition.peopleGroups.push_back({people});
  return condition;
}

EventCondition ScriptListBuilders::addEventConditionAdjacentButton(std::string picture) {
  EventCondition condition = ofType(Cond::AdjacentButton);
  condition.buttonImage = std::move(picture);
  return condition;
}

EventCondition ScriptListBuilders::addEventConditionOtherEventNotFinished(std::string scriptKey) {
  EventCondition condition = ofType(Cond::OtherEventNotFinished);
  condition.unfinishedGroups.push_back({std::move(scriptKey)});
  return condition;
}

// True asks for an empty container, false for one that still holds something.
EventCondition ScriptListBuilders::addEventConditionPropGone(bool flag) {
  EventCondition condition = ofType(Cond::PropGone);
  condition.flag = flag;
  return condition;
}

// An empty tile list makes the test use the tile the script was found on.
EventCondition ScriptListBuilders::addEventConditionRotatin(Tiles tiles, float angle) {
  EventCondition condition = ofType(Cond::Rotation);
  condition.rotationTiles = std::move(tiles);
  // The test compares whole degrees, so 90.9 is stored as 90.
  condition.angle = static_cast<std::int32_t>(angle);
  return condition;
}

// The name goes into just one of the two lists; the other stays as creat() left it and adds no
// demand.
EventCondition ScriptListBuilders::addEventConditionSwitch(std::string name, bool set) {
  EventCondition condition = ofType(Cond::Switch);
  (set ? condition.switchesSet : condition.switchesUnset).push_back(std::move(name));
  return condition;
}

EventCondition ScriptListBuilders::addEventConditionCanMove(int n) {
  EventCondition condition = ofType(Cond::CanMove);
  // The test reads a group's index as the wanted state, so n empty groups push the real one to
  // index n. For n = 2 the groups are {}, {}, {(-1, -1)}.
  for (int i = 0; i < n; ++i) condition.tileGroups.emplace_back();
  condition.tileGroups.push_back({Tile{-1, -1}});
  return condition;
}

EventCondition ScriptListBuilders::addEventConditionHasPerson(std::string key) {
  EventCondition condition = ofType(Cond::HasPerson);
  condition.keyName = std::move(key);
  return condition;
}

// An empty angle list builds a condition that fails when tested.
EventCondition ScriptListBuilders::addEventSculptureConditionRotatin(std::vector<SculptureAngle> angles) {
  EventCondition condition = ofType(Cond::SculptureRotation);
  condition.sculptureAngles = std::move(angles);
  return condition;
}

EventCondition ScriptListBuilders::addEventConditionDarkDoor(Tile tile) {
  EventCondition condition = ofType(Cond::DarkDoor);
  condition.tileGroups.push_back({tile});
  return condition;
}
