#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One value of a key-value store, with the type it has in the preference file.
struct StoreEntry {
  // The game reads and writes the first five; sets and nulls come from other writers and are kept.
  enum class Kind { String, Int, Long, Float, Boolean, StringSet, Null };
  Kind kind = Kind::String;
  std::string text;                // String
  int64_t integer = 0;             // Int, Long, Boolean (0 or 1)
  float number = 0;                // Float
  std::vector<std::string> items;  // StringSet, in the file's order

  bool operator==(const StoreEntry& other) const;
};

// Sorted by key, so the same values always give the same file.
using StoreEntries = std::map<std::string, StoreEntry, std::less<>>;

struct StoreFileContent {
  StoreEntries entries;
  // Set with the first problem found. An unreadable entry is skipped and the entries after it are
  // read; a file cut short (or ended by a raw NUL byte) keeps every entry that ends before the damage.
  std::string problem;
  // Entries whose value or kind could not be read, and the names of those that had one.
  size_t unreadableEntries = 0;
  std::vector<std::string> unreadableKeys;
  // Names that came more than once; the last of each is kept, as the phone's reader does.
  std::vector<std::string> repeatedKeys;
};

// The phone's preference file format:
//   <?xml version='1.0' encoding='utf-8' standalone='yes' ?>
//   <map>
//       <string name="k">text</string>
//       <int name="k" value="1" />   (also <long>, <float>, <boolean>)
//       <set name="k"><string>a</string></set>
//       <null name="k" />
//   </map>
// The last entry of a repeated name wins.
StoreFileContent parseStoreFile(std::string_view xml);
std::string writeStoreFile(const StoreEntries& entries);

// The pieces of a written file, for a writer that keeps each entry's text: the head, then every
// entry in key order, then the tail. Appending returns how many bad UTF-8 bytes became U+FFFD,
// which the caller reports through logInvalidUtf8Written().
extern const std::string_view kStoreFileHead;
extern const std::string_view kStoreFileTail;
size_t appendStoreFileEntry(std::string& out, std::string_view key, const StoreEntry& entry);
void logInvalidUtf8Written(size_t replaced);

}  // namespace engine
