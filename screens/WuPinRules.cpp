/*
 * Works out what the item screen shows and how artefacts level, keeping no state between calls.
 * Callback names turn into tabs and slots, and tabs into type filters. For levelling, rollGain
 * multiplies a gain, levelWalk spends experience level by level, and barFrames turns the resulting
 * Walk into an animation length.
 */
#include "screens/WuPinRules.h"

#include <cctype>
#include <cstdlib>

#include "catalog/ShenQiTable.h"
#include "common/TextSplit.h"
#include "engine/base/Log.h"

namespace wupin {

namespace {

constexpr const char* kFilters[] = {"CGJZTSRBMUQL", "G", "C", "JZ", "T", "SRBMUQL", "JZ"};
constexpr int kBagHiddenItem = 70;

// Item 292's code: our own addends; the code is only shown, nothing checks it.
constexpr int kCodeFirstAddend = 3719;
constexpr int kCodeSecondAddend = 20140613;

int leadingNumber(const std::string& name, size_t from, size_t digits) {
  int value = 0;
  // Stops at the first non-digit or at the digit limit: "an12" read from index 2 gives 12, "an_X"
  // gives 0. The limit of three used here also rules out overflow.
  for (size_t i = from; i < name.size() && i < from + digits && std::isdigit(static_cast<unsigned char>(name[i]));
       ++i) {
    value = value * 10 + (name[i] - '0');
  }
  return value;
}

}  // namespace

const char* tabFilter(int tab) {
  return tab >= 0 && tab <= kLevellingTab ? kFilters[tab] : "";
}

bool shownInGrid(const WuPinDATA& item, int id, int tab, bool emptyMode, bool backpack) {
  if (item.count <= 0 || emptyMode || (backpack && id == kBagHiddenItem)) return false;
  return std::string(tabFilter(tab)).find(item.type) != std::string::npos;
}

int tabOfCallbackName(const std::string& name) {
  return leadingNumber(name, 2, 3);
}

int feedSlotOfCallbackName(const std::string& name) {
  // The digits start at index 3 and the character before them is not looked at: "JL_2" gives 2,
  // "JL_12" gives -1.
  if (name.size() < 4 || !std::isdigit(static_cast<unsigned char>(name[3]))) return -1;
  const int slot = std::atoi(name.c_str() + 3);
  return slot >= 0 && slot <= 2 ? slot : -1;
}

std::string infoLine(const std::string& pattern, const std::string& info) {
  const std::vector<std::string> pieces = splitText(pattern, "%");
  return pieces[0] + info + (pieces.size() > 1 ? pieces[1] : "");
}

std::string artefactEffect(const WuPinDATA& artefact, int id, const std::string& nextWords) {
  std::string bonus = engine::format("%.1f%%", shenQiBonus(id, artefact.level));
  if (artefact.level < kShenQiTopLevel) {
    bonus += nextWords + engine::format("%.1f%%", shenQiBonus(id, artefact.level + 1)) + ")";
  }
  const std::vector<std::string> pieces = splitText(artefact.longText, "#");
  return pieces.size() == 2 ? pieces[0] + bonus + pieces[1] : pieces[0];
}

bool usableInBag(int id) {
  return id == 26 || id == 49 || id == 50 || id == 51 || id == 83 || id == 177 || (id >= 334 && id <= 364);
}

const char* viewBackground(int kind) {
  switch (kind) {
    case 1:
    case 3:
    case 4:
    case 6:
      return "special_tips_bg_boshu.jpg";
    case 2:
      return "special_tips_bg_zhujian.jpg";
    case 7:
      return "special_tips_bg_yuanpan.jpg";
    case 8:
      return "special_tips_bg_zitiao.jpg";
    case 9:
      return "special_tips_bg_lingpai.jpg";
    case 10:
      return "special_tips_bg_guijia.jpg";
    default:
      return "special_tips_bg_shu.jpg";
  }
}

std::string viewCode(int userId) {
  // Widened to 64 bits first, so a large id cannot overflow the sum. Id 10000 gives "3719 2015
  // 613"; the parts are not padded with zeros.
  const int64_t first = (int64_t{userId} + kCodeFirstAddend) % 10000;
  const int64_t second = int64_t{userId} + kCodeSecondAddend;
  return engine::format("%lld %lld %lld", static_cast<long long>(first < 0 ? -first : first),
                        static_cast<long long>(second / 10000), static_cast<long long>(second % 10000));
}

int quantityAtPercent(int percent, int max) {
  // Integer division rounds down, so a max above 1 is reached only at 100: with max 5, 50 gives 3,
  // 99 gives 4 and 100 gives 5.
  return percent * (max - 1) / 100 + 1;
}

int percentOfQuantity(int quantity, int max) {
  return max == 1 ? 0 : (quantity * 100 - 100) / (max - 1);
}

Shares levellingShares(int64_t luck) {
  const float l = static_cast<float>(luck);
  Shares s{};
  s.x3 = static_cast<int>(l / 25 + 1);
  s.x2 = static_cast<int>(l / 5 + 5);
  s.x15 = static_cast<int>(l + 25);
  // Later shares get only what earlier ones leave, and x1 takes the rest, which keeps the sum at
  // 100. Luck 100 gives 5, 25, 125 cut to 70, and 0.
  if (s.x3 > 100) s.x3 = 100;
  if (s.x2 > 100 - s.x3) s.x2 = 100 - s.x3;
  if (s.x15 > 100 - s.x3 - s.x2) s.x15 = 100 - s.x3 - s.x2;
  s.x1 = 100 - s.x3 - s.x2 - s.x15;
  return s;
}

Roll rollGain(int roll, int64_t gain, int64_t luck) {
  // Tested from the lowest limit up, the first match winning. Luck 50 sets the limits 3, 15 and
  // 75: roll 3 triples, 15 doubles, 16 gives half as much again, rounded down (5 becomes 7), and
  // 76 leaves the gain alone.
  if (roll <= luck / 25 + 1) return {gain * 3, 3};
  if (roll <= luck / 5 + 5) return {gain * 2, 2};
  if (roll <= luck + 25) return {static_cast<int64_t>(static_cast<double>(gain) * 1.5), 1};
  return {gain, 0};
}

Walk levelWalk(int level, int64_t exp, int64_t gain) {
  Walk w{level < 0 ? 0 : level, exp + gain};
  // Reaching a threshold exactly counts as passing it. If the first two were 100 and 200, level 0
  // with 350 would end at level 2 with 50; experience left at the top level stays unspent.
  while (w.level < kShenQiTopLevel && w.exp >= kShenQiThresholds[static_cast<size_t>(w.level)]) {
    w.exp -= kShenQiThresholds[static_cast<size_t>(w.level)];
    ++w.level;
  }
  return w;
}

int barFrames(int level, int exp, const Walk& walk) {
  const int start = level < 0 ? 0 : level > kShenQiTopLevel ? kShenQiTopLevel : level;
  const double first = kShenQiThresholds[static_cast<size_t>(start)];
  if (walk.level == start) return static_cast<int>((static_cast<double>(walk.exp) - exp) / first * 40 + 1);
  // The rest of the first bar, then 40 for each level filled in between, then the last bar's part.
  // With thresholds 100, 100 and 200, going from level 0 with 50 to level 2 with 50 takes 20 + 40
  // + 10 + 1 = 71.
  int budget = static_cast<int>((first - exp) / first * 40);
  budget += 40 * (walk.level - start - 1);
  return static_cast<int>(budget +
                          static_cast<double>(walk.exp) / kShenQiThresholds[static_cast<size_t>(walk.level)] * 40 + 1);
}

namespace {

template <typename Field>
std::string listOf(const std::vector<WuPinDATA>& items, int rowCount, const char* format, Field field) {
  std::string list;
  // Stops at the shorter of rowCount and the list. The last entry keeps its comma too: levels 3
  // and 0 give "3,0,".
  for (int id = 0; id < rowCount && id < static_cast<int>(items.size()); ++id) {
    list += engine::format(format, field(items[static_cast<size_t>(id)]));
  }
  return list;
}

}  // namespace

std::string levelList(const std::vector<WuPinDATA>& items, int rowCount) {
  return listOf(items, rowCount, "%d,", [](const WuPinDATA& d) { return d.level; });
}

std::string expList(const std::vector<WuPinDATA>& items, int rowCount) {
  return listOf(items, rowCount, "%d,", [](const WuPinDATA& d) { return d.exp; });
}

std::string countList(const std::vector<WuPinDATA>& items, int rowCount) {
  return listOf(items, rowCount, "%f,", [](const WuPinDATA& d) { return static_cast<double>(d.count); });
}

}  // namespace wupin
