#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

// A bitmap font in the text form of the .fnt format: "common" (line height, base), "page"
// (picture files), "char" (one glyph each) and "kerning" lines.
struct BitmapFont {
  struct Glyph {
    Rect rect;                       // in the page picture, top-left origin
    float xOffset = 0, yOffset = 0;  // from the pen and from the line's top, y down
    float xAdvance = 0;
    int page = 0;
  };

  float lineHeight = 0;
  float base = 0;
  std::vector<std::string> pages;  // asset names, beside the .fnt file
  std::unordered_map<uint32_t, Glyph> glyphs;
  std::map<std::pair<uint32_t, uint32_t>, float> kerning;

  const Glyph* glyph(uint32_t code) const;
  float kerningBetween(uint32_t first, uint32_t second) const;

  // Parses the text; `folder` is put before page file names. Null (one log line) when the text has
  // no usable common line or glyphs.
  static std::unique_ptr<BitmapFont> parse(std::string_view text, const std::string& folder, const std::string& source);
  // The font of an asset name, read once; null when it cannot be read.
  static const BitmapFont* load(const std::string& name);
  static void clearLoaded();
};

// The code points of UTF-8 text; bytes that do not form a character count as one each.
std::vector<uint32_t> decodeUtf8(std::string_view text);

}  // namespace engine
