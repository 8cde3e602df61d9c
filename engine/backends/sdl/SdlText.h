#pragma once

#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/backends/Backend.h"

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace engine {

// Fonts by file, size and outline width, opened once: each outline width keeps a font of its own,
// since changing a font's outline throws away its rendered glyphs. A font that cannot be opened
// falls back to the default. Each file is read once and its fonts read their glyphs from memory:
// from the file, every glyph a new text needs cost a seek and a read.
class SdlFontCache {
 public:
  SdlFontCache() = default;
  ~SdlFontCache();
  SdlFontCache(const SdlFontCache&) = delete;
  SdlFontCache& operator=(const SdlFontCache&) = delete;

  // Null only when neither the file nor the default font opens.
  TTF_Font* font(const std::string& file, int size, int outline = 0);

  static const char* defaultFontFile();

 private:
  TTF_Font* open(const std::string& file, int size, int outline);
  std::map<std::tuple<std::string, int, int>, TTF_Font*> fonts_;
  // Each font file's bytes, which its fonts read until they close; empty when it cannot be read.
  std::map<std::string, std::vector<unsigned char>> files_;
};

// Renders a label's text with its outline, shadow, wrapping and alignment into straight-alpha
// pixels, one texture pixel per design point. Null when no font opens.
SDL_Surface* renderTextSurface(SdlFontCache& fonts, const TextStyle& style, std::string_view text);
// The size of that surface, without making it; empty when no font opens.
Size textSurfaceSize(SdlFontCache& fonts, const TextStyle& style, std::string_view text);

}  // namespace engine
