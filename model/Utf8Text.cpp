/*
 * Walks UTF-8 text by the size its lead bytes announce, so that cuts fall between characters.
 * Continuation bytes are not checked. On a byte that can start no character, utf8_substr gives up
 * with an empty string, while utf8Characters keeps what it has read so far.
 */
#include "model/Utf8Text.h"

namespace {

// The byte length of the character a lead byte starts; 0 for a byte that starts none.
size_t characterSize(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 0;
}

}  // namespace

std::string utf8_substr(const std::string& text, unsigned start, unsigned length) {
  if (length == 0) return std::string();
  const bool toEnd = length == static_cast<unsigned>(-1);
  size_t startByte = std::string::npos, endByte = std::string::npos;
  unsigned i = 0;
  for (size_t p = 0; p < text.size(); ++i) {
    if (i == start) startByte = p;
    // The end follows the walk until character start + length is reached, and its byte offset is
    // the exclusive end.
    if (toEnd || start + length >= i) endByte = p;
    const size_t size = characterSize(static_cast<unsigned char>(text[p]));
    if (size == 0) return std::string();
    p += size;
  }
  // Here i is the number of characters, so a range reaching the end takes the rest. For "aé" with
  // start 1 and length 1, i is 2 and bytes 1 to 3 are returned.
  if (toEnd || start + length >= i) endByte = text.size();
  if (startByte == std::string::npos || endByte == std::string::npos || endByte < startByte) return std::string();
  return text.substr(startByte, endByte - startByte);
}

std::vector<std::string> utf8Characters(const std::string& text, size_t limit) {
  std::vector<std::string> characters;
  for (size_t p = 0; p < text.size() && characters.size() < limit;) {
    const size_t size = characterSize(static_cast<unsigned char>(text[p]));
    // A last character cut short by the end of the text is left out.
    if (size == 0 || p + size > text.size()) break;
    characters.push_back(text.substr(p, size));
    p += size;
  }
  return characters;
}
