#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "model/People.h"
#include "model/Prop.h"

// Which test a trigger condition runs. Scoped so that a bare number can never pick an overload
// that takes a condition type: the script tables spell the type out.
enum class EventConditionType : std::int32_t {
  None = 0,
  Adjacent = 1,
  StepOn = 2,
  Facing = 3,
  OnTiles = 4,
  CarryItem = 5,
  Person = 6,
  OtherEventFinished = 7,
  AdjacentButton = 8,
  OtherEventNotFinished = 9,
  Chained = 10,
  PropGone = 11,
  Rotation = 12,
  Switch = 13,
  CanMove = 14,
  AdjacentButtonShop = 15,
  HasPerson = 16,
  SculptureRotation = 17,
  DarkDoor = 18,
};

// The leading condition every conditioned builder call of the script tables passes: the step runs
// only when the interpreter goes straight on from the step before.
inline constexpr EventConditionType EVENT_CONDITION_CHAINED = EventConditionType::Chained;

// The six trigger-button pictures; the index picks the verb the button shows.
inline constexpr std::array<const char*, 6> EVENT_CONDITION_BUTTONS = {
    "map/event/event_condition_button_breaking.png",  // 0 break open
    "map/event/event_condition_button_search.png",    // 1 search
    "map/event/event_condition_button_watch.png",     // 2 look at
    "map/event/event_condition_button_excavate.png",  // 3 dig
    "map/event/event_condition_button_kick.png",      // 4 kick
    "map/event/event_condition_button_talk.png",      // 5 talk
};

// Grid coordinates of a sculpture tile and the angle its decoration must stand at.
struct SculptureAngle {
  float x = 0;
  float y = 0;
  float angle = 0;

  bool operator==(const SculptureAngle&) const = default;
};

// One trigger condition. Only the members its type names are filled; (-1, -1) in a tile list
// stands for the tile of the script under test.
struct EventCondition {
  EventConditionType conditionType = EventConditionType::None;
  std::vector<std::vector<Prop>> propGroups;               // 5
  std::int32_t direction = 0;                              // 3
  std::vector<engine::Vec2> tiles;                         // 4
  std::vector<std::vector<std::string>> finishedGroups;    // 7: completion keys
  std::vector<std::vector<std::string>> unfinishedGroups;  // 9: completion keys
  std::vector<std::vector<PeopleName>> peopleGroups;       // 6
  bool flag = false;                                       // 11
  std::string buttonImage;                                 // 8
  std::string keyName;                                     // 16
  std::int32_t fallbackStep = -1;                          // all: -1 falls back nowhere
  std::vector<engine::Vec2> rotationTiles;                 // 12
  std::vector<SculptureAngle> sculptureAngles;             // 17
  std::int32_t angle = 0;                                  // 12
  std::vector<std::string> switchesSet;                    // 13
  std::vector<std::string> switchesUnset;                  // 13
  std::vector<std::vector<engine::Vec2>> tileGroups;       // 14 (and 18)

  static EventCondition creat() { return EventCondition{}; }

  bool operator==(const EventCondition&) const = default;
};

// Groups are alternatives; every condition of one group must hold.
using EventConditionGroup = std::vector<EventCondition>;
using EventConditionGroups = std::vector<EventConditionGroup>;
