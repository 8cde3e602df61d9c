#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace engine {

// One value of a key-value store, with the type it has in the preference file.
struct StoreEntry {
  enum class Kind { String, Int, Long, Float, Boolean };
  Kind kind = Kind::String;
  std::string text;     // String
  int64_t integer = 0;  // Int, Long, Boolean (0 or 1)
  float number = 0;     // Float

  bool operator==(const StoreEntry& other) const;
};

// Sorted by key, so the same values always give the same file.
using StoreEntries = std::map<std::string, StoreEntry, std::less<>>;

struct StoreFileContent {
  StoreEntries entries;
  // Set with the first problem found; entries read before and after it are kept.
  std::string problem;
};

// The phone's preference file format:
//   <?xml version='1.0' encoding='utf-8' standalone='yes' ?>
//   <map>
//       <string name="k">text</string>
//       <int name="k" value="1" />   (also <long>, <float>, <boolean>)
//   </map>
// Entries the format allows but the stores do not use (<null>, <set>) are left out without a
// problem. The first entry of a repeated name wins.
StoreFileContent parseStoreFile(std::string_view xml);
std::string writeStoreFile(const StoreEntries& entries);

}  // namespace engine
