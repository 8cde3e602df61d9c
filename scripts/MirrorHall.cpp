#include <string>

#include "scripts/ScriptListForKW.h"
#include "scripts/TempletProtocol.h"

Script ScriptListForKW::getScriptTemplet3093(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, {}), {});
}

Script ScriptListForKW::getScriptTemplet3094(int step, int id, std::string, Tile) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, {}), {});
}

Script ScriptListForKW::getScriptTemplet3095(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, {}), {});
}

Script ScriptListForKW::getScriptTemplet3096(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, {}), {});
}

Script ScriptListForKW::getScriptTemplet3097(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, {}), {});
}

Script ScriptListForKW::getScriptTemplet3098(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, {}), {});
}

Script ScriptListForKW::getScriptTemplet3136(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, {}), {});
}
