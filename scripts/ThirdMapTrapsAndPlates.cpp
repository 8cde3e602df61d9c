#include <string>
#include <vector>

#include "scripts/ScriptListForTQ.h"
#include "scripts/TempletProtocol.h"

Script ScriptListForTQ::getScriptTemplet9016(int, int id, std::vector<MyEventSpecialTipsItem>) {
  return templetHeader(id, kOneShot, kOwnTile, {});
}

Script ScriptListForTQ::getScriptTemplet9023(int, int id, BuffId) {
  return templetHeader(id, kOneShot, kOwnTile, {});
}

Script ScriptListForTQ::getScriptTemplet9024(int, int id, Tile) {
  return templetHeader(id, kOneShot, kOwnTile, {});
}

Script ScriptListForTQ::getScriptTemplet9025(int, int id, Tile) {
  return templetHeader(id, kOneShot, kOwnTile, {});
}

Script ScriptListForTQ::getScriptTemplet9026(int, int id) {
  return templetHeader(id, kOneShot, kOwnTile, {});
}

Script ScriptListForTQ::getScriptTemplet9040(int, int id) {
  return templetHeader(id, kOneShot, kOwnTile, {});
}

Script ScriptListForTQ::getScriptTemplet9041(int, int id, Tile, Tile, std::string) {
  return templetHeader(id, kOneShot, kOwnTile, {});
}

Script ScriptListForTQ::getScriptTemplet9042(int, int id, std::string, int, std::string, std::string) {
  return templetHeader(id, kOneShot, kOwnTile, {});
}

Script ScriptListForTQ::getScriptTemplet9044(int, int id, Tile, BuffId) {
  return templetHeader(id, kOneShot, kOwnTile, {});
}

Script ScriptListForTQ::getScriptTemplet9047(int, int id) {
  return templetHeader(id, kOneShot, kOwnTile, {});
}
