#pragma once

// The game's three text faces, found through the asset search paths.
inline constexpr const char* kPlainFont = "fonts/arial.ttf";
inline constexpr const char* kBrushFont = "fonts/hwkt.ttf";
inline constexpr const char* kFigureFont = "fonts/309.ttf";
