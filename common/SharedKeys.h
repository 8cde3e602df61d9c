#pragma once

// The store keys that one scene writes and another reads, named once. Each says who writes it and
// who reads it; keys that stay inside one scene are spelt where they are used. All live in the
// default store unless a line says otherwise.
namespace shared_keys {

// The money carried into a tomb: the home writes it as the party leaves, the map's shop and scripts
// change it, the home takes it back.
inline constexpr const char* kQian = "Qian";
// The story's progress through the maps: the map's script writes it; the home's panels, episodes,
// market and merchants and the battle read it.
inline constexpr const char* kMapJD = "Map_JD";
// The home episode to run: the home's story and the map's scripts write it; the home reads it at start.
inline constexpr const char* kJuQingID = "JuQing_ID";
// The party: the home writes it as the party leaves, the map's scripts change it, the home reads
// it back as the party walks in and clears it.
inline constexpr const char* kRWList = "RW_List";
// The carried items: the home writes them as the party leaves, the map and the furnace change
// them, the home takes them back; the memorandum reads them.
inline constexpr const char* kWPList = "WP_List";
// The carried artefacts: the home writes them as the party leaves; the map and the battle read them.
inline constexpr const char* kSQList = "SQ_List";
// The maps bought: the shop writes it (from the home or the map); the descent panel reads it.
inline constexpr const char* kMapBuy = "Map_Buy";
// The divination's sign: the home writes it; the home's panel and the map read it.
inline constexpr const char* kGuaxiang = "Guaxiang";
// The effects' and the music's volume: the options panel writes them; the home and the map read them.
inline constexpr const char* kYinXiao = "YinXiao";
inline constexpr const char* kYinYue = "YinYue";
// The diamonds and when the free ones were last taken: the shop writes and reads them from the
// home and from the map alike.
inline constexpr const char* kZuanNum = "Zuan_Num";
inline constexpr const char* kZuanFreeTime = "Zuan_FreeTime";
// Who died in a tomb: the battle and the map write it; the home reads it on return and clears it.
inline constexpr const char* kBattleDead = "battle_dead";
// Whether the player is an adult (1): the title writes it; the home and the map read it for the
// play-time limit.
inline constexpr const char* kCmAdult = "cm_adult";
// The script that goes on across a scene change and its step: the map writes them, the home clears
// them (-1) at start, the map reads them.
inline constexpr const char* kContinuityScriptId = "continuity_script_id";
inline constexpr const char* kContinuityScriptInfo = "continuity_script_info";
// The scene the game resumes in ("home" or a map): the title, the loading scene, the home, the map
// and the battle write it; the loading scene, the map and the battle read it.
inline constexpr const char* kCurrentMapName = "current_map_name";
// The party's hunger on a map: the home resets it (100) at start; the map reads and writes it.
inline constexpr const char* kHunger = "hunger";
// The party's blood and buffs on a map: the home clears it at start; the map reads and writes it.
inline constexpr const char* kPeoplesState = "peoples_state";
// Failed map loads: the map counts them, the home clears them when a party comes back, the title reads them.
inline constexpr const char* kMapLoadingFailed = "map_loading_failed";
// The fifth map's deepest level reached: the map writes it, the descent panel reads it.
inline constexpr const char* kMap5MaxLevel = "map5_max_level";
// The fifth map's way out is open ("a"): its scripts set it; the home, which then drops the fifth
// map's store, and the map read it.
inline constexpr const char* kMap5SaveRandomFlyOpen = "map5_save_random_fly_open";
// The first map's curse: the descent panel writes it; the home's story and the map read it.
inline constexpr const char* kMap1SwitchZuzhou = "map1_switch_zuzhou";
// The third map's head taken from the table: the home writes it as the item comes home; the map's
// decorations and scripts read it.
inline constexpr const char* kMap3SwitchTou = "map3_switch_87_19_tou";
// The level the fifth map starts at (in the fifth map's store): the home's choice writes it; the map reads it.
inline constexpr const char* kBeginLevel = "begin_level";

}  // namespace shared_keys
