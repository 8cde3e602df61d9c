#pragma once

#include <string>
#include <vector>

#include "model/Script.h"
#include "model/ScriptListBuilders.h"

// The first script table, the innermost of the three: the first chapter's scripts, and the
// generic templates that the outer tables place with their own ids and arguments. Every template
// takes the step asked for (-1: the header alone) and the id first, keeps no state and returns a
// fresh script.
class ScriptList : public ScriptListBuilders {
 public:
  // The script with the id at that step; notFound when the table has no row for the id.
  static Script getScriptById(int step, int id);

  // Loot containers.
  static Script getScriptTemplet88(int step, int id, int kind, int battleGroup, int battleChance, int lootGroup,
                                   int lootChance, int trapBuff, int trapChance);
  static Script getScriptTemplet115(int step, int id, int kind, int battleGroup, int battleChance, int lootGroup,
                                    int lootChance, int trapBuff, int trapChance);
  static Script getScriptTemplet116(int step, int id, int kind, int battleGroup, int battleChance, int lootGroup,
                                    int lootChance, int trapBuff, int trapChance);
  static Script getScriptTemplet117(int step, int id, int kind, int battleGroup, int battleChance, int lootGroup,
                                    int lootChance, int trapBuff, int trapChance);
  static Script getScriptTemplet118(int step, int id, int kind, int battleGroup, int battleChance, int lootGroup,
                                    int lootChance, int trapBuff, int trapChance);
  static Script getScriptTemplet133(int step, int id);
  static Script getScriptTemplet143(int step, int id, int kind, int battleGroup, int battleChance, int lootGroup,
                                    int lootChance, int trapBuff, int trapChance);
  static Script getScriptTemplet136(int step, int id, int kind, int battleGroup, int battleChance, int lootGroup,
                                    int lootChance, int trapBuff, int trapChance, int secondLootGroup);

  // Doors and gates.
  static Script getScriptTemplet9(int step, int id);
  static Script getScriptTemplet10(int step, int id, int battleGroup);
  static Script getScriptTemplet32(int step, int id);

  // Dig spots, inspect tips and notes.
  static Script getScriptTemplet38(int step, int id);
  static Script getScriptTemplet89(int step, int id, std::vector<std::string> textKeys);
  static Script getScriptTemplet106(int step, int id, std::vector<std::string> textKeys);
  static Script getScriptTemplet110(int step, int id, std::vector<std::string> textKeys, std::string background);
  static Script getScriptTemplet160(int step, int id, std::vector<std::string> textKeys);
  static Script getScriptTemplet135(int step, int id, std::vector<std::string> textKeys, int noteItem);

  // Pit traps, step-on transfers and random-buff traps.
  static Script getScriptTemplet155(int step, int id, Tile destination);
  static Script getScriptTemplet156(int step, int id, std::string mapName, Tile destination, int direction);
  static Script getScriptTemplet157(int step, int id);
  static Script getScriptTemplet158(int step, int id, Tile destination);

  // Chests of the first rooms.
  static Script getScriptTemplet0(int step, int id, Tile tile);
  static Script getScriptTemplet1(int step, int id, Tile tile, std::string sprite, int battleGroup);
  static Script getScriptTemplet4(int step, int id, Tile tile, std::string sprite, int lootGroup);
  static Script getScriptTemplet5(int step, int id, Tile tile, std::string sprite, int battleGroup, int lootGroup);
  static Script getScriptTemplet6(int step, int id, Tile tile, std::string sprite, int battleGroup, int lootGroup,
                                  std::string prompt);
  static Script getScriptTemplet7(int step, int id, Tile tile, std::string sprite, int battleGroup, std::string prompt);
  static Script getScriptTemplet8(int step, int id, Tile tile, std::string sprite, int lootGroup, std::string prompt);

  // Random-level containers.
  static Script getScriptTemplet161(int step, int id, int type, int firstChance, int secondChance, int thirdChance);

