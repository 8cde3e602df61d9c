/*
 * Turns bytes into Base64 text and back by regrouping bits, three bytes to four sextets. The
 * decoding table is built at compile time from the same alphabet string the encoder indexes, so
 * the two directions cannot drift apart. Decoding is one pass that gathers a partial group in an
 * integer; it gives up at the first bad character and drops what it had decoded so far.
 */
#include "engine/io/Base64.h"

#include <array>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr int kSkip = -2;
constexpr int kInvalid = -1;

constexpr std::array<int, 256> makeDecodeTable() {
  std::array<int, 256> table{};
  for (int& entry : table) entry = kInvalid;
  // The string's closing null is left out, so a zero byte in a text stays invalid.
  for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = i;
  for (char blank : {' ', '\t', '\n', '\r'}) table[static_cast<unsigned char>(blank)] = kSkip;
  return table;
}

constexpr std::array<int, 256> kDecode = makeDecodeTable();

}  // namespace

std::string base64Encode(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    unsigned triple = static_cast<unsigned char>(bytes[i]) << 16 | static_cast<unsigned char>(bytes[i + 1]) << 8 |
                      static_cast<unsigned char>(bytes[i + 2]);
    out += kAlphabet[triple >> 18 & 63];
    out += kAlphabet[triple >> 12 & 63];
    out += kAlphabet[triple >> 6 & 63];
    out += kAlphabet[triple & 63];
  }
  size_t left = bytes.size() - i;
  if (left > 0) {
    // A lone "M" (77) gives the sextets 19 and 16, so "TQ=="; the zero low bits fill up the second
    // sextet.
    unsigned triple = static_cast<unsigned char>(bytes[i]) << 16;
    if (left == 2) triple |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    out += kAlphabet[triple >> 18 & 63];
    out += kAlphabet[triple >> 12 & 63];
    out += left == 2 ? kAlphabet[triple >> 6 & 63] : '=';
    out += '=';
  }
  return out;
}

std::optional<std::string> base64Decode(std::string_view text) {
  std::string out;
  out.reserve(text.size() / 4 * 3);
  unsigned bits = 0;
  int count = 0;    // sextets in the current group
  int padding = 0;  // "=" seen; only more padding and blanks may follow
  for (char c : text) {
    int code = kDecode[static_cast<unsigned char>(c)];
    if (code == kSkip) continue;
    // Has to come before the test for invalid characters, as the table marks "=" invalid too.
    if (c == '=') {
      // Padding only completes a group of two or three sextets.
      if (count < 2 || count + padding >= 4) {
        log(LogLevel::Warning, "Base64 text has a misplaced \"=\"");
        return std::nullopt;
      }
      ++padding;
      continue;
    }
    if (code == kInvalid || padding > 0) {
      log(LogLevel::Warning, "Base64 text holds an invalid character");
      return std::nullopt;
    }
    bits = bits << 6 | static_cast<unsigned>(code);
    if (++count == 4) {
      out += static_cast<char>(bits >> 16 & 255);
      out += static_cast<char>(bits >> 8 & 255);
      out += static_cast<char>(bits & 255);
      bits = 0;
      count = 0;
    }
  }
  if (count == 1) {
    log(LogLevel::Warning, "Base64 text ends in the middle of a byte");
    return std::nullopt;
  }
  // Two sextets hold 12 bits, of which the upper 8 are the byte: "QQ" gives 16 << 6 | 16 = 1040,
  // and 1040 >> 4 is 65, "A". The low bits are dropped.
  if (count == 2) out += static_cast<char>(bits >> 4 & 255);
  if (count == 3) {
    out += static_cast<char>(bits >> 10 & 255);
    out += static_cast<char>(bits >> 2 & 255);
  }
  return out;
}

}  // namespace engine
