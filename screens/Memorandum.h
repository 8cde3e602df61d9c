#pragma once

#include <memory>
#include <string>
#include <vector>

// The memo book: a plain object that a scene creates once and keeps for its lifetime. It holds no
// pages yet: no screen opens it; the map records its entries.
class Memorandum {
 public:
  // One entry as the map hands it over.
  struct Entry {
    std::string key;
    std::vector<std::string> keys;
    bool first = false;
    bool show = true;

    bool operator==(const Entry&) const = default;
  };

  static std::unique_ptr<Memorandum> createMemorandum();

  // Records an entry: every key of the list is marked "1" in the default store, and the entry is
  // kept in the order recorded.
  void updateBwlState(const std::string& key, const std::vector<std::string>& keys, bool first, bool show);

  const std::vector<Entry>& recordedEntries() const { return recorded_; }

 private:
  std::vector<Entry> recorded_;
};
