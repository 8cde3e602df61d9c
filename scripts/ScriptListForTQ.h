#pragma once

#include <string>
#include <vector>

#include "model/Script.h"
#include "model/ScriptListBuilders.h"

// The third script table, the one the map asks: it answers behind the second and the first. Every
// template takes the step asked for (-1: the header alone) and the id first, keeps no state and
// returns a fresh script.
class ScriptListForTQ : public ScriptListBuilders {
 public:
  // The first table that knows the id answers, in the order first, second, third. Step -1 gives
  // the header alone; an id that no table knows gives a script with notFound set and nothing else.
  static Script getScriptById(int step, int id);

  // --- The second map.

  // Search spot that hands out what was left on its tile once the tile's first script is done.
  static Script getScriptTempletTest(int step, int id);

  // The corridor grid games: the grid, its mechanism door and the closed door's tip.
  static Script getScriptTemplet8001(int step, int id);
  static Script getScriptTemplet8002(int step, int id);
  static Script getScriptTemplet8003(int step, int id);
  static Script getScriptTemplet8004(int step, int id);
  static Script getScriptTemplet8005(int step, int id);
  static Script getScriptTemplet8006(int step, int id);

  // Pit traps; the two build the same script.
  static Script getScriptTemplet8008(int step, int id, Tile landing);
  static Script getScriptTemplet8009(int step, int id, Tile landing);

  // The six-tile toggle board; the index and position are not read: each member knows its tile.
  static Script getScriptTemplet8007(int step, int id, int index, std::string position);
  static Script getScriptTemplet8010(int step, int id, int index, std::string position);
  static Script getScriptTemplet8011(int step, int id, int index, std::string position);
  static Script getScriptTemplet8012(int step, int id, int index, std::string position);
  static Script getScriptTemplet8013(int step, int id, int index, std::string position);
  static Script getScriptTemplet8014(int step, int id, int index, std::string position);
  // The toggle board's reset plate.
  static Script getScriptTemplet8029(int step, int id);

  // The eight-tile ring board; the ring index and tile text are not read either.
  static Script getScriptTemplet8015(int step, int id, int ringIndex, std::string tileText);
  static Script getScriptTemplet8016(int step, int id, int ringIndex, std::string tileText);
  static Script getScriptTemplet8017(int step, int id, int ringIndex, std::string tileText);
  static Script getScriptTemplet8018(int step, int id, int ringIndex, std::string tileText);
  static Script getScriptTemplet8019(int step, int id, int ringIndex, std::string tileText);
  static Script getScriptTemplet8020(int step, int id, int ringIndex, std::string tileText);
  static Script getScriptTemplet8021(int step, int id, int ringIndex, std::string tileText);
  static Script getScriptTemplet8022(int step, int id, int ringIndex, std::string tileText);
  // The tomb the ring guards (return tile 0 to 4) and the ring's reset plate.
  static Script getScriptTemplet8023(int step, int id, int returnTileIndex);
  static Script getScriptTemplet8024(int step, int id);

  // The three four-plate sets; the tile is the decoration that turns.
  static Script getScriptTemplet8025(int step, int id, Tile turned);
  static Script getScriptTemplet8026(int step, int id, Tile turned);
  static Script getScriptTemplet8027(int step, int id, Tile turned);

  // The door that takes one item 66, and the container whose loot waits for a second search.
  static Script getScriptTemplet8028(int step, int id);
  static Script getScriptTemplet8030(int step, int id, int kind, int battleGroup, int battleChance, int lootGroup,
                                     int lootChance, int trapBuff, int trapChance, int secondLootGroup);

  // --- Shared by the later maps' tables.

  // Inspect tips.
  static Script getScriptTemplet9000(int step, int id, std::vector<std::string> textKeys);
  static Script getScriptTemplet9003(int step, int id, std::vector<MyEventSpecialTipsItem> tips);
  static Script getScriptTemplet9008(int step, int id, std::vector<std::string> textKeys);
  static Script getScriptTemplet9009(int step, int id, std::vector<std::string> textKeys);
  static Script getScriptTemplet9011(int step, int id, std::vector<std::string> textKeys);
  static Script getScriptTemplet9018(int step, int id);
  static Script getScriptTemplet9046(int step, int id, std::vector<MyEventSpecialTipsItem> tips);

  // Loot containers: with an extra group behind a second search, closing with a message, and
  // recording a memorandum entry once per shared switch.
  static Script getScriptTemplet9027(int step, int id, int kind, int battleGroup, int battleChance, int lootGroup,
                                     int lootChance, int trapBuff, int trapChance, int extraGroup);
  static Script getScriptTemplet881(int step, int id, int kind, int battleGroup, int battleChance, int lootGroup,
                                    int lootChance, int trapBuff, int trapChance);
  static Script getScriptTemplet10053(int step, int id, int kind, int lootGroup, std::string switchKey);

  // A pit trap of the fourth map, the alchemy furnace, an inspect spot with a memorandum entry.
  static Script getScriptTemplet10045(int step, int id, Tile landing, int facing);
  static Script getScriptTemplet10050(int step, int id);
  static Script getScriptTemplet10052(int step, int id, std::vector<std::string> textKeys, std::string picture,
                                      std::string memorandumKey, std::string switchKey);
};
