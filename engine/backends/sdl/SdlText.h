#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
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

// Texts laid out (wrapped, measured and placed) since the last frame was drawn: a label is
// measured as it is made and drawn soon after, often in the same frame, and shaping its lines twice
// cost as much as drawing them.
class SdlTextLayouts {
 public:
  struct TextBlock;
  SdlTextLayouts();
  ~SdlTextLayouts();
  SdlTextLayouts(const SdlTextLayouts&) = delete;
  SdlTextLayouts& operator=(const SdlTextLayouts&) = delete;

  // Null when no font opens.
  const TextBlock* layOut(SdlFontCache& fonts, const TextStyle& style, std::string_view text);
  void clear();

 private:
  std::unordered_map<std::string, std::optional<TextBlock>> laid_;
};

// Renders a label's text with its outline, shadow, wrapping and alignment into straight-alpha
// pixels, one texture pixel per design point. Null when no font opens. With `layouts`, a text laid
// out there is taken from it, and one laid out now is kept in it.
SDL_Surface* renderTextSurface(SdlFontCache& fonts, SdlTextLayouts& layouts, const TextStyle& style,
                               std::string_view text);
SDL_Surface* renderTextSurface(SdlFontCache& fonts, const TextStyle& style, std::string_view text);
// The size of that surface, without making it; empty when no font opens.
Size textSurfaceSize(SdlFontCache& fonts, SdlTextLayouts& layouts, const TextStyle& style, std::string_view text);
Size textSurfaceSize(SdlFontCache& fonts, const TextStyle& style, std::string_view text);

}  // namespace engine
