#include "map/interpreter/MapInterpreter.h"

bool MapInterpreter::judgingCondition(const Script&) {
  // No condition is tested yet, so no script passes, and a script no table knows never runs.
  return false;
}
