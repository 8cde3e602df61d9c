/*
 * Reads and writes the "_"-joined lists of artefacts, carried items and party numbers. The readers
 * split the text, parse the entries through one strict number reader, and log a single tally of
 * bad entries for a list. Carried amounts are bounded only when they are set on the items, not
 * when the list is read.
 */
#include "model/HandOverLists.h"

#include <algorithm>
#include <charconv>

#include "common/TextSplit.h"
#include "engine/base/Log.h"
#include "model/ItemCount.h"

namespace {

// from_chars accepts no leading "+", so one is removed first. The number must fill the whole text
// and fit an int: "+5" gives 5, "12x" fails. A failed call may already have written to value, so
// callers must go by the result.
bool wholeNumber(std::string_view text, int* value) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), *value);
  return error == std::errc() && end == text.data() + text.size();
}

// Both numbers of an "a,b" entry, when it is exactly that.
bool readPair(std::string_view entry, int* a, int* b) {
  // The cut is at the first comma, so "7,2,9" leaves "2,9" as the second number and fails.
  const size_t comma = entry.find(',');
  if (comma == std::string_view::npos) return false;
  return wholeNumber(entry.substr(0, comma), a) && wholeNumber(entry.substr(comma + 1), b);
}

void logSkipped(const char* list, int skipped) {
  if (skipped > 0)
    engine::log(engine::LogLevel::Warning, "%d stored %s entries are malformed and skipped", skipped, list);
}

}  // namespace

std::vector<ShenQiPair> readShenQiList(std::string_view list) {
  std::vector<ShenQiPair> artefacts;
  if (list.empty()) return artefacts;
  int skipped = 0;
  for (const std::string& entry : splitText(list, "_")) {
    ShenQiPair pair;
    if (!readPair(entry, &pair.itemId, &pair.level) || pair.itemId < kFirstHandedArtefact ||
        pair.itemId > kLastHandedArtefact) {
      ++skipped;
      continue;
    }
    // The limit is tested after the entry has passed, so bad entries use up no place. A fourth
    // good entry ends the reading, and whatever follows it is neither kept nor tallied.
    if (artefacts.size() == kMaxHandedArtefacts) {
      engine::logOnce(engine::LogLevel::Warning, "hand_over_shenqi", "more than %zu carried artefacts stored",
                      kMaxHandedArtefacts);
      break;
    }
    artefacts.push_back(pair);
  }
  logSkipped("artefact", skipped);
  return artefacts;
}

// Pairs are written unchecked; an id outside 180 to 200 is lost when readShenQiList reads the text
// back.
std::string shenQiListText(const std::vector<ShenQiPair>& artefacts) {
  std::string text;
  for (const ShenQiPair& pair : artefacts) {
    text += engine::format(text.empty() ? "%d,%d" : "_%d,%d", pair.itemId, pair.level);
  }
  return text;
}

std::vector<CarriedPair> readCarriedList(std::string_view list) {
  std::vector<CarriedPair> items;
  if (list.empty()) return items;
  int skipped = 0;
  for (const std::string& entry : splitText(list, "_")) {
    CarriedPair pair;
    if (readPair(entry, &pair.itemId, &pair.amount)) {
      items.push_back(pair);
    } else {
      ++skipped;
    }
  }
  logSkipped("carried item", skipped);
  return items;
}

std::vector<int> readPartyList(std::string_view list) {
  std::vector<int> numbers;
  if (list.empty()) return numbers;
  for (const std::string& entry : splitText(list, "_")) {
    int number = 0;
    // A bad entry holds its place: "4_x_0_6" gives 4, -1, -1, 6, and two entries are logged.
    numbers.push_back(wholeNumber(entry, &number) && number > 0 ? number : -1);
  }
  logSkipped("party", static_cast<int>(std::count(numbers.begin(), numbers.end(), -1)));
  return numbers;
}

// Items the list does not name keep the count they had, and when an id is repeated its last amount
// stands.
void applyCarriedItems(std::vector<Prop>& props, std::string_view list) {
  int unknown = 0, outOfRange = 0;
  for (const CarriedPair& pair : readCarriedList(list)) {
    if (pair.itemId < 0 || pair.itemId >= static_cast<int>(props.size())) {
      ++unknown;
      continue;
    }
    props[pair.itemId].count = boundedItemCount(pair.amount);
    // An amount of -4 is stored as 0 and tallied here, since the two differ.
    outOfRange += props[pair.itemId].count != pair.amount;
  }
  if (unknown > 0) engine::log(engine::LogLevel::Warning, "%d stored carried items are not in the item table", unknown);
  if (outOfRange > 0)
    engine::log(engine::LogLevel::Warning, "%d stored carried counts are outside 0 to %d and are cut to it", outOfRange,
                kMaxItemCount);
}
