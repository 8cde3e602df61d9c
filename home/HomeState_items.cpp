/*
 * Keeps item counts and durabilities in WP_DATA and settles what a party brings back. SetWuPins
 * changes a count, rewrites the whole saved list and records the change under the caller's tag.
 * bringCarriedItemsHome turns the carried list into such changes and gathers the pieces a defeat
 * may cost; defeatLosses works out up to five losses from a list of that kind without applying
 * them. Malformed list entries are skipped and counted in one warning, so a bad entry does not
 * stop the rest.
 */
#include <algorithm>
#include <charconv>
#include <cmath>

#include "common/SharedKeys.h"
#include "common/TextSplit.h"
#include "engine/base/Log.h"
#include "home/HomeSave.h"
#include "home/HomeState.h"

namespace {

constexpr const char* kReturnTag = "ZhanLiPin";

// A whole decimal integer, nothing before or after it.
bool parseInt(const std::string& text, int& value) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end && !text.empty();
}

bool typeIn(const std::string& type, const char* letters) {
  return type.size() == 1 && std::string_view(letters).find(type[0]) != std::string_view::npos;
}

bool neverComesHome(int id) {
  return id == 59 || id == 280 || (id >= 334 && id <= 366) || (id >= 389 && id <= 398);
}

}  // namespace

// The last two digits less one give the record: 1005 gives 4, while 100 and 41 give -1.
int characterOfNumber(int number) {
  if (number <= 0) return -1;
  const int c = number % 100 - 1;
  return c >= 0 && c < kRosterRecords ? c : -1;
}

bool HomeState::SetWuPins(int id, int64_t amount, const std::string& tag) {
  // An id above 10000 sets the count instead of adding to it: 10061 with 5 makes item 61 exactly
  // 5.
  const int target = id > 10000 ? id % 10000 : id;
  if (target < 0 || target >= kHomeItemRows) {
    engine::log(engine::LogLevel::Warning, "home: item %d is outside the item table; %s change of %lld skipped", id,
                tag.c_str(), static_cast<long long>(amount));
    return false;
  }
  float& count = WP_DATA[target].count;
  count = id > 10000 ? static_cast<float>(amount) : count + static_cast<float>(amount);
  if (count < 0) count = 0;
  saveCounts();
  const char* side = amount > 0 ? "_z_%d" : "_j_%d";
  save().addTongJi(tag + engine::format(side, target), static_cast<int>(amount));
  return true;
}

void HomeState::SetWuPinNJ(int id, int durability) {
  if (id < 0 || id >= kHomeItemRows) {
    engine::log(engine::LogLevel::Warning, "home: item %d is outside the item table; durability not set", id);
    return;
  }
  WP_DATA[id].durability = durability;
  saveDurabilities();
}

void HomeState::SetShWuPins(int id, int64_t amount) {
  if (id < 0 || id >= static_cast<int>(merchants.SH_WP.size())) {
    engine::log(engine::LogLevel::Warning, "home: item %d is outside the merchant's stock", id);
    return;
  }
  merchants.SH_WP[id].amount += static_cast<float>(amount);
}

void HomeState::saveCounts() {
  std::string text;
  text.reserve(static_cast<size_t>(WuPinNum) * 12);
  // 48 bytes just hold the largest float: 39 digits, the point, six decimals, the comma and the
  // terminator.
  char entry[48];
  for (int id = 0; id < WuPinNum; ++id) {
    std::snprintf(entry, sizeof entry, "%f,", WP_DATA[id].count);
    text += entry;
  }
  save().setItemList("WP_Sum", text);
}

void HomeState::saveDurabilities() {
  std::string text;
  for (int id = 0; id < WuPinNum; ++id) text += std::to_string(WP_DATA[id].durability) + ",";
  save().setItemList("WP_NJ", text);
}

