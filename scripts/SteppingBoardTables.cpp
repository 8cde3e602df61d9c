/*
 * Holds the layout of the three boards and connects it to the press scripts through the numbered
 * templates. Most templates take the gates, keys and index from their caller and add the board
 * number and the slot kinds; four look their tile up in the tables instead. Both routes fill a
 * Press and hand it to pressScript, so a template's kinds must match its gates in order. The
 * tables also yield the list of gates whose keys start out set. Tables and list are built once, on
 * first use, and handed out by reference.
 */
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "scripts/ScriptListForTQ.h"
#include "scripts/SteppingBoards.h"

namespace SteppingBoards {

namespace {

constexpr GateKind C = GateKind::ClosedAtStart;
constexpr GateKind O = GateKind::OpenAtStart;

// An index is an entry's place in its list and can't be worked out from the script id: on board 2
// the ids run 10052, 10054, 10053. Moving an entry changes which tile an index means to the
// templates and to the release of the other tiles.
const std::vector<std::vector<SteppingTile>>& boards() {
  // Boards 1 and 3 have gates that two tiles share, such as (107, 60) under both (108, 60) and
  // (106, 60). The kind must agree in both entries, because it selects the frames drawn for the
  // same gate.
  static const std::vector<std::vector<SteppingTile>> all{
      {
          {{107, 57}, 10043, {{{106, 57}, C}, {{107, 58}, C}, {{108, 57}, O}, {{107, 56}, O}}},
          {{108, 59}, 10044, {{{107, 59}, C}, {{109, 59}, C}, {{108, 58}, O}}},
          {{108, 60}, 10045, {{{107, 60}, C}, {{109, 60}, O}}},
          {{106, 60}, 10046, {{{106, 61}, C}, {{107, 60}, C}, {{106, 59}, C}}},
          {{109, 61}, 10047, {{{110, 61}, C}, {{109, 62}, O}, {{109, 60}, O}}},
          {{108, 62}, 10048, {{{107, 62}, C}, {{109, 62}, O}}},
          {{107, 63}, 10049, {{{107, 62}, C}, {{107, 64}, O}}},
          {{107, 65}, 10050, {{{107, 66}, C}, {{108, 65}, O}, {{107, 64}, O}}},
      },
      {
          {{128, 57}, 10051, {{{127, 57}, C}, {{128, 58}, O}, {{129, 57}, O}}},
          {{126, 58}, 10052, {{{125, 58}, C}, {{126, 57}, C}, {{126, 59}, O}, {{127, 58}, O}}},
          {{130, 58}, 10054, {{{130, 57}, C}, {{129, 58}, C}, {{131, 58}, C}, {{130, 59}, O}}},
          {{125, 60}, 10053, {{{124, 60}, C}, {{125, 61}, C}, {{126, 60}, O}}},
          {{128, 60}, 10055, {{{128, 61}, C}, {{127, 60}, O}, {{128, 59}, O}}},
          {{131, 60}, 10056, {{{131, 61}, C}, {{132, 60}, C}, {{130, 60}, O}, {{131, 59}, O}}},
          {{125, 63}, 10057, {{{124, 63}, C}, {{125, 64}, O}, {{125, 62}, O}}},
          {{128, 63}, 10059, {{{128, 64}, C}, {{129, 63}, O}}},
          {{131, 63}, 10058, {{{132, 63}, C}, {{131, 64}, O}, {{131, 62}, O}}},
      },
      {
          {{146, 58}, 10060, {{{146, 59}, C}, {{146, 57}, C}}},
          {{145, 60}, 10061, {{{145, 61}, C}, {{146, 60}, C}, {{144, 60}, O}, {{145, 59}, O}}},
          {{143, 60}, 10062, {{{142, 60}, C}, {{144, 60}, O}}},
          {{145, 62}, 10063, {{{145, 63}, C}, {{145, 61}, C}, {{144, 62}, O}}},
          {{142, 62}, 10064, {{{142, 61}, C}, {{141, 62}, O}, {{143, 62}, O}}},
          {{140, 62}, 10065, {{{139, 62}, C}, {{141, 62}, O}, {{140, 61}, O}}},
          {{140, 64}, 10066, {{{141, 64}, C}, {{139, 64}, O}}},
          {{141, 67}, 10067, {{{141, 68}, C}, {{142, 67}, O}}},
      },
  };
  return all;
}

// Where a fixed-form template stands; it holds its row of the tables itself.
Press fixedPress(int boardNumber, int index, std::vector<GateKind> slots, bool chainedRelease = false) {
  // Board and index must name an existing entry, since the subscript isn't checked and an unknown
  // board gives an empty list.
  const SteppingTile& t = board(boardNumber)[index];
  // The kinds come from the caller's slots, not from the table; the gates keep the table's order
  // so that slot i meets gate i.
  Press press{boardNumber, index, pressedKey(t.tile), {}, {}, std::move(slots), chainedRelease};
  for (const Gate& gate : t.gates) {
    press.gates.push_back(gate.tile);
    press.gateKeys.push_back(gateKey(gate.tile));
  }
  return press;
}

// The index must belong to the tile whose pressed key is passed. The script sets that key and then
// clears the keys of the board's other indices, so a wrong index would wipe the key just set.
Script arrayPress(int step, int id, int boardNumber, std::vector<GateKind> slots, ScriptListForTQ::Tiles gates,
                  std::vector<std::string> gateKeys, std::string pressed, int index) {
  // Press is filled by position, so the order here is that of its fields, with chainedRelease left
  // at false.
  return pressScript(step, id,
                     {boardNumber, index, std::move(pressed), std::move(gates), std::move(gateKeys), std::move(slots)});
}

}  // namespace

const std::vector<SteppingTile>& board(int number) {
  static const std::vector<SteppingTile> none;
  // Numbers start at 1, so board 3 is boards()[2]. Any other number gets the shared empty list,
  // over which a loop does nothing.
  return number >= 1 && number <= kBoards ? boards()[number - 1] : none;
}

const std::vector<engine::Vec2>& keysSetAtStart() {
  static const std::vector<engine::Vec2> tiles = [] {
    std::vector<engine::Vec2> all;
    for (int b = 1; b <= kBoards; ++b) {
      for (const SteppingTile& t : board(b)) {
        for (const Gate& gate : t.gates) {
          // A shared gate is met twice but listed once: (107, 60) is added at index 2 of board 1
          // and skipped at index 3.
          if (gate.kind == C && std::find(all.begin(), all.end(), gate.tile) == all.end()) all.push_back(gate.tile);
        }
      }
    }
    // These two tiles appear in no table entry, so the loop above can't supply them.
    all.push_back({108, 61});
    all.push_back({106, 63});
    return all;
  }();
  return tiles;
}

}  // namespace SteppingBoards

