#pragma once

// The sounds of the buttons and panels that do not go through a scene's table of sounds.
inline constexpr const char* kButtonSound = "yx/anniu/anniu.mp3";
inline constexpr const char* kPanelOpenSound = "yx/anniu/kai.mp3";
inline constexpr const char* kPanelCloseSound = "yx/anniu/guan.mp3";
inline constexpr const char* kUiSounds[] = {kButtonSound, kPanelOpenSound, kPanelCloseSound};
