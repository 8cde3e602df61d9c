#include <string>

#include "scripts/ScriptListForKW.h"
#include "scripts/TempletProtocol.h"

Script ScriptListForKW::getScriptTemplet3084(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, {}), std::span<const StepBlock>{});
}

Script ScriptListForKW::getScriptTemplet3085(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, {}), std::span<const StepBlock>{});
}

Script ScriptListForKW::getScriptTemplet3088(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, {}), std::span<const StepBlock>{});
}

Script ScriptListForKW::getScriptTemplet3089(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, {}), std::span<const StepBlock>{});
}
