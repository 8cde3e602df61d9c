#pragma once

#include <string>
#include <vector>

#include "model/Buff.h"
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

  // --- The fourth map's puzzles, fights and story pages.

  // The five-elements floor: the five plates in the order metal, wood, water, fire, earth, and
  // the reset tile.
  static Script getScriptTemplet10001(int step, int id);
  static Script getScriptTemplet10002(int step, int id);
  static Script getScriptTemplet10003(int step, int id);
  static Script getScriptTemplet10004(int step, int id);
  static Script getScriptTemplet10005(int step, int id);
  static Script getScriptTemplet10006(int step, int id);

  // The coloured lamps: the tile that lights them, then the lamps (128,39), (128,35), (136,39),
  // (136,35).
  static Script getScriptTemplet10018(int step, int id);
  static Script getScriptTemplet10019(int step, int id);
  static Script getScriptTemplet10020(int step, int id);
  static Script getScriptTemplet10021(int step, int id);
  static Script getScriptTemplet10022(int step, int id);

  // The stepping-tile boards. The array form takes the gates in slot order (the arrays may be
  // longer than the tile's gates), the tile's pressed key and its index on its board; the fixed
  // form knows its tile.
  static Script getScriptTemplet10023(int step, int id, Tiles gates, std::vector<std::string> gateKeys,
                                      std::string pressedKey, int index);
  static Script getScriptTemplet10024(int step, int id, Tiles gates, std::vector<std::string> gateKeys,
                                      std::string pressedKey, int index);
  static Script getScriptTemplet10025(int step, int id, Tiles gates, std::vector<std::string> gateKeys,
                                      std::string pressedKey, int index);
  static Script getScriptTemplet10026(int step, int id);
  static Script getScriptTemplet10027(int step, int id, Tiles gates, std::vector<std::string> gateKeys,
                                      std::string pressedKey, int index);
  static Script getScriptTemplet10030(int step, int id, Tiles gates, std::vector<std::string> gateKeys,
                                      std::string pressedKey, int index);
  static Script getScriptTemplet10031(int step, int id, Tiles gates, std::vector<std::string> gateKeys,
                                      std::string pressedKey, int index);
  static Script getScriptTemplet10032(int step, int id, Tiles gates, std::vector<std::string> gateKeys,
                                      std::string pressedKey, int index);
  static Script getScriptTemplet10033(int step, int id);
  static Script getScriptTemplet10034(int step, int id);
  static Script getScriptTemplet10035(int step, int id);
  static Script getScriptTemplet10036(int step, int id, Tiles gates, std::vector<std::string> gateKeys,
                                      std::string pressedKey, int index);
  static Script getScriptTemplet10037(int step, int id, Tiles gates, std::vector<std::string> gateKeys,
                                      std::string pressedKey, int index);
  static Script getScriptTemplet10038(int step, int id, Tiles gates, std::vector<std::string> gateKeys,
                                      std::string pressedKey, int index);
  static Script getScriptTemplet10039(int step, int id, Tiles gates, std::vector<std::string> gateKeys,
                                      std::string pressedKey, int index);
  // Each board's pair: the tile of the board's pressed tile other than `index` ((0,0) when none),
  // and the clearing of every other pressed key of the board.
  static Tile huanyuanzhoubiancaita1(int index);
  static Tile huanyuanzhoubiancaita2(int index);
  static Tile huanyuanzhoubiancaita3(int index);
  static void huanyuanzhoubiancaitaa1(int index);
  static void huanyuanzhoubiancaitaa2(int index);
  static void huanyuanzhoubiancaitaa3(int index);

  // The eight lords' door and ghosts, dravik's words, the approach tiles, the altars, the final
  // battle and the spot by the final hall.
  static Script getScriptTemplet10010(int step, int id);
  static Script getScriptTemplet10040(int step, int id);
  static Script getScriptTemplet10041(int step, int id);
  static Script getScriptTemplet10042(int step, int id, std::vector<MyEventSpecialTipsItem> tips, Tile first,
                                      Tile second, int n);
  static Script getScriptTemplet10043(int step, int id);
  static Script getScriptTemplet10047(int step, int id, std::string key, int group, Tile a, Tile b, Tile c);
  static Script getScriptTemplet10048(int step, int id);
  // The final battle's monster group, by the altars won.
  static int getdravikid();

  // The line-link puzzle's node, and the chosen pair number it keeps.
  static Script getScriptTemplet10044(int step, int id, int pair, std::string nodeKey, std::string pairKey);
  static int getlianxianjiguan();
  static void setlianxianjiguan(int value);
  static void chongzhilianxian();

  // The ring boards: a first-ring tile, a second-ring tile (each with its tile and its two ring
  // neighbours, and their keys), the first ring's reset tile and its completion key.
  static Script getScriptTemplet10046(int step, int id, Tiles tiles, std::vector<std::string> keys);
  static Script getScriptTemplet10049(int step, int id, Tiles tiles, std::vector<std::string> keys);
  static Script getScriptTemplet10051(int step, int id);
  static void getyuanquanjiguan();

  // Closed-door tips, the censer hall's scene, the censers, the two coffin tables, the story
  // page and the loot coffins.
  static Script getScriptTemplet10007(int step, int id, std::string doorKey);
  static Script getScriptTemplet10008(int step, int id);
  static Script getScriptTemplet10009(int step, int id, std::string censerKey, Tile censer);
  static Script getScriptTemplet10011(int step, int id);
  static Script getScriptTemplet10012(int step, int id);
  static Script getScriptTemplet10013(int step, int id, std::vector<MyEventSpecialTipsItem> pages);
  static Script getScriptTemplet10016(int step, int id, std::vector<MyEventSpecialTipsItem> tips, std::string coffinKey,
                                      int lootGroup);

  // The ghost-valley elders: one of the four, the illusion elder's coffin, the fifth.
  static Script getScriptTemplet10014(int step, int id, std::string elderKey, int battle);
  static Script getScriptTemplet10015(int step, int id);
  static Script getScriptTemplet10017(int step, int id, std::string elderKey, int battle);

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

  // --- The third map.

  // The five-instrument mechanism: two inspect spots that give instruments, the door, the five
  // stands, and the check that sets the mechanism key once all five stands hold theirs.
  static Script getScriptTemplet9001(int step, int id);
  static Script getScriptTemplet9002(int step, int id);
  static Script getScriptTemplet9004(int step, int id);
  static Script getScriptTemplet9005(int step, int id, std::string titleKey, std::string optionKey,
                                     std::string placedTipKey, std::string standKey, int instrument);
  static bool getgewujiguantype();

  // The assassin story: the stone table, the guarded coffin and the story's coffin.
  static Script getScriptTemplet9012(int step, int id);
  static Script getScriptTemplet9013(int step, int id);
  static Script getScriptTemplet9014(int step, int id);

  // Coffins and story halls.
  static Script getScriptTemplet9006(int step, int id);
  static Script getScriptTemplet9007(int step, int id);
  static Script getScriptTemplet9010(int step, int id, std::vector<std::string> textKeys, std::string coffinKey);
  static Script getScriptTemplet9020(int step, int id, std::vector<std::string> textKeys, std::string coffinKey,
                                     std::vector<MyEventSpecialTipsItem> tips);
  static Script getScriptTemplet9022(int step, int id, std::vector<std::string> textKeys);
  static Script getScriptTemplet9045(int step, int id, std::vector<std::string> textKeys, std::string coffinKey);
  static Script getScriptTemplet9049(int step, int id, std::vector<std::string> textKeys, std::string coffinKey,
                                     std::vector<MyEventSpecialTipsItem> tips);

  // Loot spots, the lock, the offering and the talismans.
  static Script getScriptTemplet9015(int step, int id, std::vector<MyEventSpecialTipsItem> tips);
  static Script getScriptTemplet9017(int step, int id, std::vector<MyEventSpecialTipsItem> tips);
  static Script getScriptTemplet9019(int step, int id);
  static Script getScriptTemplet9021(int step, int id, std::vector<std::string> textKeys);
  static Script getScriptTemplet9043(int step, int id);
  static Script getScriptTemplet9048(int step, int id, std::vector<MyEventSpecialTipsItem> tips,
                                     std::string talismanKey);

  // Traps, transfers, doors and floor plates.
  static Script getScriptTemplet9016(int step, int id, std::vector<MyEventSpecialTipsItem> tips);
  static Script getScriptTemplet9023(int step, int id, BuffId buff);
  static Script getScriptTemplet9024(int step, int id, Tile destination);
  static Script getScriptTemplet9025(int step, int id, Tile destination);
  static Script getScriptTemplet9026(int step, int id);
  static Script getScriptTemplet9040(int step, int id);
  static Script getScriptTemplet9041(int step, int id, Tile plate, Tile gate, std::string key);
  static Script getScriptTemplet9042(int step, int id, std::string key, int monsterGroup, std::string doneKey,
                                     std::string retryKey);
  static Script getScriptTemplet9044(int step, int id, Tile destination, BuffId buff);
  static Script getScriptTemplet9047(int step, int id);

  // The four-beast grid games: the floors, the beast doors and the passage doors.
  static Script getScriptTemplet9028(int step, int id);
  static Script getScriptTemplet9029(int step, int id);
  static Script getScriptTemplet9030(int step, int id);
  static Script getScriptTemplet9031(int step, int id);
  static Script getScriptTemplet9032(int step, int id);
  static Script getScriptTemplet9033(int step, int id);
  static Script getScriptTemplet9034(int step, int id);
  static Script getScriptTemplet9035(int step, int id);
  static Script getScriptTemplet9036(int step, int id);
  static Script getScriptTemplet9037(int step, int id);
  static Script getScriptTemplet9038(int step, int id);
  static Script getScriptTemplet9039(int step, int id);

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
