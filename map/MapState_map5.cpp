/*
 * Plans the levels of the fifth map and settles its doors and furnace exchange. dealLevelStarts
 * shuffles the region start points, and planLevelContent combines a level with a start point to
 * choose encounters, loot lists and openings. The door methods take the drawn roll or outcome as
 * an argument, which keeps the draw apart from the step it leads to. furnaceRecordOf and
 * takeBackFromFurnace form a pair: an item goes out counted in stacks and the remaining quantity
 * is turned back into pieces.
 */
#include <algorithm>
#include <iterator>

#include "common/RandomNumber.h"
#include "common/TextSplit.h"
#include "engine/base/Log.h"
#include "map/FifthMapLevels.h"
#include "map/MapItems.h"
#include "map/MapState.h"
#include "map/MapText.h"
#include "model/Prop.h"
#include "screens/DanLu.h"

namespace {

// One start point per region of the fifth map, in region order.
constexpr DirectAndPoint kRegionStarts[] = {
    {8, 195, 3},  {12, 151, 3},  {71, 100, 3},  {80, 34, 4},   {77, 195, 3},  {149, 196, 3}, {129, 152, 3},
    {93, 114, 3}, {150, 122, 3}, {106, 67, 3},  {86, 26, 2},   {197, 165, 1}, {205, 148, 3}, {206, 117, 3},
    {153, 60, 3}, {222, 170, 1}, {253, 139, 2}, {289, 112, 4}, {212, 55, 2},  {247, 16, 1},
};

// Each container kind's loot groups: from the level group's base plus `offset`, `count` of them.
struct LootList {
  const char* key;
  int offset;
  int count;
};
// Offsets run without gaps from 0 to 58, so each lootBase needs 59 ids of its own, and a longer
// list shifts the offsets after it.
constexpr LootList kLootLists[] = {
    {"prop_list_shiti", 0, 11},     {"prop_list_baowu", 11, 9},   {"prop_list_guancai", 20, 11},
    {"prop_list_baoxiang", 31, 11}, {"prop_list_guanzi", 42, 11}, {"prop_list_gongpin", 53, 6},
};

struct Region {
  int startX, startY;
  int betX, betY, betScript;
  int bossX, bossY;
  int secondX, secondY;
  int furnaceX, furnaceY;
};
// The start columns repeat kRegionStarts in the same order. planLevelContent looks for an exact
// match on them, so a start changed in one table alone yields a level without openings.
constexpr Region kRegions[] = {
    {8, 195, 8, 189, 6307, 19, 167, 58, 182, 26, 167},
    {12, 151, 12, 143, 6313, 66, 123, 83, 114, 10, 126},
    {71, 100, 71, 96, 6314, 37, 93, 18, 90, 61, 98},
    {80, 34, 57, 39, 6315, 79, 55, 80, 21, 83, 49},
    {77, 195, 78, 191, 6316, 114, 169, 111, 179, 97, 186},
    {149, 196, 151, 193, 6334, 135, 190, 167, 191, 140, 165},
    {129, 152, 127, 149, 6338, 140, 130, 142, 130, 164, 145},
    {93, 114, 97, 115, 6342, 124, 101, 134, 115, 96, 99},
    {150, 122, 151, 118, 6346, 105, 85, 141, 81, 125, 93},
    {106, 67, 108, 65, 6350, 108, 35, 131, 39, 129, 63},
    {86, 26, 89, 28, 6354, 97, 4, 91, 4, 136, 27},
    {197, 165, 199, 167, 6358, 184, 194, 192, 192, 197, 197},
    {205, 148, 207, 145, 6362, 218, 124, 213, 126, 175, 150},
    {206, 117, 205, 115, 6366, 186, 114, 187, 101, 229, 73},
    {153, 60, 155, 56, 6370, 202, 5, 203, 14, 164, 12},
    {222, 170, 223, 173, 6374, 273, 194, 269, 194, 258, 185},
    {253, 139, 256, 141, 6378, 277, 150, 282, 124, 240, 138},
    {289, 112, 287, 114, 6382, 277, 82, 247, 75, 266, 97},
    {212, 55, 216, 57, 6386, 269, 14, 276, 16, 272, 34},
    {247, 16, 249, 18, 6390, 241, 6, 234, 7, 246, 40},
};
// An index counted from 0: the twelfth row, starting at 197, 165.
constexpr int kRegion12 = 11;
constexpr int kFurnaceScript = 11018;
constexpr int kFurnaceLevels[] = {2, 4, 7, 9, 12, 14, 17, 19, 22, 24, 27, 29};
// The last level of each group in fifthMapLevelGroups, and the same twelve levels that
// bossPickForLevel knows, so all three tables depend on each other.
constexpr int kBossLevels[] = {2, 5, 7, 10, 12, 15, 17, 20, 22, 25, 27, 30};

bool listed(const int* begin, const int* end, int level) {
  return std::find(begin, end, level) != end;
}

// Two ids drawn without putting back, each written as "_id".
std::string drawTwo(std::vector<int> ids) {
  // ids is a copy, so erasing a drawn id prevents repeats without changing the level table.
  // Drawing from 401, 402 and 403 may give _403_401, with a leading underscore; an empty list
  // gives an empty text.
  std::string text;
  for (int i = 0; i < 2 && !ids.empty(); ++i) {
    const auto r = static_cast<size_t>(randomNumberBetween(0, static_cast<unsigned>(ids.size())));
    text += engine::format("_%d", ids[r]);
    ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(r));
  }
  return text;
}

}  // namespace

