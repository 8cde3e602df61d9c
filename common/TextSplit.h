#pragma once

#include <string>
#include <string_view>
#include <vector>

// Appends to `pieces` (not cleared first) the pieces of `text` between occurrences of
// `separator`, empty pieces included, and always the rest after the last occurrence: "a_" gives
// "a" and "", "_a" gives "" and "a", and the empty text gives one empty piece. The stored lists
// and tables rely on both empty ends. A found separator is skipped whole; an empty separator gives
// the whole text as one piece.
void splitText(std::string_view text, std::string_view separator, std::vector<std::string>& pieces);
std::vector<std::string> splitText(std::string_view text, std::string_view separator);
