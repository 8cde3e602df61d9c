#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/ChengJiuPanelRows.h"
#include "model/ChengJiuTable.h"

// The achievement counters: reports raise the counters "CJ_<id>" in the statistics store
// "tongji.xml" and queue a notice for every level they reach. The owner shows the notices from
// the first slot while its text is not empty, pays their rewards, then clears all ten slots.
class ChengJiuCounters {
 public:
  static constexpr int kNoticeSlots = 10;

  // Reads the table from the assets; the counters are read from the store when used.
  void loadTable();

  // Returns true when the report reached a new level; the notices are then queued.
  bool addChengJiu(int id, int amount);

  // The words of the notice in `slot` between `before` and `after`, then its reward followed by
  // `coins`, so that the player sees where the money comes from.
  std::string noticeLine(int slot, const std::string& before, const std::string& after, const std::string& coins) const;

  // What the panel shows, from the counters as they stand in the store now.
  ChengJiuPanelLayout layoutPanel();

  std::vector<ChengJiuDATA> records;  // the table, at most 100
  int recordCount = 0;
  std::array<std::string, kNoticeSlots> noticeTexts;  // an empty text marks a free slot
  std::array<int, kNoticeSlots> noticeRewards{};

 private:
  void queueNotice(const std::string& text, int reward);
};
