#pragma once

// The game's two text faces, found through the asset search paths.
inline constexpr const char* kPlainFont = "fonts/arial.ttf";
inline constexpr const char* kBrushFont = "fonts/hwkt.ttf";
