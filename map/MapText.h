#pragma once

#include <string>
#include <string_view>

// The decimal integer at the start of `text` ("12abc" gives 12), 0 when there is none.
int textToInt(std::string_view text);
float textToFloat(std::string_view text);
// True when the whole text is a decimal integer (an optional sign and digits).
bool isIntegerText(std::string_view text);
