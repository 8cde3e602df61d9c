/*
 * Converts text between UTF-8 and UTF-16 one code point at a time, replacing what is malformed and
 * going on, so a conversion does not fail on bad input.
 */
#include "engine/java/Utf16.h"

#include <cstdint>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one code point at `i` and moves past it; a malformed sequence gives U+FFFD and moves one
// byte on.
char32_t decodeUtf8(std::string_view text, size_t& i) {
  // The cast keeps bytes from 0x80 up positive where char is signed; the mask and range tests
  // below rely on that.
  auto byte = [&](size_t at) { return static_cast<uint8_t>(text[at]); };
  uint8_t lead = byte(i);
  if (lead < 0x80) {
    ++i;
    return lead;
  }
  size_t length;
  char32_t point;
  // The smallest code point that needs this length. It exposes overlong forms: C0 80 decodes to 0,
  // which is below 0x80, and so ends up as two replacements, one for each byte.
  char32_t minimum;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, point = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, point = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, point = lead & 0x07, minimum = 0x10000;
  } else {
    ++i;
    return kReplacement;
  }
  // A sequence cut off by the end of the text is given up before its missing bytes are read; E2 82
  // alone gives two replacements.
  if (i + length > text.size()) {
    ++i;
    return kReplacement;
  }
  for (size_t k = 1; k < length; ++k) {
    uint8_t next = byte(i + k);
    if ((next & 0xC0) != 0x80) {
      ++i;
      return kReplacement;
    }
    // Each following byte adds six bits: F0 9F 98 80 goes 0, 0x1F, 0x7D8, 0x1F600.
    point = (point << 6) | (next & 0x3F);
  }
  // Overlong forms, surrogates and points past the last plane are not characters.
  if (point < minimum || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
    ++i;
    return kReplacement;
  }
  i += length;
  return point;
}

void appendUtf8(std::string& out, char32_t point) {
  if (point < 0x80) {
    out += static_cast<char>(point);
  } else if (point < 0x800) {
    out += static_cast<char>(0xC0 | (point >> 6));
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else if (point < 0x10000) {
    out += static_cast<char>(0xE0 | (point >> 12));
    out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (point >> 18));
    out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  }
}

bool isHighSurrogate(char16_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}
bool isLowSurrogate(char16_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

std::u16string utf8ToUtf16(std::string_view text) {
  std::u16string out;
  // Enough for any input, since no sequence gives more UTF-16 units than it has bytes: four bytes
  // give two units, a bad byte gives one.
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    char32_t point = decodeUtf8(text, i);
    if (point < 0x10000) {
      out += static_cast<char16_t>(point);
    } else {
      // Splits the 20 bits above the basic plane into two halves: U+1F600 leaves 0xF600, which
      // gives D83D and DE00.
      point -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (point >> 10));
      out += static_cast<char16_t>(0xDC00 + (point & 0x3FF));
    }
  }
  return out;
}

std::string utf16ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char16_t unit = text[i];
    // The bounds test comes before the look at the next unit, so a high surrogate at the very end
    // counts as unpaired.
    if (isHighSurrogate(unit) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
      appendUtf8(out, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00));
      ++i;
    } else if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
      appendUtf8(out, kReplacement);
    } else {
      appendUtf8(out, unit);
    }
  }
  return out;
}

}  // namespace engine
