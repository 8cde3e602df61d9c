/*
 * Breaks text greedily: newlines and spaces are placed one at a time, while a run of other
 * characters is measured whole before it is placed.
 */
#include "map/GlyphFlow.h"

#include <cstddef>

namespace {

bool isSpace(const std::string& character) {
  return character == " ";
}

}  // namespace

std::vector<GlyphPlace> flowGlyphs(const std::vector<std::string>& characters, const std::vector<float>& widths,
                                   float lineWidth) {
  // Characters without a width, or widths without a character, are dropped.
  const size_t count = characters.size() < widths.size() ? characters.size() : widths.size();
  std::vector<GlyphPlace> places(count);
  float x = 0;
  int line = 0;
  auto breakLine = [&] {
    ++line;
    x = 0;
  };
  for (size_t i = 0; i < count;) {
    if (characters[i] == "\n") {
      places[i] = {x, line};
      breakLine();
      ++i;
      continue;
    }
    if (isSpace(characters[i])) {
      // A space that ends a line is not carried to the start of the next.
      places[i] = {x, line};
      if (x > 0) x += widths[i];
      ++i;
      continue;
    }
    size_t end = i;
    float word = 0;
    for (; end < count && !isSpace(characters[end]) && characters[end] != "\n"; ++end) word += widths[end];
    // At x 6 a word of 5 overflows a width of 10 and moves down. The x > 0 test avoids leaving an
    // empty line.
    if (x > 0 && x + word > lineWidth) breakLine();
    for (; i < end; ++i) {
      if (x > 0 && x + widths[i] > lineWidth) breakLine();
      places[i] = {x, line};
      x += widths[i];
    }
  }
  return places;
}