  // Sealed doors and chests.
  static Script getScriptTemplet11(int step, int id);
  static Script getScriptTemplet12(int step, int id, int battle);
  static Script getScriptTemplet13(int step, int id, int lootGroup);
  static Script getScriptTemplet14(int step, int id);
  static Script getScriptTemplet15(int step, int id, int battle);

  // Simple chests.
  static Script getScriptTemplet16(int step, int id, int battle);
  static Script getScriptTemplet17(int step, int id, int lootGroup);
  static Script getScriptTemplet18(int step, int id, int unread, int lootGroup);
  static Script getScriptTemplet19(int step, int id, int lootGroup);
  static Script getScriptTemplet21(int step, int id, int lootGroup);
  static Script getScriptTemplet28(int step, int id, int lootGroup);
  static Script getScriptTemplet29(int step, int id, int lootGroup);

  // Chests searched again and left-over items.
  static Script getScriptTemplet22(int step, int id, Tile tile, std::string unreadSprite, int lootGroup);
  static Script getScriptTemplet25(int step, int id, Tile tile, int lootGroup);
  static Script getScriptTemplet30(int step, int id);

  // Cooking sites.
  static Script getScriptTemplet33(int step, int id, Tile site);
  static Script getScriptTemplet34(int step, int id, Tile site, std::string setUpCompletionKey);
  static Script getScriptTemplet35(int step, int id, std::string setUpCompletionKey);
  static Script getScriptTemplet37(int step, int id, std::string setUpCompletionKey);

  // Step-on traps and a step-on transfer.
  static Script getScriptTemplet36(int step, int id, std::string mapName, Tile tile, int direction);
  static Script getScriptTemplet39(int step, int id);
  static Script getScriptTemplet40(int step, int id);
  static Script getScriptTemplet41(int step, int id);
  static Script getScriptTemplet42(int step, int id);
  static Script getScriptTemplet43(int step, int id, int battle);
  static Script getScriptTemplet44(int step, int id, int battle);
  static Script getScriptTemplet45(int step, int id);
  static Script getScriptTemplet46(int step, int id);
  static Script getScriptTemplet47(int step, int id);
  static Script getScriptTemplet48(int step, int id);

  // Four linked search spots.
  static Script getScriptTemplet60(int step, int id);

  // White ape coffin encounter.
  static Script getScriptTemplet65(int step, int id);

  // Story spot and step-on texts.
  static Script getScriptTemplet61(int step, int id, Tile tile);
  static Script getScriptTemplet66(int step, int id, std::vector<std::string> textKeys);
  static Script getScriptTemplet69(int step, int id, std::string textKey, int speaker);

  // Four-statue rotation puzzle.
  static Script getScriptTemplet62(int step, int id, Tile tile);

  // Grid-game floor.
  static Script getScriptTemplet67(int step, int id);

  // Ancient-writing tablets.
  static Script getScriptTemplet68(int step, int id, Tile tile, std::string textKey);
  static Script getScriptTemplet70(int step, int id, std::string introKey, std::string textKey);

  // Doors tied to the red-monkey switch.
  static Script getScriptTemplet72(int step, int id);
  static Script getScriptTemplet73(int step, int id);

  // Speaking-figure encounter and its hint spots.
  static Script getScriptTemplet76(int step, int id, Tile tile, std::string firstKey, std::string secondKey);
  static Script getScriptTemplet77(int step, int id, Tile tile);

  // Talking shadow pair.
  static Script getScriptTemplet93(int step, int id);
  static Script getScriptTemplet94(int step, int id);

  // Coffins with a tip and loot.
  static Script getScriptTemplet90(int step, int id, Tile tile, std::vector<std::string> textKeys, int lootGroup);
  static Script getScriptTemplet92(int step, int id, std::vector<std::string> textKeys, Tile tile, int lootGroup);

  // Note with a guardian battle, and a companion freed with an item.
  static Script getScriptTemplet79(int step, int id);
  static Script getScriptTemplet80(int step, int id);

