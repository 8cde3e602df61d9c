/*
 * Checks reading and writing of property lists: the type and order of entries, a round trip,
 * broken or very deep text, and lookup of files through the search paths. Tests that expect a
 * failure put a LogLines on the stack, which takes over the global log sink for its lifetime, and
 * some count the lines it gathered. The file test also changes the shared SearchPaths instance and
 * resets it before and after.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/io/PropertyList.h"
#include "engine/io/SearchPaths.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::Value;
using testing_support::TempFolder;

// Collects the log lines of one test.
class LogLines {
 public:
  // The sink holds a pointer to this object, so the object must stay where it was built until its
  // destructor runs.
  LogLines() {
    engine::setLogSink([this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  }
  // Without this, later log lines would be added to a vector that no longer exists.
  ~LogLines() { engine::setLogSink({}); }
  std::vector<std::string> lines;
};

// MAPwidth stands twice with different values and the second key would sort to the end, so a
// reader that merges or sorts keys is caught.
const char* kLevel = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//X//DTD PLIST 1.0//EN" "plist.dtd">
<plist version="1.0">
<dict>
  <key>MAPwidth</key><string>120</string>
  <key>zz_last_alphabetically</key><integer>-42</integer>
  <key>bg</key><string>bg &amp; &lt;one&gt; 中文</string>
  <key>ratio</key><real>1.5</real>
  <key>on</key><true/>
  <key>off</key><false/>
  <key>when</key><date>2020-01-01T00:00:00Z</date>
  <key>blob</key><data>AAEC</data>
  <key>list</key><array><string>a</string><integer>2</integer><dict/></array>
  <key>nested</key><dict><key>inner</key><string>  spaced  </string></dict>
  <key>MAPwidth</key><string>999</string>
  <key>empty</key><string/>
</dict>
</plist>)";

TEST(PropertyList, ReadsEveryTypeInFileOrder) {
  Value::Map map = engine::readPropertyList(kLevel);
  std::vector<std::string> keys;
  // Iteration shows both entries of the repeated key, while at finds only the first.
  for (const auto& [key, value] : map) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"MAPwidth", "zz_last_alphabetically", "bg", "ratio", "on", "off", "when",
                                            "blob", "list", "nested", "MAPwidth", "empty"}));
  EXPECT_EQ(map.at("MAPwidth").asInt(), 120) << "the first entry of a repeated key wins";
  EXPECT_EQ(map.at("zz_last_alphabetically").type(), Value::Type::Integer);
  EXPECT_EQ(map.at("zz_last_alphabetically").asInt(), -42);
  EXPECT_EQ(map.at("bg").asString(), "bg & <one> 中文");
  EXPECT_DOUBLE_EQ(map.at("ratio").asDouble(), 1.5);
  EXPECT_EQ(map.at("on").type(), Value::Type::Boolean);
  EXPECT_TRUE(map.at("on").asBool());
  // The default is the opposite of the expected value, so false can only come from the text.
  EXPECT_FALSE(map.at("off").asBool(true));
  EXPECT_EQ(map.at("when").asString(), "2020-01-01T00:00:00Z");
  // Data stays as its Base64 text and is not decoded to bytes, just as a date stays a string.
  EXPECT_EQ(map.at("blob").asString(), "AAEC");
  const Value& list = map.at("list");
  ASSERT_EQ(list.asVector().size(), 3u);
  EXPECT_EQ(list[0].asString(), "a");
  EXPECT_EQ(list[1].asInt(), 2);
  EXPECT_EQ(list[2].type(), Value::Type::Dictionary);
  // Spaces at the ends of a string are part of its value.
  EXPECT_EQ(map.at("nested")["inner"].asString(), "  spaced  ");
  EXPECT_EQ(map.at("empty").type(), Value::Type::String);
}

TEST(PropertyList, WriteThenReadGivesTheSameValue) {
  Value::Map inner{{"x", 1}, {"y", Value::Vector{}}};
  // These values are easily lost on the way. The big integer is one beyond 2^53 in size, so
  // passing it through a double would change it; 2.0 must come back as a real and not an integer;
  // and a string of blanks must not shrink to an empty one.
  Value::Map root{
      {"text", "quotes \" ' & <tags> and\r\nline\tbreaks 中文"},
      {"big", int64_t{-9007199254740993}},
      {"real", 0.1},
      {"whole real", 2.0},
      {"yes", true},
      {"no", false},
      {"blank", "   "},
      {"list", Value::Vector{"a", 2, 3.5, Value::Map{}}},
      {"inner", inner},
      {"text", "second entry of the same key is kept"},
  };
  std::string written = engine::writePropertyList(Value(root));
  std::optional<Value> back = engine::parsePropertyList(written);
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, Value(root));
  // Writing the value that was read gives the same text again, so repeated saving does not drift.
  EXPECT_EQ(engine::writePropertyList(*back), written);
}

TEST(PropertyList, BrokenTextGivesOneLineAndAnEmptyDictionary) {
  const char* cases[] = {
      "",
      "not xml at all",
      "<plist><dict><key>a</key><string>1</string>",     // cut short
      "<plist><dict><key>a</key></dict></plist>",        // key without value
      "<plist><dict><string>1</string></dict></plist>",  // value without key
      "<plist><dict><key>a</key><integer>x1</integer></dict></plist>",
      "<plist><dict><key>a</key><real>1.5.5</real></dict></plist>",
      "<plist><dict><key>a</key><blob>1</blob></dict></plist>",  // unknown element
      "<plist><array><string>not a dictionary</string></array></plist>",
  };
  for (const char* text : cases) {
    LogLines log;
    EXPECT_TRUE(engine::readPropertyList(text, "case").empty()) << text;
    // An empty dictionary is also a valid result, so the single log line is what tells broken text
    // from an empty list.
    EXPECT_EQ(log.lines.size(), 1u) << text;
  }
}

TEST(PropertyList, DeepNestingIsRefusedWithoutOverflowingTheStack) {
  std::string deep = "<plist>";
  // These arrays are never closed, so the refusal must come without the parser going ever deeper
  // in search of an end.
  for (int i = 0; i < 200000; ++i) deep += "<array>";
  LogLines log;
  EXPECT_FALSE(engine::parsePropertyList(deep));
  // This text is well formed, so only its depth can be the reason to refuse it.
  deep = "<plist>";
  for (int i = 0; i < 100000; ++i) deep += "<array>";
  for (int i = 0; i < 100000; ++i) deep += "</array>";
  deep += "</plist>";
  EXPECT_FALSE(engine::parsePropertyList(deep));
  std::string allowed = "<plist>";
  // The <= makes one array more than kPropertyListMaxDepth, and that depth must still be read.
  for (int i = 0; i <= engine::kPropertyListMaxDepth; ++i) allowed += "<array>";
  for (int i = 0; i <= engine::kPropertyListMaxDepth; ++i) allowed += "</array>";
  allowed += "</plist>";
  EXPECT_TRUE(engine::parsePropertyList(allowed));
}

TEST(PropertyList, BareDictionaryAndEmptyPlistRead) {
  EXPECT_EQ(engine::readPropertyList("<dict><key>a</key><string>b</string></dict>").at("a").asString(), "b");
  // A plist element with nothing inside gives an empty dictionary.
  EXPECT_TRUE(engine::readPropertyList("<plist version=\"1.0\"/>").empty());
}

TEST(PropertyList, ReadsFilesThroughTheSearchPaths) {
  TempFolder root;
  engine::SearchPaths& paths = engine::SearchPaths::instance();
  // The instance is shared by the whole process, so paths set earlier are cleared first.
  paths.reset();
  paths.setRoot(root.path());
  paths.addSearchPath("fonts");
  root.write("fonts/string.xml", "<plist><dict><key>hello</key><string>world</string></dict></plist>");
  // The short name is found through the search path fonts, and the longer one from the root.
  EXPECT_EQ(engine::readPropertyListFile("string.xml").at("hello").asString(), "world");
  EXPECT_EQ(engine::readPropertyListFile("fonts/string.xml").at("hello").asString(), "world");
  {
    // The missing file is reported once for two reads. Resetting first keeps the count free of
    // what was reported before this test.
    engine::resetLogOnce();
    LogLines log;
    EXPECT_TRUE(engine::readPropertyListFile("missing.xml").empty());
    EXPECT_TRUE(engine::readPropertyListFile("missing.xml").empty());
    EXPECT_EQ(log.lines.size(), 1u);
  }
  // The name is absolute, so the file is written and read back without help from the search paths.
  ASSERT_TRUE(engine::writePropertyListFile(root / "out.plist", Value(Value::Map{{"k", 3}})));
  EXPECT_EQ(engine::readPropertyListFile(root / "out.plist").at("k").asInt(), 3);
  paths.reset();
}

}  // namespace
