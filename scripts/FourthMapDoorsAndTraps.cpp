#include <string>

#include "scripts/ScriptListForKW.h"
#include "scripts/TempletProtocol.h"

Script ScriptListForKW::getScriptTemplet3067(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, {}), std::span<const StepBlock>{});
}

Script ScriptListForKW::getScriptTemplet3069(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, {}), std::span<const StepBlock>{});
}

Script ScriptListForKW::getScriptTemplet3070(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, {}), std::span<const StepBlock>{});
}

Script ScriptListForKW::getScriptTemplet3087(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, {}), std::span<const StepBlock>{});
}

Script ScriptListForKW::getScriptTemplet3099(int step, int id, std::string /*key*/) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, {}), std::span<const StepBlock>{});
}

Script ScriptListForKW::getScriptTemplet3102(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, {}), std::span<const StepBlock>{});
}

Script ScriptListForKW::getScriptTemplet3121(int step, int id, std::string /*key*/) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, {}), std::span<const StepBlock>{});
}

Script ScriptListForKW::getScriptTemplet3122(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, {}), std::span<const StepBlock>{});
}

Script ScriptListForKW::getScriptTemplet3123(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, {}), std::span<const StepBlock>{});
}

Script ScriptListForKW::getScriptTemplet3124(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, {}), std::span<const StepBlock>{});
}

Script ScriptListForKW::getScriptTemplet3125(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, {}), std::span<const StepBlock>{});
}

Script ScriptListForKW::getScriptTemplet3139(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, {}), std::span<const StepBlock>{});
}

Script ScriptListForKW::getScriptTemplet3140(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, {}), std::span<const StepBlock>{});
}

Script ScriptListForKW::getScriptTemplet3141(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, {}), std::span<const StepBlock>{});
}

Script ScriptListForKW::getScriptTemplet3142(int step, int id, std::string /*key*/) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, {}), std::span<const StepBlock>{});
}