  // Door tips, conditional doors and a shutting passage.
  static Script getScriptTemplet74(int step, int id);
  static Script getScriptTemplet75(int step, int id);
  static Script getScriptTemplet86(int step, int id);
  static Script getScriptTemplet91(int step, int id);

  // Teleport points, exits home, a revealed area and an empty script.
  static Script getScriptTemplet84(int step, int id, std::string switchKey);
  static Script getScriptTemplet81(int step, int id);
  static Script getScriptTemplet82(int step, int id, std::vector<std::string> textKeys);
  static Script getScriptTemplet83(int step, int id);

  // Shadow pair encounter.
  static Script getScriptTemplet95(int step, int id);

  // Guarded cache with a fight-or-leave choice.
  static Script getScriptTemplet96(int step, int id);

  // Plate-opened door and key door.
  static Script getScriptTemplet97(int step, int id);
  static Script getScriptTemplet98(int step, int id);
  static Script getScriptTemplet112(int step, int id);

  // Plate-triggered animation pairs.
  static Script getScriptTemplet99(int step, int id);
  static Script getScriptTemplet100(int step, int id);
  static Script getScriptTemplet101(int step, int id);
  static Script getScriptTemplet102(int step, int id);

  // Coffin, statue and ghost-child scripts.
  static Script getScriptTemplet103(int step, int id);
  static Script getScriptTemplet104(int step, int id, Tile tile, int actionId);
  static Script getScriptTemplet105(int step, int id);

  // White-soul scene and its loot spot.
  static Script getScriptTemplet107(int step, int id);
  static Script getScriptTemplet108(int step, int id);
  static Script getScriptTemplet113(int step, int id);

  // First-map finale and return home.
  static Script getScriptTemplet111(int step, int id);

  // White ape reward.
  static Script getScriptTemplet120(int step, int id);

  // Four-coffin chamber, scholar and dark door.
  static Script getScriptTemplet121(int step, int id);
  static Script getScriptTemplet122(int step, int id);
  static Script getScriptTemplet142(int step, int id);

  // Red monkey fights and the gate at (21, 79).
  static Script getScriptTemplet124(int step, int id);
  static Script getScriptTemplet126(int step, int id);
  static Script getScriptTemplet139(int step, int id);
  static Script getScriptTemplet141(int step, int id);

  // Pressure plates, gate tip and locked doors.
  static Script getScriptTemplet125(int step, int id);
  static Script getScriptTemplet127(int step, int id);
  static Script getScriptTemplet128(int step, int id);
  static Script getScriptTemplet129(int step, int id);
  static Script getScriptTemplet132(int step, int id);

  // Small first-map scripts.
  static Script getScriptTemplet130(int step, int id);
  static Script getScriptTemplet131(int step, int id);
  static Script getScriptTemplet134(int step, int id);
  static Script getScriptTemplet137(int step, int id);
  static Script getScriptTemplet140(int step, int id);

  // Seven-coffin sequence.
  static Script getScriptTemplet145(int step, int id);
  static Script getScriptTemplet146(int step, int id);
  static Script getScriptTemplet147(int step, int id);
  static Script getScriptTemplet148(int step, int id);
  static Script getScriptTemplet149(int step, int id);
  static Script getScriptTemplet150(int step, int id);
  static Script getScriptTemplet151(int step, int id);
  static Script getScriptTemplet152(int step, int id, std::vector<std::string> textKeys, std::string background);

  // Story coffin with two endings.
  static Script getScriptTemplet144(int step, int id);

  // Trapped coffin with a choice.
  static Script getScriptTemplet153(int step, int id);

  // Cauldron tip and kick loot, gated by finished scripts.
  static Script getScriptTemplet154(int step, int id);
  static Script getScriptTemplet999(int step, int id, Tile tile);

  // Random door and dark door.
  static Script getScriptTemplet162(int step, int id);
  static Script getScriptTemplet163(int step, int id);
};
