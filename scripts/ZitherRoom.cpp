#include <string>

#include "scripts/ScriptListForKW.h"
#include "scripts/TempletProtocol.h"

Script ScriptListForKW::getScriptTemplet3108(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, {}), std::span<const StepBlock>{});
}

Script ScriptListForKW::getScriptTemplet3109(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, {}), std::span<const StepBlock>{});
}

Script ScriptListForKW::getScriptTemplet3110(int step, int id, Tile /*tile*/) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, {}), std::span<const StepBlock>{});
}
