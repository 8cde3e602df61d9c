/*
 * Converts between text and numbers with std::from_chars and std::to_chars, which pay no heed to
 * the locale. The whole-text parsers trim both ends and accept only when the conversion stops at
 * the very end; the leading parsers skip blanks in front and ignore what follows the number.
 */
#include "engine/io/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace engine {
namespace {

bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::string_view withoutLeadingBlanks(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  return text;
}

// from_chars takes no leading "+"; the files may carry one.
std::string_view withoutPlus(std::string_view text) {
  // A plus before another sign stays, so from_chars refuses "+-5" instead of reading it as -5.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
  return text;
}

template <typename T>
std::string formatShortest(T value) {
  // The shortest form of a double takes at most 24 characters, as in -2.2250738585072014e-308, so
  // it fits.
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace

std::optional<int64_t> parseWholeInteger(std::string_view text) {
  text = withoutPlus(trimmed(text));
  int64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

std::optional<double> parseWholeNumber(std::string_view text) {
  text = withoutPlus(trimmed(text));
  double value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

std::optional<int64_t> parseLeadingInteger(std::string_view text) {
  text = withoutPlus(withoutLeadingBlanks(text));
  int64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // For "1e3" the integer conversion stops at the "e" with 1, so the text is read again as a
  // double to give 1000.
  bool fraction = end != text.data() + text.size() && (*end == '.' || *end == 'e' || *end == 'E');
  // Plain integers are read exactly; only fractions and exponents go through a double.
  if (error == std::errc() && !fraction) return value;
  // from_chars leaves value untouched when out of range, so the sign alone picks the limit.
  if (error == std::errc::result_out_of_range && !fraction)
    return text.front() == '-' ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
  std::optional<double> number = parseLeadingNumber(text);
  return number ? truncateToInteger(*number) : std::nullopt;
}

std::optional<int64_t> truncateToInteger(double value) {
  if (std::isnan(value)) return std::nullopt;
  if (value <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
  // The literal rounds to 2^63 as a double, one more than int64_t holds, hence >=. The next double
  // below it is 2^63 - 1024, which the cast can take.
  if (value >= 9223372036854775807.0) return std::numeric_limits<int64_t>::max();
  return static_cast<int64_t>(value);
}

std::optional<double> parseLeadingNumber(std::string_view text) {
  text = withoutPlus(withoutLeadingBlanks(text));
  double value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc()) return std::nullopt;
  return value;
}

float narrowToFloat(double value) {
  constexpr double kLargest = std::numeric_limits<float>::max();
  // NaN fails both comparisons and reaches the cast, which keeps it NaN.
  if (value > kLargest) return std::numeric_limits<float>::infinity();
  if (value < -kLargest) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(value);
}

std::string formatNumber(double value) {
  return formatShortest(value);
}
std::string formatNumber(float value) {
  return formatShortest(value);
}

}  // namespace engine
