#include <string>
#include <vector>

#include "scripts/ScriptListForTQ.h"
#include "scripts/TempletProtocol.h"

Script ScriptListForTQ::getScriptTemplet9012(int, int id) {
  return templetHeader(id, kOneShot, kOwnTile, {});
}

Script ScriptListForTQ::getScriptTemplet9013(int, int id) {
  return templetHeader(id, kOneShot, kOwnTile, {});
}

Script ScriptListForTQ::getScriptTemplet9014(int, int id) {
  return templetHeader(id, kOneShot, kOwnTile, {});
}
