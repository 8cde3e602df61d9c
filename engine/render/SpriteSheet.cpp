/*
 * Turns a sheet's property list into SheetFrame records. parseSpriteSheet passes each entry to
 * readEntry, which chooses between two sets of keys and reads the texts for rectangles and points
 * through readNumbers. An entry that fails at any step is counted and left out, and the others
 * still load.
 */
#include "engine/render/SpriteSheet.h"

#include <cmath>
#include <cstdlib>

#include "engine/base/Log.h"

namespace engine {
namespace {

// The numbers of a brace-and-comma text, in order; at most `count` of them.
int readNumbers(const std::string& text, float* out, int count) {
  // Braces and commas are skipped as separators without checking how they nest: "{{2,4},{30,20}}"
  // gives 2, 4, 30, 20.
  int found = 0;
  const char* p = text.c_str();
  while (*p && found < count) {
    if (*p == '{' || *p == '}' || *p == ',' || *p == ' ' || *p == '\t') {
      ++p;
      continue;
    }
    char* end = nullptr;
    float value = std::strtof(p, &end);
    // When strtof consumes nothing, p would never advance, so the loop has to end here. Infinities
    // and NaN end it too, and the count tells the caller what was read.
    if (end == p || !std::isfinite(value)) return found;
    out[found++] = value;
    p = end;
  }
  return found;
}

bool readEntry(const std::string& name, const ValueMap& entry, SheetFrame& frame) {
  frame.name = name;
  Vec2 sourceSize;
  // The rectangle is required. An offset or source size may be absent, but one that is present and
  // unreadable rejects the whole entry.
  if (entry.contains("frame")) {
    if (!parseSheetRect(entry.at("frame").asString(), frame.rect)) return false;
    frame.rotated = entry.at("rotated").asBool();
    if (const Value* offset = entry.find("offset"); offset && !parseSheetPoint(offset->asString(), frame.offset))
      return false;
    if (const Value* size = entry.find("sourceSize"); size && !parseSheetPoint(size->asString(), sourceSize))
      return false;
  } else if (entry.contains("textureRect")) {
    if (!parseSheetRect(entry.at("textureRect").asString(), frame.rect)) return false;
    frame.rotated = entry.at("textureRotated").asBool();
    if (const Value* offset = entry.find("spriteOffset"); offset && !parseSheetPoint(offset->asString(), frame.offset))
      return false;
    if (const Value* size = entry.find("spriteSourceSize"); size && !parseSheetPoint(size->asString(), sourceSize))
      return false;
  } else {
    return false;
  }
  // Zero sizes pass; only negative ones are refused.
  if (frame.rect.size.width < 0 || frame.rect.size.height < 0) return false;
  // Without a source size the picture was not trimmed.
  frame.originalSize = sourceSize.x > 0 && sourceSize.y > 0 ? Size(sourceSize.x, sourceSize.y) : frame.rect.size;
  return true;
}

}  // namespace

bool parseSheetRect(const std::string& text, Rect& out) {
  float n[4];
  // On failure `out` keeps its old value; numbers after the fourth are ignored.
  if (readNumbers(text, n, 4) != 4) return false;
  out = {n[0], n[1], n[2], n[3]};
  return true;
}

bool parseSheetPoint(const std::string& text, Vec2& out) {
  float n[2];
  if (readNumbers(text, n, 2) != 2) return false;
  out = {n[0], n[1]};
  return true;
}

SpriteSheet parseSpriteSheet(const ValueMap& root, const std::string& source) {
  SpriteSheet sheet;
  const ValueMap& metadata = root.at("metadata").asMap();
  sheet.textureFileName = metadata.at("realTextureFileName").asString();
  if (sheet.textureFileName.empty()) sheet.textureFileName = metadata.at("textureFileName").asString();

  int skipped = 0;
  for (const auto& [name, value] : root.at("frames").asMap()) {
    SheetFrame frame;
    if (readEntry(name, value.asMap(), frame))
      sheet.frames.push_back(std::move(frame));
    else
      ++skipped;
  }
  if (skipped > 0) log(LogLevel::Warning, "sprite sheet \"%s\": %d malformed frames skipped", source.c_str(), skipped);
  return sheet;
}

}  // namespace engine
