#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/base/Geometry.h"
#include "model/EventCondition.h"

// The two walks the event interpreter runs over a script's steps, kept free of map state so that
// they can be tested alone: the caller hands in what it reads from the tables and the map.

// Where a script that was left in the middle of a step resumes when its map is entered again.
// rollBackAt(s) gives the rollBackStep of the first event of step s, or nothing when step s has
// no events. From the saved step (0 when it is not a step of the script): -2 goes one step back
// and looks again, the step's own number or another negative value stays, any other value jumps
// there and looks again; step 0 is looked at and stops. A saved step of 0 looks at nothing. The walk stops at a step
// without events, treats a jump out of the script as step 0, and ends at step 0 when it meets a step
// it has already looked at.
int walkRollBack(int savedStep, int stepCount, const std::function<std::optional<int>(int step)>& rollBackAt);

// What one condition's test does to its group's running result. Chained (10) with the flag clear
// and AdjacentButtonShop (15) leave it as it was.
enum class ConditionOutcome { Fails, Holds, Unchanged };

struct ConditionTestInput {
  int completions = 0;  // the script's completion counter
  int repeatLimit = 0;
  int savedStep = 0;
  bool waitingBehindButton = false;  // the script already waits behind a button on this tile
};

struct ConditionFallBack {
  int toStep = 0;
  int fromStep = 0;

  bool operator==(const ConditionFallBack&) const = default;
};

struct ConditionTestResult {
  bool holds = false;
  std::vector<ConditionFallBack> fallBacks;  // in the order they were taken, for the debug log
  int savedStep = 0;                         // changed by fall-back steps; the caller writes it back when it differs
  bool offerButton = false;                  // append the script to the scripts waiting behind buttons
  bool cancelButton = false;                 // a fall-back cancelled a pending button request
};

// The trigger test of a script. groupsAt(step) gives the groups of a step (the script's trigger
// groups for step 0, the first event's groups otherwise) or nothing when the tables do not know
// the script at that step; test(condition) is the test of one condition against the map. A
// condition that leaves its group false with a fall-back step of 0 or more moves the saved step
// there and tests the script again at that step; a fall-back to a step already tested in this
// test fails instead of testing again. A holding group with a button condition offers the button
// unless the script already waits behind one, and then the whole test fails; a group that held
// only through a fall-back offers none.
ConditionTestResult testScriptConditions(const ConditionTestInput& input,
                                         const std::function<std::optional<EventConditionGroups>(int step)>& groupsAt,
                                         const std::function<ConditionOutcome(const EventCondition&)>& test);

// The adjacency of condition types 1 and 8: the lead stands on one of the four tiles next to the
// script's tile.
bool isAdjacentTile(engine::Vec2 scriptTile, engine::Vec2 leadTile);
