#pragma once

#include <string>
#include <vector>

// The frame over the whole home, and the home's layout (under "res/").
inline constexpr const char* kHomeFramePicture = "du_img/ipad.png";
inline constexpr const char* kHomeLayout = "MainScene.csb";

// The pictures the home loads as it starts: its frame and its layout's, among them the large
// backdrop and the night's cover, each taking milliseconds to decode.
std::vector<std::string> homeStartPictures();