CarriedItemsReturn HomeState::bringCarriedItemsHome() {
  CarriedItemsReturn result;
  const std::string list = save().carriedItems();
  const bool battleDead = save().battleDead();
  result.fifthMapDefeat = battleDead && save().lastMapName() == "map5";
  save().clearLoadingFailures();
  result.defeat = battleDead;

  int skipped = 0;
  bool riskFull = false;
  if (!list.empty()) {
    for (const std::string& entry : splitText(list, "_")) {
      const std::vector<std::string> fields = splitText(entry, ",");
      int id = 0;
      int amount = 0;
      if (fields.size() < 2 || !parseInt(fields[0], id) || !parseInt(fields[1], amount) || id < 0 || id >= WuPinNum ||
          amount < 0) {
        ++skipped;
        continue;
      }
      const WuPinDATA& item = WP_DATA[id];
      // A maximum durability of 0 or less counts as one use a piece.
      const int uses = std::max(item.unitsPerStack, 1);
      // The carried amount counts uses, not pieces: at 20 uses a piece, 45 is two full pieces and
      // one with 5 left, so three come home and the durability is set to 5.
      const int pieces = amount / uses;
      const int rest = amount - pieces * uses;
      const int whole = pieces + (rest > 0 ? 1 : 0);

      if (result.fifthMapDefeat) {
        // Only what the fifth map never takes comes home; item 177 loses one piece.
        const bool kept = id == kMoneyItem || id == 103 || typeIn(item.type, "NRSBMLQ");
        if (id != 177 && !kept) continue;
        if (rest > 0) SetWuPinNJ(id, rest);
        SetWuPins(id, id == 177 ? whole - 1 : whole, kReturnTag);
        continue;
      }
      // After a defeat on another map these two turn into a switch and do not reach the counts.
      if (battleDead && (id == 179 || id == 291)) {
        save().setSwitch(id == 179 ? "jingtie" : "xuantie", "a");
        continue;
      }
      if (id == 280) save().setSwitch(shared_keys::kMap3SwitchTou, "");
      if (id == 59) result.ghostChild = true;
      // Comes after the two checks above, so items 280 and 59 leave their mark although they are
      // dropped here.
      if (neverComesHome(id)) continue;
      if (rest > 0) SetWuPinNJ(id, rest);
      if (id >= 379 && id <= 386) {
        // Pays by uses rather than pieces, and widens before multiplying so a large amount cannot
        // overflow an int.
        SetWuPins(63, static_cast<int64_t>(amount) * 100, kReturnTag);
        result.exchanged = true;
      } else {
        SetWuPins(id, whole, kReturnTag);
      }
      // Type T is spared here but not in the fifth map's list above.
      const bool safe = id == kMoneyItem || id == 177 || id == 103 || id == 16 || id == 17 || id == 18 ||
                        typeIn(item.type, "NRSTBMLQ");
      if (safe) continue;
      if (static_cast<int>(result.atRisk.size()) < kAtRiskLimit) {
        result.atRisk.push_back({id, static_cast<float>(whole)});
      } else {
        riskFull = true;
      }
    }
  }
  if (skipped > 0) engine::log(engine::LogLevel::Warning, "home: %d bad entries of WP_List skipped", skipped);
  if (riskFull) {
    engine::log(engine::LogLevel::Warning, "home: more than %d carried items at risk; the rest are safe", kAtRiskLimit);
  }
  // Emptied so that a second call does not add the same items again.
  save().setCarriedItems("");
  return result;
}

std::vector<int> HomeState::returningParty(const std::string& list) const {
  std::vector<int> party;
  if (list.empty()) return party;
  int skipped = 0;
  for (const std::string& entry : splitText(list, "_")) {
    int number = 0;
    const int c = parseInt(entry, number) ? characterOfNumber(number) : -1;
    if (c < 0) {
      ++skipped;
      continue;
    }
    party.push_back(c);
  }
  if (skipped > 0) engine::log(engine::LogLevel::Warning, "home: %d bad entries of RW_List skipped", skipped);
  return party;
}

void HomeState::takeBackMoney() {
  // No key means no tomb visit to come back from: the money stays.
  const int qian = save().carriedMoney();
  if (qian < 0) return;
  save().setCarriedMoney(-1);
  WP_DATA[kMoneyItem].count = static_cast<float>(qian);
  // A change of 0 leaves the amount set above as it is; the call is needed because it saves the
  // counts.
  SetWuPins(kMoneyItem, 0, "XiaMu");
}

// Exploration 30 takes 30 percent, so 12 pieces lose 3; from 50 up the rate stays at half. With
// more than five entries, five in a row are taken from start, wrapping round: 7 entries from 5
// give 5, 6, 0, 1, 2. A negative start would index outside the list.
std::array<JiaoYiDATA, 5> HomeState::defeatLosses(const std::vector<JiaoYiDATA>& atRisk, int start,
                                                  int exploration) const {
  const double rate = std::min(static_cast<float>(exploration), 50.0f) * 0.01;
  const int n = static_cast<int>(atRisk.size());
  std::array<JiaoYiDATA, 5> losses{};
  for (int i = 0; i < 5; ++i) {
    losses[i] = {-1, 0};
    if (n <= 5) {
      if (i < n) losses[i] = atRisk[i];
    } else {
      losses[i] = atRisk[(start + i) % n];
    }
    const float lost = static_cast<float>(std::trunc(static_cast<double>(losses[i].amount) * rate));
    // Unused slots get amount 1 here as well, so id -1 marks them, not the amount.
    losses[i].amount = lost == 0 ? 1 : lost;
  }
  return losses;
}
