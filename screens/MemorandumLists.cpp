/*
 * Turns the memo book's stored strings into records that can be drawn. One path reads entry states
 * from the default store, checks and splits them, and leaves the ordering to a separate sort by
 * weight. The other takes an entry's text apart into the words to show and the marks between them.
 * Malformed input is logged and skipped, so the rest still appears.
 */
#include "screens/MemorandumLists.h"

#include <algorithm>
#include <cctype>

#include "common/TextSplit.h"
#include "engine/base/Log.h"
#include "engine/store/Store.h"

namespace {

// Nine digits at most keep std::stoi within an int: 999999999 fits, while ten digits might not. A
// sign is refused too.
bool isNumber(const std::string& text) {
  return !text.empty() && text.size() <= 9 &&
         std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

}  // namespace

MemoEntries readMemoEntries() {
  MemoEntries entries;
  std::vector<std::string> keys{"bwl_str_1"};
  for (int n = 101; n <= 144; ++n) keys.push_back(engine::format("bwl_str_%d", n));
  for (const std::string& key : keys) {
    const std::string state = engine::Store::named().getString(key, "");
    if (state.empty()) continue;
    MemoEntry entry;
    entry.key = key;
    entry.first = key == "bwl_str_1";
    splitText(state, "_", entry.parts);
    if (entry.parts.size() < 3 || !isNumber(entry.parts[1])) {
      engine::log(engine::LogLevel::Warning, "memo book: %s holds \"%s\", no entry state; left out", key.c_str(),
                  state.c_str());
      continue;
    }
    // A state of "0_12_2" gives a current entry of weight 12 and kind "2"; a first field other
    // than "0" puts it on the earlier list.
    entry.current = entry.parts[0] == "0";
    entry.weight = std::stoi(entry.parts[1]);
    entry.kind = entry.parts[2];
    entries.all.push_back(std::move(entry));
  }
  return entries;
}

std::vector<MemoEntry> byWeight(std::vector<MemoEntry> entries) {
  std::stable_sort(entries.begin(), entries.end(),
                   [](const MemoEntry& a, const MemoEntry& b) { return a.weight > b.weight; });
  return entries;
}

MemoText parseMemoText(const std::string& text) {
  MemoText parsed;
  const std::vector<std::string> pieces = splitText(text, "#");
  for (size_t i = 0; i < pieces.size(); ++i) {
    // Pieces at even places are words, those at odd places marks: "ab#3/k#cd" shows "abcd" with
    // picture 3, key "k" and offset 2. The alternation relies on splitText keeping empty pieces,
    // as between two adjacent marks.
    if (i % 2 == 0) {
      parsed.shown += pieces[i];
      continue;
    }
    const size_t slash = pieces[i].find('/');
    const std::string number = pieces[i].substr(0, slash);
    if (slash == std::string::npos || !isNumber(number)) {
      engine::log(engine::LogLevel::Warning, "memo book: mark \"%s\" names no picture and key; left out",
                  pieces[i].c_str());
      continue;
    }
    parsed.marks.push_back({std::stoi(number), pieces[i].substr(slash + 1), parsed.shown.size()});
  }
  return parsed;
}
