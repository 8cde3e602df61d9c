/*
 * Converts between a container's stored text and item counts, and draws the loot group of a random
 * container. The text written from a group's drops has the same form that is later applied to a
 * loot list, so both sides must keep the same separators. An item's id doubles as its index in the
 * loot list.
 */
#include "model/ContainerLoot.h"

#include <cstdlib>

#include "engine/base/Log.h"
#include "model/ItemCount.h"

namespace {

// Empty pieces are kept, so "_5_7" split at "_" gives "", "5" and "7".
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

}  // namespace

void applyContainerText(std::vector<Prop>& loot, const std::string& text) {
  if (text.empty()) return;
  int outOfRange = 0;
  for (const std::string& piece : pieces(text, '_')) {
    const std::vector<std::string> fields = pieces(piece, ',');
    if (fields.size() < 2) continue;
    const int id = std::atoi(fields[0].c_str());
    if (!inList(loot, id)) continue;
    const long long stored = std::strtoll(fields[1].c_str(), nullptr, 10);
    loot[id].count = boundedItemCount(stored);
    // The comparison is with the unbounded value, so a stored 1000000, cut to 999999, adds one to
    // the warning's tally.
    outOfRange += loot[id].count != stored;
  }
  if (outOfRange > 0)
    engine::log(engine::LogLevel::Warning, "container: %d stored counts are outside 0 to %d and are cut to it",
                outOfRange, kMaxItemCount);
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
  // Index 0 is the empty piece before the leading "_", so "_5_7" draws index 1 or 2.
  const size_t index = static_cast<size_t>(draw(1, count));
  return index < groups.size() ? std::atoi(groups[index].c_str()) : 0;
}
