#include <string>

#include "scripts/ScriptListForKW.h"
#include "scripts/TempletProtocol.h"

Script ScriptListForKW::getScriptTemplet3076(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, {}), std::span<const StepBlock>{});
}

Script ScriptListForKW::getScriptTemplet3090(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, {}), std::span<const StepBlock>{});
}

Script ScriptListForKW::getScriptTemplet3091(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, {}), std::span<const StepBlock>{});
}

Script ScriptListForKW::getScriptTemplet3092(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, {}), std::span<const StepBlock>{});
}

Script ScriptListForKW::getScriptTemplet3100(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, {}), std::span<const StepBlock>{});
}

Script ScriptListForKW::getScriptTemplet3135(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, {}), std::span<const StepBlock>{});
}