const std::vector<FifthMapLevelGroup>& fifthMapLevelGroups() {
  // Built on the first call and shared afterwards. The ranges have to cover 1 to 30 without gaps,
  // since planLevelContent sends a level it can't find to the first or last group.
  static const std::vector<FifthMapLevelGroup> groups = {
      {1, 2, {401, 402, 403, 405, 406, 407}, {503, 504, 505}, 4000},
      {3, 5, {411, 412, 413, 415, 416, 417}, {506, 507, 508}, 4060},
      {6, 7, {501, 502, 503, 505, 507, 510}, {509, 510, 511}, 4120},
      {8, 10, {511, 512, 513, 515, 517, 520}, {512, 513, 514}, 4180},
      {11, 12, {601, 602, 603, 604, 605}, {606, 607}, 5800},
      {13, 15, {608, 609, 610, 611, 612}, {613, 614}, 5901},
      {16, 17, {701, 702, 703, 704, 705, 706}, {707, 708, 709}, 6000},
      {18, 20, {710, 711, 712, 713, 714, 715}, {716, 717, 718}, 6100},
      {21, 22, {801, 802, 803, 804, 805, 806}, {807, 808, 809}, 6200},
      {23, 25, {810, 811, 812, 813, 814, 815}, {816, 817, 818}, 6300},
      {26, 27, {901, 902, 903, 904, 905, 906}, {907, 908, 909}, 6400},
      {28, 30, {910, 911, 912, 913, 914, 915}, {916, 917, 918}, 6500},
  };
  return groups;
}

LevelContent MapState::planLevelContent(int level, int x, int y) {
  LevelContent content;
  const auto& groups = fifthMapLevelGroups();
  auto group = std::find_if(groups.begin(), groups.end(), [level](const FifthMapLevelGroup& g) {
    return level >= g.firstLevel && level <= g.lastLevel;
  });
  if (group == groups.end()) group = level < 1 ? groups.begin() : groups.end() - 1;
  content.anleiList = drawTwo(group->encounters);
  content.mingleiList = drawTwo(group->visibleGroups);
  for (const LootList& list : kLootLists) {
    std::string text;
    // Level 4 has base 4060, so prop_list_baowu, with offset 11 and count 9, lists _4071 to _4079.
    for (int i = 0; i < list.count; ++i) text += engine::format("_%d", group->lootBase + list.offset + i);
    content.lootLists.emplace_back(list.key, text);
  }
  const auto* region = std::find_if(std::begin(kRegions), std::end(kRegions),
                                    [x, y](const Region& r) { return r.startX == x && r.startY == y; });
  if (region == std::end(kRegions)) return content;
  content.hasRegion = true;
  if (static_cast<int>(randomNumberBetween(1, 100)) <= 49) {
    content.openings.push_back(
        {region->betX, region->betY, 99, 100,
         engine::format("map5_script_%d_%d_%d_complete", region->betX, region->betY, region->betScript)});
  }
  // The test is negated: level 3 gets a furnace entry, level 4 does not.
  if (!listed(std::begin(kFurnaceLevels), std::end(kFurnaceLevels), level)) {
    content.openings.push_back(
        {region->furnaceX, region->furnaceY, 999, 1000,
         engine::format("map5_script_%d_%d_%d_complete", region->furnaceX, region->furnaceY, kFurnaceScript)});
  }
  // Level 5 adds the boss point and level 6 the second point; no level gets both.
  if (listed(std::begin(kBossLevels), std::end(kBossLevels), level)) {
    content.openings.push_back({region->bossX, region->bossY, 999, 1000, ""});
  } else {
    const bool closes = region - std::begin(kRegions) == kRegion12;
    content.openings.push_back({region->secondX, region->secondY, 999, 1000, "", closes});
  }
  return content;
}

