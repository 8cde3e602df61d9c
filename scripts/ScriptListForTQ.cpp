#include "scripts/ScriptListForTQ.h"

#include "scripts/ScriptListForKW.h"

Script ScriptListForTQ::getScriptById(int step, int id) {
  // The inner tables answer every id they know; this table holds no ids of its own, so any other id
  // is not found.
  return ScriptListForKW::getScriptById(step, id);
}
