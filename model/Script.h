#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "model/EventCondition.h"
#include "model/MyEvent.h"

// What a script table answers: the header of one map script and, when a step was asked for,
// that step's events as the one entry of steps. A table that does not know the id answers a
// default script with notFound set.
struct Script {
  std::int32_t id = 0;
  std::string name;
  std::vector<std::vector<MyEvent>> steps;
  std::int32_t kind = 0;  // 1 from every table
  bool flag = false;
  std::int32_t repeatLimit = 0;
  std::int32_t currentStep = 0;  // the interpreter's copy of the saved step
  std::int32_t stepCount = 0;
  engine::Vec2 tile;                   // (-1, -1): the tile the map data lists the script on
  EventConditionGroups triggerGroups;  // step 0
  engine::Vec2 foundAt;                // set by the interpreter
  std::int32_t foundValue = 0;
  bool notFound = false;

  bool operator==(const Script&) const = default;
};

// The answer of a table that does not know the id: only notFound counts.
inline Script scriptNotFound() {
  Script script;
  script.notFound = true;
  return script;
}

// A template passes each of its step blocks, in order, through this and builds a block's events
// only when it answers true. Every block is counted in stepCount whatever step was asked for, and
// no block matches step -1, so a header request gives the header alone.
inline bool countStepBlock(Script& script, int requestedStep, int block) {
  ++script.stepCount;
  return requestedStep == block;
}
