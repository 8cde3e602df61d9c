#include <string>

#include "scripts/ScriptListForKW.h"
#include "scripts/TempletProtocol.h"

Script ScriptListForKW::getScriptTemplet3127(int step, int id, Tile) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, {}), {});
}
