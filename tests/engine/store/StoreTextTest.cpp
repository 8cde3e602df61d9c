#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/store/StoreFile.h"
#include "engine/store/StoreText.h"
#include "tests/engine/store/StoreEntries.h"

namespace {

using engine::StoreEntry;
using Kind = engine::StoreEntry::Kind;
using store_testing::integer;
using store_testing::text;

// One edit: a value put under the key, or the key removed; and whether it changed the store.
struct Edit {
  std::string key;
  std::optional<StoreEntry> value;
  bool changes;
};

// After every edit the kept text must be what writing the same entries out in full gives, from a
// store read with every kind of entry (sets and nulls kept from another writer, escaped text).
TEST(StoreText, MatchesTheWholeFileAfterEveryEdit) {
  StoreEntry set;
  set.kind = Kind::StringSet;
  set.items = {"a", "b<c"};
  engine::StoreEntries mirror{{"WP_List", text("1,2_3&4")},
                              {"money", integer(Kind::Int, 150)},
                              {"seen", set},
                              {"gone", integer(Kind::Null, 0)}};
  engine::StoreText kept(mirror);
  ASSERT_EQ(kept.text(), engine::writeStoreFile(mirror));

  const std::vector<Edit> edits = {
      {"money", integer(Kind::Int, 150), false},       // the same value
      {"money", integer(Kind::Int, 151), true},        // a new value, a line of the same length
      {"money", text("a much longer text"), true},     // another kind, another length
      {"aaa_first", integer(Kind::Boolean, 1), true},  // a new key before every other
      {"zzz_last", integer(Kind::Long, 1LL << 40), true},
      {"gone", std::nullopt, true},
      {"gone", std::nullopt, false},      // already removed
      {"WP_List", text("x\xFFy"), true},  // a bad byte, written as U+FFFD
      {"aaa_first", std::nullopt, true},
  };
  for (const Edit& edit : edits) {
    SCOPED_TRACE(edit.key);
    bool changed;
    if (edit.value) {
      changed = kept.put(edit.key, *edit.value);
      mirror[edit.key] = *edit.value;
    } else {
      changed = kept.remove(edit.key);
      mirror.erase(edit.key);
    }
    EXPECT_EQ(changed, edit.changes);
    EXPECT_EQ(kept.text(), engine::writeStoreFile(mirror));
    const StoreEntry* found = kept.find(edit.key);
    ASSERT_EQ(found != nullptr, edit.value.has_value());
    if (found) {
      EXPECT_EQ(*found, *edit.value);
    }
  }
}

TEST(StoreText, AnEmptyStoreIsTheEmptyFile) {
  engine::StoreText kept;
  EXPECT_EQ(kept.text(), engine::writeStoreFile({}));
  kept.put("k", text("v"));
  kept.remove("k");
  EXPECT_EQ(kept.text(), engine::writeStoreFile({}));
}

}  // namespace
