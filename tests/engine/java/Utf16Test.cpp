/*
 * Checks the conversion between UTF-8 and UTF-16 in both directions. Well-formed text must survive
 * the round trip, and malformed input must turn into U+FFFD instead of failing or swallowing the
 * characters around it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/java/Utf16.h"

namespace {

using namespace std::string_literals;

// The table covers the edges: U+FFFF is the last character that fits one UTF-16 unit, and
// U+10FFFF, the last of all, needs a surrogate pair.
TEST(Utf16, WellFormedTextRoundTrips) {
  struct Case {
    std::string utf8;
    std::u16string utf16;
  } cases[] = {
      {"", u""},
      {"openid", u"openid"},
      {"a\0b"s, u"a\0b"s},
      {"\xC3\xA9", u"\u00E9"},
      {"\xE5\xA2\x93\xE7\x81\xAF", u"\u5893\u706F"},
      {"\xEF\xBF\xBF", u"\uFFFF"},
      {"\xF0\x9D\x84\x9E", u"\U0001D11E"},
      {"\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.utf8));
    EXPECT_EQ(engine::utf8ToUtf16(c.utf8), c.utf16);
    EXPECT_EQ(engine::utf16ToUtf8(c.utf16), c.utf8);
  }
}

// Each byte that cannot be used gives its own U+FFFD, so E5 A2 before "z" gives two and the "z" is
// kept.
TEST(Utf16, MalformedUtf8BecomesReplacementCharacters) {
  struct Case {
    std::string utf8;
    std::u16string utf16;
  } cases[] = {
      {"\xFF", u"\uFFFD"},
      {"a\x80z", u"a\uFFFDz"},                            // a lone continuation byte
      {"\xC3", u"\uFFFD"},                                // cut short at the end
      {"\xE5\xA2z", u"\uFFFD\uFFFDz"},                    // cut short before another character
      {"\xC0\xAF", u"\uFFFD\uFFFD"},                      // overlong "/"
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},            // an encoded surrogate
      {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past the last plane
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.utf8));
    EXPECT_EQ(engine::utf8ToUtf16(c.utf8), c.utf16);
  }
}

TEST(Utf16, UnpairedSurrogatesBecomeReplacementCharacters) {
  EXPECT_EQ(engine::utf16ToUtf8(u"a\xD834"s), "a\xEF\xBF\xBD");
  // The literal is split because "b" is a hex digit and would otherwise be read as part of the
  // escape.
  EXPECT_EQ(engine::utf16ToUtf8(u"\xDD1E"
                                u"b"s),
            "\xEF\xBF\xBD"
            "b");
  // The first D834 has no partner and is replaced; the second pairs with DD1E and gives U+1D11E.
  EXPECT_EQ(engine::utf16ToUtf8(u"\xD834\xD834\xDD1E"s), "\xEF\xBF\xBD\xF0\x9D\x84\x9E");
}

}  // namespace
