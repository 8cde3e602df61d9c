/*
 * Checks both directions of the store's XML conversion in memory: writeStoreFile turns a map of
 * entries into text, and parseStoreFile turns text into a StoreFileContent. The first tests pin
 * the written layout and what the reader accepts, then values make the round trip, and the rest
 * feed in broken input. A result carries its entries together with a problem text, the repeated
 * keys and a count of unreadable entries, so damage is reported beside whatever could be read. An
 * empty problem stands for a file read whole.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/store/StoreFile.h"
#include "tests/engine/store/StoreEntries.h"

namespace {

using engine::StoreEntry;
using Kind = engine::StoreEntry::Kind;
using store_testing::integer;
using store_testing::number;
using store_testing::text;

TEST(StoreFile, WritesThePhonePreferenceFormat) {
  engine::StoreEntries entries{
      {"WP_List", text("1,2_3,4")}, {"money", integer(Kind::Int, 150)}, {"big", integer(Kind::Long, 1LL << 40)},
      {"speed", number(1.5f)},      {"on", integer(Kind::Boolean, 1)},
  };
  // The lines come out sorted by key in byte order, not in the order given above: the capital in
  // WP_List puts it before big. The Long is 2 to the power 40, written in full as 1099511627776.
  EXPECT_EQ(engine::writeStoreFile(entries),
            "<?xml version='1.0' encoding='utf-8' standalone='yes' ?>\n"
            "<map>\n"
            "    <string name=\"WP_List\">1,2_3,4</string>\n"
            "    <long name=\"big\" value=\"1099511627776\" />\n"
            "    <int name=\"money\" value=\"150\" />\n"
            "    <boolean name=\"on\" value=\"true\" />\n"
            "    <float name=\"speed\" value=\"1.5\" />\n"
            "</map>\n");
}

TEST(StoreFile, ReadsWhatThePhoneWrites) {
  const char* phone = R"(<?xml version='1.0' encoding='utf-8' standalone='yes' ?>
<map>
    <int name="cur_user_id" value="-12" />
    <float name="f" value="1.0E10" />
    <float name="nan" value="NaN" />
    <boolean name="b" value="false" />
    <long name="l" value="9223372036854775807" />
    <string name="s">a &amp; b &lt;c&gt; &quot;d&quot; 中文</string>
    <string name="empty"></string>
    <string name="closed" />
    <null name="nothing" />
    <set name="tags"><string>x</string></set>
    <int name="cur_user_id" value="99" />
</map>
)";
  engine::StoreFileContent content = engine::parseStoreFile(phone);
  EXPECT_EQ(content.problem, "");
  const engine::StoreEntries& e = content.entries;
  // The text has eleven elements, but cur_user_id stands twice and takes one place in the map.
  EXPECT_EQ(e.size(), 10u);
  EXPECT_EQ(e.at("cur_user_id"), integer(Kind::Int, 99)) << "the last entry of a repeated name wins";
  EXPECT_EQ(content.repeatedKeys, std::vector<std::string>{"cur_user_id"});
  EXPECT_EQ(e.at("f"), number(1e10f));
  // NaN is unequal to itself as a float, so isnan is asked here instead of comparing the value.
  EXPECT_TRUE(std::isnan(e.at("nan").number));
  EXPECT_EQ(e.at("b"), integer(Kind::Boolean, 0));
  // The largest 64-bit value would come back changed if it were read by way of a double or a
  // 32-bit int.
  EXPECT_EQ(e.at("l"), integer(Kind::Long, std::numeric_limits<int64_t>::max()));
  EXPECT_EQ(e.at("s"), text("a & b <c> \"d\" 中文"));
  EXPECT_EQ(e.at("empty"), text(""));
  // A self-closed string is a present entry with empty text, the same as an open and close tag
  // with nothing between.
  EXPECT_EQ(e.at("closed"), text(""));
  EXPECT_EQ(e.at("nothing").kind, Kind::Null);
  EXPECT_EQ(e.at("tags").kind, Kind::StringSet);
  EXPECT_EQ(e.at("tags").items, std::vector<std::string>{"x"});
}

// Every kind the phone's writer makes comes back written as the phone writes it.
TEST(StoreFile, EveryKindIsWrittenBackInItsOwnKind) {
  // The names stand in sorted order here because the writer sorts them; otherwise the byte
  // comparison below could not hold. A set with no items is written self-closed, while an empty
  // item inside a set keeps both its tags.
  const std::string phone =
      "<?xml version='1.0' encoding='utf-8' standalone='yes' ?>\n"
      "<map>\n"
      "    <set name=\"empty set\" />\n"
      "    <boolean name=\"flag\" value=\"true\" />\n"
      "    <float name=\"float\" value=\"0.25\" />\n"
      "    <int name=\"int\" value=\"-3\" />\n"
      "    <long name=\"long\" value=\"-9223372036854775808\" />\n"
      "    <null name=\"nothing\" />\n"
      "    <set name=\"set\">\n"
      "        <string>b &amp; c</string>\n"
      "        <string></string>\n"
      "        <string>a</string>\n"
      "    </set>\n"
      "    <string name=\"string\">text</string>\n"
      "</map>\n";
  engine::StoreFileContent content = engine::parseStoreFile(phone);
  EXPECT_EQ(content.problem, "");
  EXPECT_EQ(content.entries.size(), 8u);
  // Items keep the order of the file and are not sorted, and the empty one counts as an item.
  EXPECT_EQ(content.entries.at("set").items, (std::vector<std::string>{"b & c", "", "a"}));
  EXPECT_EQ(engine::writeStoreFile(content.entries), phone);
  EXPECT_EQ(engine::parseStoreFile(engine::writeStoreFile(content.entries)).entries, content.entries);
}

TEST(StoreFile, AwkwardKeysAndValuesRoundTrip) {
  // The values cover what a careless writer or reader loses: quotes and tags in a key, spaces at
  // the ends, a carriage return, control characters, an empty key, a float below the normal range
  // and the lowest 32-bit int.
  engine::StoreEntries entries{
      {"key with \"quotes\" & <tags>", text("line one\nline two\r\n\ttabbed  ")},
      {"中文键", text("値 ü é")},
      {"  ", text("   ")},
      {"control\x01", text("\x02\x1f")},
      {"inf", number(-std::numeric_limits<float>::infinity())},
      {"nan", number(std::numeric_limits<float>::quiet_NaN())},
      {"tiny", number(1e-40f)},
      {"min", integer(Kind::Int, std::numeric_limits<int32_t>::min())},
      {"", text("empty key")},
  };
  std::string written = engine::writeStoreFile(entries);
  engine::StoreFileContent back = engine::parseStoreFile(written);
  EXPECT_EQ(back.problem, "");
  // The map holds a NaN, so this passes only if comparing two entries counts NaN as equal to NaN,
  // unlike plain float comparison.
  EXPECT_EQ(back.entries, entries);
}

// Two sorts of damage are mixed here. Where the structure breaks off, reading ends and the entries
// before it stay; where one element is bad but closed, only that element is dropped and the next
// is still read. So 3000000000, above the int limit of 2147483647, is refused rather than clipped,
// and b after it is kept.
TEST(StoreFile, DamageIsReportedAndReadableEntriesAreKept) {
  struct Case {
    const char* xml;
    size_t entriesKept;
  };
  const Case cases[] = {
      {"", 0},
      {"garbage", 0},
      {"<map><int name=\"a\" value=\"1\" />", 1},  // cut short after a whole entry
      {"<map><int name=\"a\" value=\"1\" /><string name=\"b\">cut", 1},
      {"<map><int name=\"a\" value=\"1\" /><int name=\"b\" val", 1},
      {"<map><int name=\"a\" value=\"1\" /><set name=\"s\"><string>x</string>", 1},
      {"<map><string name=\"a\">x</string><int name=\"b\" value=\"1\" /><<<", 2},
      {"<map><int name=\"a\" value=\"1\" /><string name=\"b\">x/>y", 1},
      {"<map><set name=\"s\"><string /><string>x</string></set>", 1},
      {"<other />", 0},
      {"<map><int name=\"a\" value=\"x\" /><int name=\"b\" value=\"2\" /></map>", 1},
      {"<map><int name=\"a\" value=\"3000000000\" /><int name=\"b\" value=\"2\" /></map>", 1},
      {"<map><float name=\"a\" value=\"fast\" /><string name=\"b\">ok</string></map>", 1},
      {"<map><int value=\"1\" /><string name=\"b\">ok</string></map>", 1},
      {"<map><double name=\"a\" value=\"1\" /><string name=\"b\">ok</string></map>", 1},
      {"<map><boolean name=\"a\" /><string name=\"b\">ok</string></map>", 1},
      {"<map><set name=\"a\"><int value=\"1\" /></set><string name=\"b\">ok</string></map>", 1},
      {"<map><set><string>x</string></set><string name=\"b\">ok</string></map>", 1},
  };
  for (const Case& c : cases) {
    engine::StoreFileContent content = engine::parseStoreFile(c.xml);
    // A problem is expected even where each entry was read, as in the map that merely lacks its
    // closing tag.
    EXPECT_NE(content.problem, "") << c.xml;
    EXPECT_EQ(content.entries.size(), c.entriesKept) << c.xml;
  }
}

// A strict reader refuses a file that is not UTF-8: whatever a value holds, only valid text is
// written, each bad byte as U+FFFD.
TEST(StoreFile, OnlyValidUtf8IsWritten) {
  // Each byte that is not part of a valid character is replaced on its own: E4 B8, the first two
  // bytes of a three-byte character, become two U+FFFD, not one. The runs of eight and sixteen
  // plain bytes put the bad byte where a scan working in blocks of eight would begin a new block.
  const struct {
    const char* what;
    std::string value, written;
  } cases[] = {
      {"valid text", "中文 \xF0\x9F\x98\x80 ü", "中文 \xF0\x9F\x98\x80 ü"},
      {"a stray byte", "a\xFF b", "a\uFFFD b"},
      {"a cut character", "x\xE4\xB8", "x\uFFFD\uFFFD"},
      {"an overlong slash", "\xC0\xAF", "\uFFFD\uFFFD"},
      {"a surrogate", "\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},
      {"above U+10FFFF", "\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"a lone continuation", "\x80z", "\uFFFDz"},
      {"a stray byte after a long plain run", "0123456789abcdef\xFFtail", "0123456789abcdef\uFFFDtail"},
      {"a character cut after eight plain bytes", "01234567\xE4\xB8", "01234567\uFFFD\uFFFD"},
      {"long valid text", "0123456789abcdef中文01234567", "0123456789abcdef中文01234567"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StoreEntry set;
    set.kind = Kind::StringSet;
    set.items = {c.value};
    // The same bytes are tried as a string's text, inside a key and as a set item.
    const engine::StoreEntries entries{{"WP_List", text(c.value)}, {"k" + c.value, text("v")}, {"set", set}};
    const engine::StoreFileContent back = engine::parseStoreFile(engine::writeStoreFile(entries));
    EXPECT_EQ(back.problem, "");
    EXPECT_EQ(back.entries.at("WP_List"), text(c.written));
    EXPECT_EQ(back.entries.at("set").items, std::vector<std::string>{c.written});
    // Keys are repaired like values, so the entry is found only under its changed name.
    EXPECT_TRUE(back.entries.count("k" + c.written));
  }
}

TEST(StoreFile, ARawNulByteEndsTheReadablePart) {
  using namespace std::string_literals;
  // The s suffix makes a std::string of the full length; a plain literal would end at the NUL
  // byte.
  const std::string file =
      "<map><int name=\"a\" value=\"1\" /><string name=\"b\">x\0y</string>"
      "<int name=\"c\" value=\"3\" /></map>"s;
  engine::StoreFileContent content = engine::parseStoreFile(file);
  // Offsets count from zero: the map tag takes 5 bytes, the int element 26 and the opening string
  // tag 17, so x is byte 48 and the NUL byte 49.
  EXPECT_NE(content.problem.find("NUL byte at byte 49"), std::string::npos) << content.problem;
  // The string b is cut by the NUL and c lies behind it, so neither is kept.
  ASSERT_EQ(content.entries.size(), 1u);
  EXPECT_EQ(content.entries.at("a"), integer(Kind::Int, 1));
}

TEST(StoreFile, UnreadableEntriesAreCounted) {
  engine::StoreFileContent content = engine::parseStoreFile(
      "<map><int name=\"a\" value=\"abc\" /><int name=\"b\" value=\"2\" /><float name=\"c\" value=\"x\" /></map>");
  // The count covers a and c, while the problem text needs to name only a.
  EXPECT_EQ(content.unreadableEntries, 2u);
  EXPECT_EQ(content.entries.size(), 1u);
  EXPECT_NE(content.problem.find("name=\"a\""), std::string::npos) << "the first one is named";
}

}  // namespace
