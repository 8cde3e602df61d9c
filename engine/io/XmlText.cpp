#include "engine/io/XmlText.h"

#include <array>
#include <cstdio>

namespace engine {
namespace {

// The reference a byte is written as, or null for a byte written as it is.
constexpr const char* namedReference(char c) {
  switch (c) {
    case '&':
      return "&amp;";
    case '<':
      return "&lt;";
    case '>':
      return "&gt;";
    case '"':
      return "&quot;";
    case '\'':
      return "&apos;";
    default:
      return nullptr;
  }
}

// Bytes written as they are: a table, since a long text asks about every byte.
constexpr std::array<bool, 256> kPlain = [] {
  std::array<bool, 256> plain{};
  for (int c = 0x20; c < 256; ++c) plain[c] = !namedReference(static_cast<char>(c));
  return plain;
}();

bool isPlain(char c) {
  return kPlain[static_cast<unsigned char>(c)];
}

}  // namespace

void appendEscapedXml(std::string& out, std::string_view text) {
  // Long texts (the explored map, lists of items) are mostly plain: their runs are copied whole.
  size_t i = 0;
  while (i < text.size()) {
    size_t end = i;
    while (end < text.size() && isPlain(text[end])) ++end;
    out.append(text, i, end - i);
    if (end == text.size()) return;
    const char c = text[end];
    if (const char* named = namedReference(c)) {
      out += named;
    } else {
      char reference[8];
      std::snprintf(reference, sizeof reference, "&#%d;", c);
      out += reference;
    }
    i = end + 1;
  }
}

}  // namespace engine
