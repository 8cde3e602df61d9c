#pragma once

// Story keys whose texts carry a person's name, in one list so that the script tables that write
// them and the map that reads them spell them alike.
namespace StoryKeys {

// The nickname of the companion who walks the second map with the party.
inline constexpr const char* kMap2Companion = "velmir";

// The second map's companion episode.
inline constexpr const char* kMap2CompanionStory = "map2_switch_story_velmir";
inline constexpr const char* kMap2CompanionHiddenDoor = "map2_switch_anmen_velmir";
inline constexpr const char* kMap2CompanionBoss = "map2_switch_boss_velmir";
inline constexpr const char* kMap2CompanionFinish = "map2_switch_finish_velmir";

// The companion's coffin on the second map; setting it moves the home story on.
inline constexpr const char* kMap2CompanionCoffin = "map2_switch_velmir_guancai";
// The guardian of the second map's twin coffins.
inline constexpr const char* kMap2Guardian = "map2_switch_oskarn_guai";
// The main coffin at (87, 19) of the third map.
inline constexpr const char* kMap3MainCoffin = "map3_switch_87_19_teskar";
// All three coffins of the third map's hall are open.
inline constexpr const char* kMap3HallCoffins = "map3_switch_quillan";
// The rescue on the fifth map (a default-store key).
inline constexpr const char* kMap5Rescue = "map5_save_dorvelin";
// The fourth map's companion: joined, and the end of the escort.
inline constexpr const char* kMap4CompanionJoin = "map4_switch_tervin_join";
inline constexpr const char* kMap4CompanionEnd = "map4_switch_tervin_end";

}  // namespace StoryKeys
