/*
 * Maps the completion key of a finished script to what should follow from it, using two fixed
 * tables. One lookup gives at most one snapshot set for a map and key; the other gathers every
 * effect listed for a key. Both compare whole texts and only return values, so carrying out the
 * effects is left to the caller. The tables are independent, and a key may stand in both.
 */
#include "scripts/ScriptCompletions.h"

namespace {

// A row matches only if map and key both agree, although the key's text already begins with the
// map's name.
struct SnapshotRow {
  const char* map;
  const char* key;
  // Must not be 0, since the lookup returns 0 for no match.
  int set;
};

// The first digit of a set follows the map's number, but the numbers may have gaps: map3 has 3011
// and 3014.
constexpr SnapshotRow kSnapshotRows[] = {
    {"map1", "map1_script_68_14_1015_complete", 1001},   {"map1", "map1_script_98_25_172_complete", 1002},
    {"map1", "map1_script_91_35_1071_complete", 1003},   {"map1", "map1_script_47_14_52_complete", 1004},
    {"map1", "map1_script_34_14_1044_complete", 1005},   {"map1", "map1_script_65_48_1074_complete", 1006},
    {"map1", "map1_script_27_79_52_complete", 1007},     {"map1", "map1_script_63_71_52_complete", 1008},
    {"map2", "map2_script_60_28_5045_complete", 2001},   {"map2", "map2_script_73_44_8114_complete", 2002},
    {"map2", "map2_script_63_54_5022_complete", 2003},   {"map2", "map2_script_73_71_8472_complete", 2004},
    {"map2", "map2_script_22_54_8128_complete", 2005},   {"map2", "map2_script_10_79_8131_complete", 2006},
    {"map3", "map3_script_229_18_6206_complete", 3011},  {"map3", "map3_script_229_48_6202_complete", 3014},
    {"map4", "map4_script_73_32_10087_complete", 4001},  {"map4", "map4_script_94_31_10084_complete", 4002},
    {"map4", "map4_script_56_42_10088_complete", 4003},  {"map4", "map4_script_37_29_6224_complete", 4004},
    {"map4", "map4_script_51_54_6241_complete", 4005},   {"map4", "map4_script_79_60_10303_complete", 4006},
    {"map4", "map4_script_161_54_10106_complete", 4007}, {"map4", "map4_script_160_36_10107_complete", 4008},
};

struct EffectRow {
  const char* key;
  CompletionEffect effect;
};

// Shortens the most common kind of row; the story and statistics rows spell out their kind.
constexpr CompletionEffect achievement(int id) {
  return {CompletionEffect::Kind::Achievement, id};
}

// In the order the rows are tested; a key may stand in more than one row.
const EffectRow kEffectRows[] = {
    {"map1_script_107_91_327_complete", achievement(20)},
    {"outdoor_map1_script__complete", achievement(23)},
    {"map1_script_45_94_1028_complete", achievement(25)},
    {"map2_script_73_68_5025_complete", achievement(35)},
    {"map2_script_74_67_5026_complete", achievement(35)},
    {"map2_script_52_77_8413_complete", achievement(36)},
    {"map2_script_52_76_8414_complete", achievement(36)},
    {"map2_script_52_75_8415_complete", achievement(36)},
    {"map2_script_52_74_8416_complete", achievement(36)},
    {"map2_script_52_73_8417_complete", achievement(36)},
    {"map2_script_16_51_5029_complete", achievement(37)},
    {"map2_script_142_25_5035_complete", achievement(38)},
    {"map2_script_60_18_5043_complete", achievement(39)},
    {"map2_script_9_87_5040_complete", {CompletionEffect::Kind::StoryEpisode, 10}},
    {"map1_script_20_35_172_complete", achievement(29)},
    {"map1_script_22_40_172_complete", achievement(29)},
    {"map1_script_98_25_172_complete", achievement(29)},
    {"map1_script_67_33_8530_complete", achievement(29)},
    {"map1_script_60_75_8530_complete", achievement(29)},
    {"map2_script_49_39_8467_complete", achievement(29)},
    {"map2_script_56_22_8468_complete", achievement(29)},
    {"map1_script_68_14_1015_complete", achievement(26)},
    {"map1_script_8_89_1040_complete", achievement(26)},
    {"map1_script_13_89_1043_complete", achievement(26)},
    {"map1_script_51_14_1032_complete", achievement(26)},
    {"map1_script_34_14_1044_complete", achievement(26)},
    {"map1_script_21_27_1044_complete", achievement(26)},
    {"map1_script_22_13_310_complete", achievement(26)},
    {"map1_script_9_82_1079_complete", achievement(26)},
    {"map2_script_61_8_8463_complete", achievement(26)},
    {"map2_script_73_51_8464_complete", achievement(26)},
    {"map2_script_5_34_5017_complete", achievement(26)},
    {"map2_script_98_30_8372_complete", achievement(26)},
    {"map2_script_109_32_8369_complete", achievement(26)},
    {"map2_script_63_54_5022_complete", achievement(26)},
    {"map2_script_142_25_5035_complete", achievement(26)},
    {"map1_script_70_35_8490_complete", achievement(11)},
    {"map1_script_43_49_8491_complete", achievement(11)},
    {"map1_script_46_79_8492_complete", achievement(11)},
    {"map1_script_98_76_8493_complete", achievement(11)},
    {"outdoor_map1_script_8_21_8527_complete", {CompletionEffect::Kind::StatisticsHook, 3003}},
    {"outdoor_map1_script_8_21_8527_complete", achievement(11)},
};

}  // namespace

// The first matching row wins, so a second row with the same map and key would never be reached.
// For example, map1 with map1_script_68_14_1015_complete gives 1001, while the same key with map2
// gives 0.
int completionSnapshotSet(const std::string& mapName, const std::string& completionKey) {
  for (const SnapshotRow& row : kSnapshotRows) {
    if (mapName == row.map && completionKey == row.key) return row.set;
  }
  return 0;
}

// The scan does not stop at a match, so the effects come back in table order:
// outdoor_map1_script_8_21_8527_complete yields the statistics hook 3003 and then achievement 11.
// An unlisted key yields an empty list. Different keys may yield the same id, as the two keys for
// achievement 35 do, so the caller can receive it more than once.
std::vector<CompletionEffect> completionEffects(const std::string& completionKey) {
  std::vector<CompletionEffect> effects;
  for (const EffectRow& row : kEffectRows) {
    if (completionKey == row.key) effects.push_back(row.effect);
  }
  return effects;
}