std::vector<DirectAndPoint> MapState::dealLevelStarts() {
  std::vector<DirectAndPoint> left(std::begin(kRegionStarts), std::end(kRegionStarts));
  std::vector<DirectAndPoint> dealt;
  while (!left.empty()) {
    const auto r = static_cast<size_t>(randomNumberBetween(0, static_cast<unsigned>(left.size())));
    dealt.push_back(left[r]);
    // Removing each start once dealt gives every region exactly one place in the order.
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(r));
  }
  return dealt;
}

int MapState::nextLevel(int current, int* maxLevel) {
  int n = current + 1;
  // maxLevel moves only when the next level goes beyond it, so replaying lower levels leaves the
  // record alone. From kLastLevel, n is cut back to that same level.
  if (n > *maxLevel) {
    if (n > kLastLevel) n = kLastLevel;
    *maxLevel = n;
  }
  return n;
}

DirectAndPoint MapState::readDirectAndPoint(const std::string& text) {
  const std::vector<std::string> parts = splitText(text, "_");
  // Missing fields read as 0: 12_151 gives direction 0.
  auto field = [&parts](size_t i) { return i < parts.size() ? textToInt(parts[i]) : 0; };
  return DirectAndPoint{field(0), field(1), field(2)};
}

std::string MapState::directAndPointText(const DirectAndPoint& point) {
  return engine::format("%d_%d_%d", point.x, point.y, point.direction);
}

int MapState::drawCrowbarOutcome() {
  return static_cast<int>(randomNumberBetween(1, 100)) <= 49 ? 1 : 2;
}

int MapState::drawRandomDoorRoll() {
  return static_cast<int>(randomNumberBetween(1, 180));
}

bool MapState::hasCrowbar() const {
  return static_cast<int>(props.size()) > kBreakingToolItem && props[kBreakingToolItem].count > 0;
}

int MapState::crowbarDoorStep(int outcome, bool hasCrowbar, const MyEvent& event) {
  const int needStep = event.param3, openStep = event.param4;
  // Outcome 2 leads to openStep with or without a crowbar; outcome 1 needs one.
  return (outcome == 1 && hasCrowbar) || outcome == 2 ? openStep : needStep;
}

int MapState::randomDoorStep(int roll, bool hasCrowbar, const MyEvent& event, int currentStep) {
  // The crowbar matters only for rolls up to 30. Rolls of 31 to 60 go to param2, and a higher one
  // such as 75 moves on to the following step.
  if (roll <= 30) return hasCrowbar ? event.param3 : event.param1;
  if (roll <= 60) return event.param2;
  return currentStep + 1;
}

bool MapState::isFinalBossWin(int level, bool killedBefore) {
  return level > 29 && !killedBefore;
}

DanLuDATA MapState::furnaceRecordOf(Prop& entry) {
  if (entry.stackSize == 0) entry.stackSize = 1;
  DanLuDATA record;
  record.id = entry.id;
  record.count = entry.count;
  record.stackSize = entry.stackSize;
  record.quantity = static_cast<float>(propStackCount(entry));
  record.icon = entry.iconFile;
  record.name1 = entry.name;
  record.name2 = entry.description;
  record.name3 = entry.kindLetter;
  record.further = entry.effectText;
  record.last = entry.extraValue;
  return record;
}

void MapState::takeBackFromFurnace(Prop& entry, float stacksGiven, const DanLuDATA& record) {
  // stacksGiven must be the quantity the record went out with. With 17 pieces in stacks of 5, 3
  // stacks given and 1 returned, the count changes by (1 - 3) * 5 and 7 pieces remain, loose ones
  // included.
  if (entry.stackSize <= 1) {
    entry.count = static_cast<int>(record.quantity);
  } else {
    // A brew uses whole stacks of a stacked ingredient.
    entry.count += static_cast<int>(record.quantity - stacksGiven) * entry.stackSize;
  }
  // Taking off whole stacks can remove more pieces than a partly filled stack held.
  if (entry.count < 0) entry.count = 0;
  entry.iconFile = record.icon;
  entry.name = record.name1;
  entry.description = record.name2;
  entry.kindLetter = record.name3;
}
