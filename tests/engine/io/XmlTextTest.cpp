#include <gtest/gtest.h>

#include <string>

#include "engine/io/XmlText.h"

namespace {

using namespace std::string_literals;

// Plain runs are copied whole: every byte around, between and after the escaped ones must come
// through once, in order, and what is appended follows what the output already held.
TEST(XmlText, EscapesEachSpecialByteAndKeepsThePlainRunsAroundIt) {
  const struct {
    std::string text, escaped;
  } cases[] = {
      {"", ""},
      {"0010111", "0010111"},
      {"a&b", "a&amp;b"},
      {"<>\"'&", "&lt;&gt;&quot;&apos;&amp;"},
      {"&start", "&amp;start"},
      {"end&", "end&amp;"},
      {"line\r\nnext\t", "line&#13;&#10;next&#9;"},
      {"\x01x\x1f", "&#1;x&#31;"},
      {"中文 ü\x7f", "中文 ü\x7f"},
      {"a\0b"s, "a&#0;b"},
  };
  for (const auto& c : cases) {
    std::string out = "held|";
    engine::appendEscapedXml(out, c.text);
    EXPECT_EQ(out, "held|" + c.escaped) << c.text;
  }
}

}  // namespace
