#include <string>

#include "scripts/ScriptListForKW.h"
#include "scripts/TempletProtocol.h"

Script ScriptListForKW::getScriptTemplet3126(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, {}), {});
}

Script ScriptListForKW::getScriptTemplet3128(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, {}), {});
}

Script ScriptListForKW::getScriptTemplet3129(int step, int id, Tile) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, {}), {});
}

Script ScriptListForKW::getScriptTemplet3130(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, {}), {});
}

Script ScriptListForKW::getScriptTemplet3131(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, {}), {});
}

Script ScriptListForKW::getScriptTemplet3132(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, {}), {});
}

Script ScriptListForKW::getScriptTemplet3133(int step, int id, Tile, Tile) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, {}), {});
}

Script ScriptListForKW::getScriptTemplet3134(int step, int id, std::string) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, {}), {});
}

Script ScriptListForKW::getScriptTemplet3137(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, {}), {});
}

Script ScriptListForKW::getScriptTemplet3138(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, {}), {});
}
