#pragma once

#include <string>
#include <vector>

inline constexpr const char* kVignettePicture = "kou1.png";
inline constexpr const char* kBarPicture = "map/information/information_bottom_bg.png";
inline constexpr const char* kNoticeBoxPicture = "du_img/msgbox.png";
inline constexpr const char* kGuideCoverPicture = "qzr_donghua/new_combat/black_bg.png";

// The pictures the map loads as it starts: the large ones (the vignette over the view, the torch and its glow,
// the bar, the box of the first notice, the cover of a first descent's guide), each taking
// milliseconds to decode, then the frame's small ones.
std::vector<std::string> mapStartPictures();
