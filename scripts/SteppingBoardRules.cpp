#include <string>
#include <vector>

#include "scripts/ScriptListForTQ.h"
#include "scripts/TempletProtocol.h"

ScriptListForTQ::Tile ScriptListForTQ::huanyuanzhoubiancaita1(int) {
  return {0, 0};
}

ScriptListForTQ::Tile ScriptListForTQ::huanyuanzhoubiancaita2(int) {
  return {0, 0};
}

ScriptListForTQ::Tile ScriptListForTQ::huanyuanzhoubiancaita3(int) {
  return {0, 0};
}

void ScriptListForTQ::huanyuanzhoubiancaitaa1(int) {}

void ScriptListForTQ::huanyuanzhoubiancaitaa2(int) {}

void ScriptListForTQ::huanyuanzhoubiancaitaa3(int) {}
