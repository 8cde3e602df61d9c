#pragma once

#include <string>
#include <vector>

// Switches of the first map that only the first table's scripts name, so that the scripts that
// write them and any reader spell them alike.
namespace FirstMapStoryKeys {

// The guarded cache at (47, 51): a fight was lost or fled, so searches go straight to the choice.
inline constexpr const char* kCacheGuardStays = "map1_switch_shouwei_baoxiang";

// The story coffin at (40, 19) gave its reward on the path of the fight or of the talk; a scene
// cut short afterwards goes on with that path's story.
inline constexpr const char* kStoryCoffinFoughtReward = "map1_switch_guancai_tessek_zhan";
inline constexpr const char* kStoryCoffinSparedReward = "map1_switch_guancai_tessek_tan";

// Talking to either shadow sets both; a shadow that is gone retires its talking script.
inline constexpr const char* kBlackShadowMet = "map1_switch_heiying";
inline constexpr const char* kWhiteShadowMet = "map1_switch_baiying";
inline constexpr const char* kBlackShadowGone = "map1_switch_heiying_xiaoshi";
inline constexpr const char* kWhiteShadowGone = "map1_switch_baiying_xiaoshi";
// The two shadows speak with these faces wherever they speak.
inline constexpr const char* kBlackShadowPortrait = "map/event/speak/heiying.png";
inline constexpr const char* kWhiteShadowPortrait = "map/event/speak/baiying.png";

// The four copies of the linked search spot; the door at the hall's end waits for all of them.
inline std::vector<std::string> searchSpotCompletions() {
  return {"map1_script_38_20_301_complete", "map1_script_43_20_301_complete", "map1_script_38_14_301_complete",
          "map1_script_43_14_301_complete"};
}

}  // namespace FirstMapStoryKeys
