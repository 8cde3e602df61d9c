#include <string>

#include "scripts/ScriptListForKW.h"
#include "scripts/TempletProtocol.h"

Script ScriptListForKW::getScriptTemplet3107(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, {}), {});
}
