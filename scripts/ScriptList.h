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
};
