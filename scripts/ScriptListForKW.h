#pragma once

#include <string>
#include <vector>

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

  // --- The third map (and two passages of the fourth).
  // Doors, passages and inspect tips.
  static Script getScriptTemplet3001(int step, int id);
  static Script getScriptTemplet3002(int step, int id);
  static Script getScriptTemplet3009(int step, int id);
  static Script getScriptTemplet3012(int step, int id);
  static Script getScriptTemplet3034(int step, int id, std::string key);
  static Script getScriptTemplet3037(int step, int id, std::string key, std::vector<std::string> textKeys);
  static Script getScriptTemplet3038(int step, int id);
  static Script getScriptTemplet3039(int step, int id);
  static Script getScriptTemplet3040(int step, int id);
  static Script getScriptTemplet3041(int step, int id);
  static Script getScriptTemplet3052(int step, int id, std::string key);
  static Script getScriptTemplet3053(int step, int id, std::string key);
  static Script getScriptTemplet3065(int step, int id);
  static Script getScriptTemplet3066(int step, int id);
  static Script getScriptTemplet3077(int step, int id);

  // Loot spots.
  static Script getScriptTemplet3005(int step, int id);
  static Script getScriptTemplet3007(int step, int id);
  static Script getScriptTemplet3008(int step, int id);
  static Script getScriptTemplet3010(int step, int id);
  static Script getScriptTemplet3014(int step, int id);
  static Script getScriptTemplet3018(int step, int id, std::string key, int lootGroup);
  static Script getScriptTemplet3026(int step, int id);
  static Script getScriptTemplet3028(int step, int id);
  static Script getScriptTemplet3031(int step, int id);
  static Script getScriptTemplet3032(int step, int id);
  static Script getScriptTemplet3049(int step, int id);

  // Guarded objects, traps and the boulder riddle.
  static Script getScriptTemplet3011(int step, int id);
  static Script getScriptTemplet3015(int step, int id, BuffId buff);
  static Script getScriptTemplet3016(int step, int id, std::string key, Tile tile, int battleGroup);
  static Script getScriptTemplet3017(int step, int id);
  static Script getScriptTemplet3033(int step, int id, std::string key, int battleGroup);
  static Script getScriptTemplet3035(int step, int id);
  static Script getScriptTemplet3036(int step, int id);
  static Script getScriptTemplet3042(int step, int id, std::string key, Tile destination);
  static Script getScriptTemplet3048(int step, int id);
  static Script getScriptTemplet3051(int step, int id);

  // Folding screens with the sliding-block board.
  static Script getScriptTemplet3004(int step, int id);
  static Script getScriptTemplet3006(int step, int id);
  static Script getScriptTemplet3013(int step, int id);
  static Script getScriptTemplet3025(int step, int id);
  static Script getScriptTemplet3027(int step, int id);

  // Box-and-lock mechanisms and the immortal path.
  static Script getScriptTemplet3019(int step, int id);
  static Script getScriptTemplet3020(int step, int id);
  static Script getScriptTemplet3021(int step, int id);
  static Script getScriptTemplet3022(int step, int id);
  static Script getScriptTemplet3023(int step, int id);
  static Script getScriptTemplet3043(int step, int id);
  static Script getScriptTemplet3044(int step, int id);
  static Script getScriptTemplet3063(int step, int id);

  // Rotating statues, tea trays, the octagonal plate and the blood-drop altar.
  static Script getScriptTemplet3003(int step, int id, Tile tile);
  static Script getScriptTemplet3029(int step, int id, std::string key);
  static Script getScriptTemplet3030(int step, int id);
  static Script getScriptTemplet3045(int step, int id, int item);
  static Script getScriptTemplet3046(int step, int id);
  static Script getScriptTemplet3047(int step, int id);
  static Script getScriptTemplet3050(int step, int id);

  // The nine-yin palace and its exit.
  static Script getScriptTemplet3024(int step, int id);
  static Script getScriptTemplet3062(int step, int id);

  // The four-beast hall and the final hall.
  static Script getScriptTemplet3054(int step, int id);
  static Script getScriptTemplet3055(int step, int id);
  static Script getScriptTemplet3056(int step, int id);
  static Script getScriptTemplet3057(int step, int id);
  static Script getScriptTemplet3058(int step, int id);
  static Script getScriptTemplet3059(int step, int id, std::string key, std::vector<std::string> textKeys);
  static Script getScriptTemplet3060(int step, int id);
  static Script getScriptTemplet3061(int step, int id);
  static Script getScriptTemplet3064(int step, int id);

  // --- The fourth and fifth maps.
  // Doors, small objects, traps and transfer points of the fourth map, and later doors.
  static Script getScriptTemplet3067(int step, int id);
  static Script getScriptTemplet3069(int step, int id);
  static Script getScriptTemplet3070(int step, int id);
  static Script getScriptTemplet3087(int step, int id);
  static Script getScriptTemplet3099(int step, int id, std::string key);
  static Script getScriptTemplet3102(int step, int id);
  static Script getScriptTemplet3121(int step, int id, std::string key);
  static Script getScriptTemplet3122(int step, int id);
  static Script getScriptTemplet3123(int step, int id);
  static Script getScriptTemplet3124(int step, int id);
  static Script getScriptTemplet3125(int step, int id);
  static Script getScriptTemplet3139(int step, int id);
  static Script getScriptTemplet3140(int step, int id);
  static Script getScriptTemplet3141(int step, int id);
  static Script getScriptTemplet3142(int step, int id, std::string key);
  // The steles and the lords' ghosts.
  static Script getScriptTemplet3068(int step, int id);
  static Script getScriptTemplet3071(int step, int id);
  static Script getScriptTemplet3072(int step, int id);
  static Script getScriptTemplet3073(int step, int id);
  static Script getScriptTemplet3074(int step, int id);
  static Script getScriptTemplet3075(int step, int id);
  static Script getScriptTemplet3078(int step, int id);
  static Script getScriptTemplet3086(int step, int id);
  static Script getScriptTemplet3101(int step, int id);
  // Box-and-lock mechanisms of the fourth and fifth maps.
  static Script getScriptTemplet3076(int step, int id);
  static Script getScriptTemplet3090(int step, int id);
  static Script getScriptTemplet3091(int step, int id);
  static Script getScriptTemplet3092(int step, int id);
  static Script getScriptTemplet3100(int step, int id);
  static Script getScriptTemplet3135(int step, int id);
  // The cauldron and the curse.
  static Script getScriptTemplet3084(int step, int id);
  static Script getScriptTemplet3085(int step, int id);
  static Script getScriptTemplet3088(int step, int id);
  static Script getScriptTemplet3089(int step, int id);
  // The zither room.
  static Script getScriptTemplet3108(int step, int id);
  static Script getScriptTemplet3109(int step, int id);
  static Script getScriptTemplet3110(int step, int id, Tile tile);
  // --- The fourth map's ghost door, escort, mirror hall and gambler, and the fifth map.
  // Ghost-door coffins and the ghost show.
  static Script getScriptTemplet3079(int step, int id);
  static Script getScriptTemplet3080(int step, int id);
  static Script getScriptTemplet3081(int step, int id);
  static Script getScriptTemplet3082(int step, int id);
  static Script getScriptTemplet3083(int step, int id);
  // Mirror hall.
  static Script getScriptTemplet3093(int step, int id);
  static Script getScriptTemplet3094(int step, int id, std::string key, Tile tile);
  static Script getScriptTemplet3095(int step, int id);
  static Script getScriptTemplet3096(int step, int id);
  static Script getScriptTemplet3097(int step, int id);
  static Script getScriptTemplet3098(int step, int id);
  // The ghost show, a single coffin, the gambler and a coffin with loot.
  static Script getScriptTemplet3103(int step, int id);
  static Script getScriptTemplet3104(int step, int id);
  static Script getScriptTemplet3105(int step, int id);
  static Script getScriptTemplet3106(int step, int id);
  static Script getScriptTemplet3107(int step, int id);
  static Script getScriptTemplet3111(int step, int id);
  // Companion escort over the plates.
  static Script getScriptTemplet3112(int step, int id);
  static Script getScriptTemplet3113(int step, int id);
  static Script getScriptTemplet3114(int step, int id);
  static Script getScriptTemplet3115(int step, int id);
  static Script getScriptTemplet3116(int step, int id);
  static Script getScriptTemplet3117(int step, int id);
  static Script getScriptTemplet3118(int step, int id);
  static Script getScriptTemplet3119(int step, int id);
  static Script getScriptTemplet3120(int step, int id);
  // Fifth map: rescue, bet rooms, boss rooms, gates and exits.
  static Script getScriptTemplet3126(int step, int id);
  static Script getScriptTemplet3127(int step, int id, Tile tile);
  static Script getScriptTemplet3128(int step, int id);
  static Script getScriptTemplet3129(int step, int id, Tile roomTile);
  static Script getScriptTemplet3130(int step, int id);
  static Script getScriptTemplet3131(int step, int id);
  static Script getScriptTemplet3132(int step, int id);
  static Script getScriptTemplet3133(int step, int id, Tile firstTile, Tile secondTile);
  static Script getScriptTemplet3134(int step, int id, std::string key);
  static Script getScriptTemplet3136(int step, int id);
  static Script getScriptTemplet3137(int step, int id);
  static Script getScriptTemplet3138(int step, int id);
};
