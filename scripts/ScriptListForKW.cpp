#include "scripts/ScriptListForKW.h"

#include "scripts/ScriptList.h"

Script ScriptListForKW::getScriptById(int step, int id) {
  // The first table answers every id it knows. This table's own ids come with the later maps'
  // scripts; until then an id the first table does not know stays not found.
  return ScriptList::getScriptById(step, id);
}
