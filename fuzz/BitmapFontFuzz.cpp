// Bitmap-font reader: any text must give a font or a refusal, and a font only sizes a label can use.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/render/BitmapFont.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text = fuzz::quietText(data, size);
  auto font = engine::BitmapFont::parse(text, "f/", "fuzz");
  engine::decodeUtf8(text);
  if (!font) return 0;
  if (!(font->lineHeight > 0) || font->pages.empty() || font->glyphs.empty()) __builtin_trap();
  for (const auto& [code, glyph] : font->glyphs) {
    if (glyph.rect.size.width < 0 || glyph.rect.size.height < 0) __builtin_trap();
    if (!std::isfinite(glyph.xAdvance) || !std::isfinite(glyph.yOffset)) __builtin_trap();
  }
  return 0;
}
