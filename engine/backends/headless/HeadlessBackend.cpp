/*
 * Takes no input, counts what a frame would have drawn and works out text sizes by arithmetic,
 * without fonts or pixels.
 */
#include "engine/backends/headless/HeadlessBackend.h"

#include <algorithm>
#include <cmath>

namespace engine {

void HeadlessBackend::pollInput(const View&, std::vector<InputEvent>&) {}

void HeadlessBackend::drawFrame(const DrawList& list, Color4B, const View&) {
  ++framesDrawn_;
  quadsInLastFrame_ = list.quadCount();
}

TextureData HeadlessBackend::loadImage(const std::string&) {
  // Sizes are read from picture headers by the texture cache; no pixels are needed here.
  return {};
}

TextureData HeadlessBackend::renderText(const TextStyle& style, std::string_view text) {
  return {measureText(style, text), nullptr};
}

// Walks the text once and ends a line at a newline or before the character that would pass
// maxLineWidth. At size 24 with a limit of 30, "abc" advances 12 a letter: c would reach 36, so
// the result is 24 x 60. Empty text still has one line, 0 x 30.
Size HeadlessBackend::measureText(const TextStyle& style, std::string_view text) {
  const float glyph = style.fontSize * 0.5f, lineHeight = style.fontSize * 1.25f;
  float lineWidth = 0, widest = 0;
  int lines = 1;
  auto breakLine = [&] {
    widest = std::max(widest, lineWidth);
    lineWidth = 0;
    ++lines;
  };
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\n') {
      breakLine();
      continue;
    }
    if ((c & 0xC0) == 0x80) continue;  // continuation byte of a multi-byte character
    float advance = c < 0x80 ? glyph : style.fontSize;
    // Requiring lineWidth > 0 keeps a character wider than the limit from leaving an empty line
    // before it.
    if (style.maxLineWidth > 0 && lineWidth + advance > style.maxLineWidth && lineWidth > 0) breakLine();
    lineWidth += advance;
  }
  widest = std::max(widest, lineWidth);
  Size size{std::ceil(widest), std::ceil(lines * lineHeight)};
  if (style.dimensions.width > 0) size.width = style.dimensions.width;
  if (style.dimensions.height > 0) size.height = style.dimensions.height;
  return size;
}

}  // namespace engine
