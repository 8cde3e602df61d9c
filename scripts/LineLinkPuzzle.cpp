#include <string>
#include <vector>

#include "scripts/ScriptListForTQ.h"
#include "scripts/TempletProtocol.h"

Script ScriptListForTQ::getScriptTemplet10044(int, int id, int, std::string, std::string) {
  return templetHeader(id, kOneShot, kOwnTile, {});
}

int ScriptListForTQ::getlianxianjiguan() {
  return 0;
}

void ScriptListForTQ::setlianxianjiguan(int) {}

void ScriptListForTQ::chongzhilianxian() {}
