/*
 * Keeps achievement counters in the store and a ten-slot queue of notices. loadTable() must run
 * first, since without records no report counts; addChengJiu() then saves each counted report and
 * queues a notice per level reached, and noticeLine() words a queued slot for display.
 */
#include "model/ChengJiuCounters.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/store/Store.h"
#include "model/ChengJiuRules.h"

namespace {

constexpr const char* kStoreName = "tongji.xml";

std::string counterKey(int id) {
  return engine::format("CJ_%d", id);
}

}  // namespace

void ChengJiuCounters::loadTable() {
  records = loadChengJiuTable();
  recordCount = static_cast<int>(records.size());
}

bool ChengJiuCounters::addChengJiu(int id, int amount) {
  auto record = std::find_if(records.begin(), records.end(), [id](const ChengJiuDATA& r) { return r.id == id; });
  if (record == records.end()) return false;
  // Read on every report: another counter object may have counted since.
  const engine::NamedStore store = engine::Store::named(kStoreName);
  ChengJiuReport report = reportChengJiu(*record, store.getInt(counterKey(id), 0), amount);
  if (!report.counted) return false;
  record->counter = report.counter;
  store.setInt(counterKey(id), report.counter);
  for (const ChengJiuNotice& notice : report.notices) queueNotice(notice.text, notice.reward);
  // Progress that reaches no new level has been saved too, but returns false.
  return report.raised;
}

ChengJiuPanelLayout ChengJiuCounters::layoutPanel() {
  const engine::NamedStore store = engine::Store::named(kStoreName);
  for (ChengJiuDATA& record : records) record.counter = store.getInt(counterKey(record.id), 0);
  return layoutChengJiuPanel(records);
}

// There is no range check: slot must be 0 to 9.
std::string ChengJiuCounters::noticeLine(int slot, const std::string& before, const std::string& after,
                                         const std::string& coins) const {
  std::string line = before + noticeTexts[slot] + after;
  // With before "Got ", text "Lv.2", after "!", reward 50 and coins "gold", the line reads "Got
  // Lv.2! +50 gold"; a reward of 0 adds nothing.
  if (noticeRewards[slot] > 0) line += " +" + std::to_string(noticeRewards[slot]) + " " + coins;
  return line;
}

void ChengJiuCounters::queueNotice(const std::string& text, int reward) {
  auto slot = std::find_if(noticeTexts.begin(), noticeTexts.end(), [](const std::string& t) { return t.empty(); });
  // The text alone marks a slot as free; a reward still standing there is overwritten.
  if (slot != noticeTexts.end()) {
    *slot = text;
    noticeRewards[slot - noticeTexts.begin()] = reward;
    return;
  }
  // A full queue keeps the reward: the last notice pays it along with its own.
  noticeRewards[kNoticeSlots - 1] += reward;
}
