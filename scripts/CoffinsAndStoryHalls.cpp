#include <string>
#include <vector>

#include "scripts/ScriptListForTQ.h"
#include "scripts/TempletProtocol.h"

Script ScriptListForTQ::getScriptTemplet9006(int, int id) {
  return templetHeader(id, kOneShot, kOwnTile, {});
}

Script ScriptListForTQ::getScriptTemplet9007(int, int id) {
  return templetHeader(id, kOneShot, kOwnTile, {});
}

Script ScriptListForTQ::getScriptTemplet9010(int, int id, std::vector<std::string>, std::string) {
  return templetHeader(id, kOneShot, kOwnTile, {});
}

Script ScriptListForTQ::getScriptTemplet9020(int, int id, std::vector<std::string>, std::string,
                                             std::vector<MyEventSpecialTipsItem>) {
  return templetHeader(id, kOneShot, kOwnTile, {});
}

Script ScriptListForTQ::getScriptTemplet9022(int, int id, std::vector<std::string>) {
  return templetHeader(id, kOneShot, kOwnTile, {});
}

Script ScriptListForTQ::getScriptTemplet9045(int, int id, std::vector<std::string>, std::string) {
  return templetHeader(id, kOneShot, kOwnTile, {});
}

Script ScriptListForTQ::getScriptTemplet9049(int, int id, std::vector<std::string>, std::string,
                                             std::vector<MyEventSpecialTipsItem>) {
  return templetHeader(id, kOneShot, kOwnTile, {});
}
