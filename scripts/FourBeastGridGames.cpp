#include <string>
#include <vector>

#include "scripts/ScriptListForTQ.h"
#include "scripts/TempletProtocol.h"

Script ScriptListForTQ::getScriptTemplet9028(int, int id) {
  return templetHeader(id, kOneShot, kOwnTile, {});
}

Script ScriptListForTQ::getScriptTemplet9029(int, int id) {
  return templetHeader(id, kOneShot, kOwnTile, {});
}

Script ScriptListForTQ::getScriptTemplet9030(int, int id) {
  return templetHeader(id, kOneShot, kOwnTile, {});
}

Script ScriptListForTQ::getScriptTemplet9031(int, int id) {
  return templetHeader(id, kOneShot, kOwnTile, {});
}

Script ScriptListForTQ::getScriptTemplet9032(int, int id) {
  return templetHeader(id, kOneShot, kOwnTile, {});
}

Script ScriptListForTQ::getScriptTemplet9033(int, int id) {
  return templetHeader(id, kOneShot, kOwnTile, {});
}

Script ScriptListForTQ::getScriptTemplet9034(int, int id) {
  return templetHeader(id, kOneShot, kOwnTile, {});
}

Script ScriptListForTQ::getScriptTemplet9035(int, int id) {
  return templetHeader(id, kOneShot, kOwnTile, {});
}

Script ScriptListForTQ::getScriptTemplet9036(int, int id) {
  return templetHeader(id, kOneShot, kOwnTile, {});
}

Script ScriptListForTQ::getScriptTemplet9037(int, int id) {
  return templetHeader(id, kOneShot, kOwnTile, {});
}

Script ScriptListForTQ::getScriptTemplet9038(int, int id) {
  return templetHeader(id, kOneShot, kOwnTile, {});
}

Script ScriptListForTQ::getScriptTemplet9039(int, int id) {
  return templetHeader(id, kOneShot, kOwnTile, {});
}