using SteppingBoards::arrayPress;
using SteppingBoards::C;
using SteppingBoards::fixedPress;
using SteppingBoards::O;
using SteppingBoards::pressScript;

Script ScriptListForTQ::getScriptTemplet10023(int step, int id, Tiles gates, std::vector<std::string> gateKeys,
                                              std::string pressedKey, int index) {
  // The kinds fit index 0, the one tile of board 1 with four gates.
  return arrayPress(step, id, 1, {C, C, O, O}, std::move(gates), std::move(gateKeys), std::move(pressedKey), index);
}

Script ScriptListForTQ::getScriptTemplet10024(int step, int id, Tiles gates, std::vector<std::string> gateKeys,
                                              std::string pressedKey, int index) {
  // Fits index 1, the tile at (108, 59).
  return arrayPress(step, id, 1, {C, C, O}, std::move(gates), std::move(gateKeys), std::move(pressedKey), index);
}

Script ScriptListForTQ::getScriptTemplet10025(int step, int id, Tiles gates, std::vector<std::string> gateKeys,
                                              std::string pressedKey, int index) {
  // Take index 2 from the start state. Gate (107, 60) has its key set, so step 5 crosses to 31 and
  // opens it. Gate (109, 60) has no key, so step 34 crosses back to 10 and closes it, and the
  // press stops after step 12.
  return arrayPress(step, id, 1, {C, O}, std::move(gates), std::move(gateKeys), std::move(pressedKey), index);
}

