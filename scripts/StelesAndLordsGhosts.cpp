#include <string>

#include "scripts/ScriptListForKW.h"
#include "scripts/TempletProtocol.h"

Script ScriptListForKW::getScriptTemplet3068(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, {}), std::span<const StepBlock>{});
}

Script ScriptListForKW::getScriptTemplet3071(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, {}), std::span<const StepBlock>{});
}

Script ScriptListForKW::getScriptTemplet3072(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, {}), std::span<const StepBlock>{});
}

Script ScriptListForKW::getScriptTemplet3073(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, {}), std::span<const StepBlock>{});
}

Script ScriptListForKW::getScriptTemplet3074(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, {}), std::span<const StepBlock>{});
}

Script ScriptListForKW::getScriptTemplet3075(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, {}), std::span<const StepBlock>{});
}

Script ScriptListForKW::getScriptTemplet3078(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, {}), std::span<const StepBlock>{});
}

Script ScriptListForKW::getScriptTemplet3086(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, {}), std::span<const StepBlock>{});
}

Script ScriptListForKW::getScriptTemplet3101(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, {}), std::span<const StepBlock>{});
}
