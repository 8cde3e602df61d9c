#include "scripts/ScriptListForKW.h"

#include "scripts/ScriptList.h"

Script ScriptListForKW::getScriptById(int step, int id) {
  // The first table answers every id it knows; this table holds no ids of its own, so any other id
  // is not found.
  return ScriptList::getScriptById(step, id);
}