Script ScriptListForTQ::getScriptTemplet10026(int step, int id) {
  // The one template that asks for a chained release; index 3 is the tile at (106, 60).
  return pressScript(step, id, fixedPress(1, 3, {C, C, C}, true));
}

Script ScriptListForTQ::getScriptTemplet10027(int step, int id, Tiles gates, std::vector<std::string> gateKeys,
                                              std::string pressedKey, int index) {
  // Fits indices 4 and 7, which share this run of kinds.
  return arrayPress(step, id, 1, {C, O, O}, std::move(gates), std::move(gateKeys), std::move(pressedKey), index);
}

Script ScriptListForTQ::getScriptTemplet10030(int step, int id, Tiles gates, std::vector<std::string> gateKeys,
                                              std::string pressedKey, int index) {
  // Fits index 3, the tile at (125, 60).
  return arrayPress(step, id, 2, {C, C, O}, std::move(gates), std::move(gateKeys), std::move(pressedKey), index);
}

Script ScriptListForTQ::getScriptTemplet10031(int step, int id, Tiles gates, std::vector<std::string> gateKeys,
                                              std::string pressedKey, int index) {
  // Serves four tiles of board 2: indices 0, 4, 6 and 8.
  return arrayPress(step, id, 2, {C, O, O}, std::move(gates), std::move(gateKeys), std::move(pressedKey), index);
}

Script ScriptListForTQ::getScriptTemplet10032(int step, int id, Tiles gates, std::vector<std::string> gateKeys,
                                              std::string pressedKey, int index) {
  // Fits indices 1 and 5.
  return arrayPress(step, id, 2, {C, C, O, O}, std::move(gates), std::move(gateKeys), std::move(pressedKey), index);
}

Script ScriptListForTQ::getScriptTemplet10033(int step, int id) {
  // Index 2 is the tile at (130, 58), the one entry with three closed gates followed by an open
  // one.
  return pressScript(step, id, fixedPress(2, 2, {C, C, C, O}));
}

Script ScriptListForTQ::getScriptTemplet10034(int step, int id) {
  // Index 7 is the tile at (128, 63), whose script id is 10059; the entry after it has 10058.
  return pressScript(step, id, fixedPress(2, 7, {C, O}));
}

Script ScriptListForTQ::getScriptTemplet10035(int step, int id) {
  // Both gates begin closed, so a press from the start state jumps from step 5 to 31, passes the
  // test at 34 and stops after 37.
  return pressScript(step, id, fixedPress(3, 0, {C, C}));
}

Script ScriptListForTQ::getScriptTemplet10036(int step, int id, Tiles gates, std::vector<std::string> gateKeys,
                                              std::string pressedKey, int index) {
  // Fits index 1, the tile at (145, 60).
  return arrayPress(step, id, 3, {C, C, O, O}, std::move(gates), std::move(gateKeys), std::move(pressedKey), index);
}

Script ScriptListForTQ::getScriptTemplet10037(int step, int id, Tiles gates, std::vector<std::string> gateKeys,
                                              std::string pressedKey, int index) {
  // Fits index 3, the tile at (145, 62).
  return arrayPress(step, id, 3, {C, C, O}, std::move(gates), std::move(gateKeys), std::move(pressedKey), index);
}

Script ScriptListForTQ::getScriptTemplet10038(int step, int id, Tiles gates, std::vector<std::string> gateKeys,
                                              std::string pressedKey, int index) {
  // Fits indices 4 and 5.
  return arrayPress(step, id, 3, {C, O, O}, std::move(gates), std::move(gateKeys), std::move(pressedKey), index);
}

Script ScriptListForTQ::getScriptTemplet10039(int step, int id, Tiles gates, std::vector<std::string> gateKeys,
                                              std::string pressedKey, int index) {
  // Fits indices 2, 6 and 7.
  return arrayPress(step, id, 3, {C, O}, std::move(gates), std::move(gateKeys), std::move(pressedKey), index);
}
