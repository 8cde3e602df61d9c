#pragma once

#include <string>
#include <vector>

#include "model/ChengJiuTable.h"

// The text with `insert` in place of its "%" part: when splitting at "%" gives exactly two
// pieces, the first piece followed by `insert` (what follows the marker is not kept); otherwise
// the text unchanged.
std::string fillPercentPart(const std::string& text, const std::string& insert);

// The label of level n, "Lv.n".
std::string chengJiuLevelLabel(int level);

struct ChengJiuNotice {
  std::string text;
  int reward = 0;

  bool operator==(const ChengJiuNotice&) const = default;
};

struct ChengJiuReport {
  bool counted = false;                 // false: nothing to write (a one-shot achievement already reached)
  int counter = 0;                      // the counter to store, never below 0
  bool raised = false;                  // the report reached a new level
  std::vector<ChengJiuNotice> notices;  // one per level reached, with that level's reward
};

// One report of `amount` on a record whose stored counter is `stored`. Ids 30 to 33 count once;
// ids 7 to 10 replace their progress with the amount; every other id adds it. Levels already
// reached stay reached, and each new level is announced once with its own reward.
ChengJiuReport reportChengJiu(const ChengJiuDATA& record, int stored, int amount);
