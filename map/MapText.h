#pragma once

#include <string>
#include <string_view>
#include <vector>

// Appends the pieces of `text` between each `delimiter` to `out` (not cleared first); the piece
// after the last delimiter is always appended, also when it is empty. As the level and store
// formats are cut everywhere in the map code.
void split(std::string_view text, std::string_view delimiter, std::vector<std::string>* out);
std::vector<std::string> split(std::string_view text, std::string_view delimiter);

// The decimal integer at the start of `text` ("12abc" gives 12), 0 when there is none.
int textToInt(std::string_view text);
float textToFloat(std::string_view text);
// True when the whole text is a decimal integer (an optional sign and digits).
bool isIntegerText(std::string_view text);
