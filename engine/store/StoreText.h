#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/store/StoreFile.h"

namespace engine {

// A store's entries, each kept with its line of the file, so that the text of a changed store is
// the lines joined rather than every value written out again: a frame that changes one value of a
// big store pays for that value's line only. The text is byte for byte writeStoreFile()'s.
class StoreText {
 public:
  StoreText() = default;
  explicit StoreText(StoreEntries entries);

  const StoreEntry* find(std::string_view key) const;
  // False when the key already held that value.
  bool put(const std::string& key, StoreEntry entry);
  // False when there was no such key.
  bool remove(std::string_view key);
  std::string text() const;

 private:
  struct Held {
    StoreEntry entry;
    std::string line;
  };
  static std::string lineOf(std::string_view key, const StoreEntry& entry);

  std::map<std::string, Held, std::less<>> held_;
  size_t lineBytes_ = 0;
};

}  // namespace engine
