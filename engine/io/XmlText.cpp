#include "engine/io/XmlText.h"

#include <cstdio>

namespace engine {

void appendEscapedXml(std::string& out, std::string_view text) {
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&apos;";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char reference[8];
          std::snprintf(reference, sizeof reference, "&#%d;", c);
          out += reference;
        } else {
          out += c;
        }
    }
  }
}

}  // namespace engine
