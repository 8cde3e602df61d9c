#pragma once

#include <string>

#include "model/Script.h"
#include "model/ScriptListBuilders.h"

// The second script table: the second to fifth maps' scripts, behind the first table. Every
// template takes the step asked for (-1: the header alone) and the id first, keeps no state and
// returns a fresh script.
class ScriptListForKW : public ScriptListBuilders {
 public:
  // The first table's answer when it knows the id, else this table's own; notFound when neither does.
  static Script getScriptById(int step, int id);

  // Doors, plates and offerings of the second map.
  static Script getScriptTempletTest(int step, int id);
  static Script getScriptTemplet1001(int step, int id, std::string completionKey);
  static Script getScriptTemplet1002(int step, int id);
  static Script getScriptTemplet1003(int step, int id);
  static Script getScriptTemplet1004(int step, int id);
  static Script getScriptTemplet1005(int step, int id);
  static Script getScriptTemplet1006(int step, int id);
  static Script getScriptTemplet1007(int step, int id, std::string offeringSwitch);
  static Script getScriptTemplet1008(int step, int id);

  // Coffins of the second map.
  static Script getScriptTemplet1009(int step, int id);
  static Script getScriptTemplet1010(int step, int id);
  static Script getScriptTemplet1011(int step, int id);
  static Script getScriptTemplet1012(int step, int id);
  static Script getScriptTemplet1013(int step, int id);
  static Script getScriptTemplet1014(int step, int id);

  // The illusion: its trap, its four search spots and its coffin.
  static Script getScriptTemplet1015(int step, int id);
  static Script getScriptTemplet1016(int step, int id);
  static Script getScriptTemplet1017(int step, int id);

  // Stone piles.
  static Script getScriptTemplet1018(int step, int id);
  static Script getScriptTemplet1019(int step, int id);
  static Script getScriptTemplet1020(int step, int id);
  static Script getScriptTemplet1021(int step, int id);

  // The tomb owner's coffin and the coffin of its key.
  static Script getScriptTemplet1022(int step, int id);
  static Script getScriptTemplet1023(int step, int id);

  // The hidden door with its companion.
  static Script getScriptTemplet1025(int step, int id);
  static Script getScriptTemplet1026(int step, int id);
  static Script getScriptTemplet1027(int step, int id);
  static Script getScriptTemplet1029(int step, int id);
  static Script getScriptTemplet1030(int step, int id);

  // Transfer points and small scripts.
  static Script getScriptTemplet1031(int step, int id, std::string pointKey);
  static Script getScriptTemplet1032(int step, int id);
  static Script getScriptTemplet1033(int step, int id, Tile door);
  static Script getScriptTemplet1034(int step, int id);
  static Script getScriptTemplet1035(int step, int id);
  static Script getScriptTemplet1036(int step, int id, int kind, int battleGroup, int battleChance, int lootGroup,
                                     int lootChance, int buff, int buffChance);
  static Script getScriptTemplet1037(int step, int id);
  static Script getScriptTemplet1038(int step, int id);
  static Script getScriptTemplet1039(int step, int id);
  static Script getScriptTemplet1040(int step, int id);
};
