#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.h"

// Under a member's name in the party slots.
inline constexpr const char* kNameBackPicture = "map/information/name_bg.png";
// That strip's light ground. A name wider than the strip runs onto the dark bust; edged in this
// colour it reads there too, and on the strip the edge does not show.
inline constexpr engine::Color4B kNameBackEdge{240, 230, 208, 255};

// A member's portrait in the party slots.
std::string portraitPicture(int memberId);
// The pictures the map's build shows of the stored party: each member's portrait and the backing
// of the names; then those of the lead's figure.
std::vector<std::string> mapPartyPictures();
