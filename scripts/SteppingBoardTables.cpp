#include <string>
#include <vector>

#include "scripts/ScriptListForTQ.h"
#include "scripts/TempletProtocol.h"

Script ScriptListForTQ::getScriptTemplet10023(int, int id, Tiles, std::vector<std::string>, std::string, int) {
  return templetHeader(id, kOneShot, kOwnTile, {});
}

Script ScriptListForTQ::getScriptTemplet10024(int, int id, Tiles, std::vector<std::string>, std::string, int) {
  return templetHeader(id, kOneShot, kOwnTile, {});
}

Script ScriptListForTQ::getScriptTemplet10025(int, int id, Tiles, std::vector<std::string>, std::string, int) {
  return templetHeader(id, kOneShot, kOwnTile, {});
}

Script ScriptListForTQ::getScriptTemplet10026(int, int id) {
  return templetHeader(id, kOneShot, kOwnTile, {});
}

Script ScriptListForTQ::getScriptTemplet10027(int, int id, Tiles, std::vector<std::string>, std::string, int) {
  return templetHeader(id, kOneShot, kOwnTile, {});
}

Script ScriptListForTQ::getScriptTemplet10030(int, int id, Tiles, std::vector<std::string>, std::string, int) {
  return templetHeader(id, kOneShot, kOwnTile, {});
}

Script ScriptListForTQ::getScriptTemplet10031(int, int id, Tiles, std::vector<std::string>, std::string, int) {
  return templetHeader(id, kOneShot, kOwnTile, {});
}

Script ScriptListForTQ::getScriptTemplet10032(int, int id, Tiles, std::vector<std::string>, std::string, int) {
  return templetHeader(id, kOneShot, kOwnTile, {});
}

Script ScriptListForTQ::getScriptTemplet10033(int, int id) {
  return templetHeader(id, kOneShot, kOwnTile, {});
}

Script ScriptListForTQ::getScriptTemplet10034(int, int id) {
  return templetHeader(id, kOneShot, kOwnTile, {});
}

Script ScriptListForTQ::getScriptTemplet10035(int, int id) {
  return templetHeader(id, kOneShot, kOwnTile, {});
}

Script ScriptListForTQ::getScriptTemplet10036(int, int id, Tiles, std::vector<std::string>, std::string, int) {
  return templetHeader(id, kOneShot, kOwnTile, {});
}

Script ScriptListForTQ::getScriptTemplet10037(int, int id, Tiles, std::vector<std::string>, std::string, int) {
  return templetHeader(id, kOneShot, kOwnTile, {});
}

Script ScriptListForTQ::getScriptTemplet10038(int, int id, Tiles, std::vector<std::string>, std::string, int) {
  return templetHeader(id, kOneShot, kOwnTile, {});
}

Script ScriptListForTQ::getScriptTemplet10039(int, int id, Tiles, std::vector<std::string>, std::string, int) {
  return templetHeader(id, kOneShot, kOwnTile, {});
}
