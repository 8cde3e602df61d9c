#pragma once

#include <string>
#include <vector>

// Under a member's name in the party slots.
inline constexpr const char* kNameBackPicture = "map/information/name_bg.png";

// A member's portrait in the party slots.
std::string portraitPicture(int memberId);
// The pictures the map's build shows of the stored party: each member's portrait and the backing
// of the names; then those of the lead's figure.
std::vector<std::string> mapPartyPictures();
