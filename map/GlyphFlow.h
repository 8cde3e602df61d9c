#pragma once

#include <string>
#include <vector>

// Where each character of a text written one by one stands: its offset along its line and the
// line's number. Characters advance by their own widths, and a line breaks between words, or
// inside a word that is wider than a line by itself (a text without spaces breaks anywhere).
struct GlyphPlace {
  float x = 0;
  int line = 0;
};

std::vector<GlyphPlace> flowGlyphs(const std::vector<std::string>& characters, const std::vector<float>& widths,
                                   float lineWidth);
