/*
 * Rolls a group's drops into item counts and converts counts to and from "id,count" text. Both
 * rolls start from a copy of the list passed in, test a drop's chance and only then draw its
 * count. An item's id serves as its index in that list.
 */
#include "model/LootRoll.h"

#include <cstdlib>

#include "engine/base/Log.h"

namespace {

std::vector<std::string> pieces(const std::string& text, char separator) {
  std::vector<std::string> out;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(separator, start);
    out.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return out;
    start = end + 1;
  }
}

bool inList(const std::vector<Prop>& list, int id) {
  return id >= 0 && id < static_cast<int>(list.size());
}

// The draw leaves out its upper end, so 1 is added to include the maximum: 2 to 4 becomes draw(2,
// 5). A maximum below the minimum gives the minimum without using a draw.
int drawCount(int minimum, int maximum, const RangeDraw& draw) {
  if (maximum < minimum) return minimum;
  return static_cast<int>(draw(static_cast<unsigned>(minimum), static_cast<unsigned>(maximum) + 1));
}

// The draw is 1 to 100, so a chance of 30 passes on 1 to 30, 100 always passes and 0 never does.
bool drops(const PropDrop& drop, const RangeDraw& draw) {
  return static_cast<int>(draw(1, 101)) <= drop.chance;
}

}  // namespace

std::vector<Prop> rollLoot(const PropGroup& group, const std::vector<Prop>& emptyList, const RangeDraw& draw,
                           bool* hit) {
  std::vector<Prop> loot = emptyList;
  bool any = false;
  for (const PropDrop& drop : group.drops) {
    if (!drops(drop, draw)) continue;
    const int count = drawCount(drop.minCount, drop.maxCount, draw);
    // The id is tested after the count is drawn, so an unknown item uses as many draws as a known
    // one and later drops see the same sequence.
    if (!inList(loot, drop.itemId)) continue;
    // The count is set, not added, so a later drop of the same item replaces an earlier one.
    loot[drop.itemId].count = count;
    any = true;
  }
  if (hit) *hit = any;
  return loot;
}

std::vector<Prop> rollBattleLoot(const PropGroup& group, const std::vector<Prop>& emptyList, bool bonus,
                                 const RangeDraw& draw) {
  std::vector<Prop> loot = emptyList;
  bool any = false;
  for (const PropDrop& drop : group.drops) {
    if (!drops(drop, draw)) continue;
    const bool known = inList(loot, drop.itemId);
    const bool special = bonus && known && loot[drop.itemId].code == "C006";
    const bool generous = bonus && known && loot[drop.itemId].kindLetter == "J";
    // The two bonuses work differently: "J" raises the maximum before the draw, "C006" adds 3
    // after it. For a drop of 1 to 2, the first gives 1 to 3 and the second 4 to 5.
    const int count = drawCount(drop.minCount, drop.maxCount + (generous ? 1 : 0), draw) + (special ? 3 : 0);
    if (!known) continue;
    loot[drop.itemId].count = count;
    any = true;
  }
  // Unlike rollLoot, a roll without any drop gives an empty vector, so a caller must check for
  // that before indexing by item id.
  return any ? loot : std::vector<Prop>{};
}

void applyContainerText(std::vector<Prop>& loot, const std::string& text) {
  // An empty text leaves the list as it came in, and items the text does not name keep their
  // counts.
  if (text.empty()) return;
  for (const std::string& piece : pieces(text, '_')) {
    const std::vector<std::string> fields = pieces(piece, ',');
    if (fields.size() < 2) continue;
    const int id = std::atoi(fields[0].c_str());
    if (!inList(loot, id)) continue;
    loot[id].count = std::atoi(fields[1].c_str());
  }
}

std::string presetContainerText(const PropGroup& group) {
  std::string text;
  for (const PropDrop& drop : group.drops) {
    if (drop.maxCount <= 0) continue;
    if (!text.empty()) text += "_";
    text += engine::format("%d,%d", drop.itemId, drop.maxCount);
  }
  return text;
}

int pickContainerGroup(const std::string& list, const RangeDraw& draw) {
  const std::vector<std::string> groups = pieces(list, '_');
  const unsigned count = static_cast<unsigned>(groups.size());
  const size_t index = static_cast<size_t>(draw(1, count));
  return index < groups.size() ? std::atoi(groups[index].c_str()) : 0;
}

// Uses each item's own id, not its position: counts of 2, 0 and 5 for ids 3, 8 and 9 give
// "3,2_9,5".
std::string carriedListText(const std::vector<Prop>& props) {
  std::string list;
  for (const Prop& p : props) {
    if (p.count <= 0) continue;
    if (!list.empty()) list += "_";
    list += engine::format("%d,%d", p.id, p.count);
  }
  return list;
}
