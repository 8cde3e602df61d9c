#include <string>
#include <vector>

#include "scripts/ScriptListForTQ.h"
#include "scripts/TempletProtocol.h"

Script ScriptListForTQ::getScriptTemplet10046(int, int id, Tiles, std::vector<std::string>) {
  return templetHeader(id, kOneShot, kOwnTile, {});
}

Script ScriptListForTQ::getScriptTemplet10049(int, int id, Tiles, std::vector<std::string>) {
  return templetHeader(id, kOneShot, kOwnTile, {});
}

Script ScriptListForTQ::getScriptTemplet10051(int, int id) {
  return templetHeader(id, kOneShot, kOwnTile, {});
}

void ScriptListForTQ::getyuanquanjiguan() {}
