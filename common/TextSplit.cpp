/*
 * Cuts text in one left-to-right scan; the returning form has the appending form fill a new list.
 */
#include "common/TextSplit.h"

void splitText(std::string_view text, std::string_view separator, std::vector<std::string>& pieces) {
  if (separator.empty()) {
    pieces.emplace_back(text);
    return;
  }
  size_t start = 0;
  for (size_t found = text.find(separator); found != std::string_view::npos; found = text.find(separator, start)) {
    pieces.emplace_back(text.substr(start, found - start));
    start = found + separator.size();
  }
  // For "a_" start is now 2, the text's length, where substr still gives an empty piece.
  pieces.emplace_back(text.substr(start));
}

std::vector<std::string> splitText(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  splitText(text, separator, pieces);
  return pieces;
}
