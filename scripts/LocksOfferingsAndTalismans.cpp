#include <string>
#include <vector>

#include "scripts/ScriptListForTQ.h"
#include "scripts/TempletProtocol.h"

Script ScriptListForTQ::getScriptTemplet9015(int, int id, std::vector<MyEventSpecialTipsItem>) {
  return templetHeader(id, kOneShot, kOwnTile, {});
}

Script ScriptListForTQ::getScriptTemplet9017(int, int id, std::vector<MyEventSpecialTipsItem>) {
  return templetHeader(id, kOneShot, kOwnTile, {});
}

Script ScriptListForTQ::getScriptTemplet9019(int, int id) {
  return templetHeader(id, kOneShot, kOwnTile, {});
}

Script ScriptListForTQ::getScriptTemplet9021(int, int id, std::vector<std::string>) {
  return templetHeader(id, kOneShot, kOwnTile, {});
}

Script ScriptListForTQ::getScriptTemplet9043(int, int id) {
  return templetHeader(id, kOneShot, kOwnTile, {});
}

Script ScriptListForTQ::getScriptTemplet9048(int, int id, std::vector<MyEventSpecialTipsItem>, std::string) {
  return templetHeader(id, kOneShot, kOwnTile, {});
}
