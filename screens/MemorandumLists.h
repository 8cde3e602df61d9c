#pragma once

#include <string>
#include <vector>

// What the memo book's entries page reads, apart from drawing it.

// One recorded entry as its state reads in the default store.
struct MemoEntry {
  std::string key;
  bool first = false;              // "bwl_str_1", which heads its list
  bool current = false;            // on the current list; else the earlier one
  int weight = 0;                  // larger is more recent
  std::string kind;                // "0" new, "1" seen, "2" completed
  std::vector<std::string> parts;  // the state split at "_"
};
struct MemoEntries {
  std::vector<MemoEntry> all;  // in reading order: "bwl_str_1", then 101 to 144
};
// The recorded entries; a state of fewer than three fields or a weight that is no number is left out
// with one log line.
MemoEntries readMemoEntries();
// The entries of one list, most recent first; entries of equal weight keep their reading order.
std::vector<MemoEntry> byWeight(std::vector<MemoEntry> entries);

// An entry text with its marks: "#n/key#" pieces name mark picture n, drawn while the store key is
// not "0", after `offset` bytes of the shown text.
struct MemoMark {
  int picture = 0;
  std::string key;
  size_t offset = 0;
};
struct MemoText {
  std::string shown;
  std::vector<MemoMark> marks;
};
MemoText parseMemoText(const std::string& text);
