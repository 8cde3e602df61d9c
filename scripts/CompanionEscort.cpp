#include <string>

#include "scripts/ScriptListForKW.h"
#include "scripts/TempletProtocol.h"

Script ScriptListForKW::getScriptTemplet3112(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, {}), {});
}

Script ScriptListForKW::getScriptTemplet3113(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, {}), {});
}

Script ScriptListForKW::getScriptTemplet3114(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, {}), {});
}

Script ScriptListForKW::getScriptTemplet3115(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, {}), {});
}

Script ScriptListForKW::getScriptTemplet3116(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, {}), {});
}

Script ScriptListForKW::getScriptTemplet3117(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, {}), {});
}

Script ScriptListForKW::getScriptTemplet3118(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, {}), {});
}

Script ScriptListForKW::getScriptTemplet3119(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, {}), {});
}

Script ScriptListForKW::getScriptTemplet3120(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, {}), {});
}
