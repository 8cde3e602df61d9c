#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Number text as the data files write it, read and written the same way in every locale.

// The whole text (surrounding blanks allowed) must be one decimal integer; out-of-range fails.
std::optional<int64_t> parseWholeInteger(std::string_view text);
// The whole text (surrounding blanks allowed) must be one decimal number ("1.5", "-2e3", "nan", "inf").
std::optional<double> parseWholeNumber(std::string_view text);

// The number at the start of the text after blanks, truncated towards zero, the rest ignored
// ("12px" is 12, "3.7" is 3, "1e3" is 1000); out-of-range values are clamped. Empty when no number
// starts the text.
std::optional<int64_t> parseLeadingInteger(std::string_view text);
// Truncates towards zero, clamping to the range; empty for NaN.
std::optional<int64_t> truncateToInteger(double value);
// The decimal number at the start of the text after blanks, the rest ignored ("1.5m" is 1.5).
std::optional<double> parseLeadingNumber(std::string_view text);

// Rounds to float; values beyond its range become infinities instead of undefined behaviour.
float narrowToFloat(double value);

// The shortest text that reads back as the same value.
std::string formatNumber(double value);
std::string formatNumber(float value);

}  // namespace engine
