#include <string>

#include "scripts/ScriptListForKW.h"
#include "scripts/TempletProtocol.h"

Script ScriptListForKW::getScriptTemplet3079(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, {}), {});
}

Script ScriptListForKW::getScriptTemplet3080(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, {}), {});
}

Script ScriptListForKW::getScriptTemplet3081(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, {}), {});
}

Script ScriptListForKW::getScriptTemplet3082(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, {}), {});
}

Script ScriptListForKW::getScriptTemplet3083(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, {}), {});
}

Script ScriptListForKW::getScriptTemplet3103(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, {}), {});
}

Script ScriptListForKW::getScriptTemplet3104(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, {}), {});
}

Script ScriptListForKW::getScriptTemplet3105(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, {}), {});
}

Script ScriptListForKW::getScriptTemplet3106(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, {}), {});
}

Script ScriptListForKW::getScriptTemplet3111(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, {}), {});
}
