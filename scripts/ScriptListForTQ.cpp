#include "scripts/ScriptListForTQ.h"

#include "scripts/ScriptListForKW.h"

Script ScriptListForTQ::getScriptById(int step, int id) {
  // The inner tables answer every id they know. This table's own ids come with its scripts; until
  // then an id the inner tables do not know stays not found.
  return ScriptListForKW::getScriptById(step, id);
}
