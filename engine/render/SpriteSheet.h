#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/io/Value.h"

namespace engine {

// One frame entry of a sheet, in the terms of SpriteFrame.
struct SheetFrame {
  std::string name;
  Rect rect;
  bool rotated = false;
  Vec2 offset;
  Size originalSize;
};

struct SpriteSheet {
  std::string textureFileName;  // from the metadata; empty when the sheet names none
  std::vector<SheetFrame> frames;
};

// Reads a sheet's root dictionary: "frames" (name to entry, in the keys of either the
// "frame"/"offset"/"rotated"/"sourceSize" form or the "textureRect"/"spriteOffset"/
// "textureRotated"/"spriteSourceSize" form) and "metadata". Malformed entries are skipped with
// one log line per sheet.
SpriteSheet parseSpriteSheet(const ValueMap& root, const std::string& source);

// "{{x,y},{w,h}}" and "{x,y}" as sheets write them; false when the text holds fewer numbers.
bool parseSheetRect(const std::string& text, Rect& out);
bool parseSheetPoint(const std::string& text, Vec2& out);

}  // namespace engine
