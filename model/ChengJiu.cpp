/*
 * Counts achievement progress in a layer and queues notices for the levels reached. init() loads
 * the texts and the table; addChengJiu() then passes the stored counter to reportChengJiu(),
 * writes the new value back and queues the notices it returns. The store holds the current
 * counters, while the copies in records are only as fresh as the last counted report or
 * layoutPanel() call.
 */
#include "model/ChengJiu.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/core/Director.h"
#include "engine/input/EventListener.h"
#include "engine/io/PropertyList.h"
#include "engine/store/Store.h"
#include "model/ChengJiuRules.h"

namespace {

constexpr const char* kStoreName = "tongji.xml";

std::string counterKey(int id) {
  return engine::format("CJ_%d", id);
}

}  // namespace

ChengJiu* ChengJiu::create() {
  return engine::createAutoreleased<ChengJiu>();
}

bool ChengJiu::init() {
  if (!Layer::init()) return false;
  auto* keys = engine::EventListenerKeyboard::create();
  keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) { onKeyReleased(key, event); };
  engine::Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(keys, this);
  textDict = engine::readPropertyListFile("text.xml");
  records = loadChengJiuTable();
  recordCount = static_cast<int>(records.size());
  return true;
}

// False covers three cases: an unknown id, a report that does not count, and one that was saved
// but reached no new level.
bool ChengJiu::addChengJiu(int id, int amount) {
  auto record = std::find_if(records.begin(), records.end(), [id](const ChengJiuDATA& r) { return r.id == id; });
  if (record == records.end()) return false;
  // Read on every report: another ChengJiu object may have counted since.
  engine::Store& store = engine::Store::select(kStoreName);
  ChengJiuReport report = reportChengJiu(*record, store.getInt(counterKey(id), 0), amount);
  // Returning here leaves both the store and the record untouched.
  if (!report.counted) return false;
  record->counter = report.counter;
  store.setInt(counterKey(id), report.counter);
  for (const ChengJiuNotice& notice : report.notices) queueNotice(notice.text, notice.reward);
  return report.raised;
}

void ChengJiu::onKeyReleased(engine::KeyCode, engine::Event*) {}

ChengJiuPanelLayout ChengJiu::layoutPanel() {
  engine::Store& store = engine::Store::select(kStoreName);
  for (ChengJiuDATA& record : records) record.counter = store.getInt(counterKey(record.id), 0);
  return layoutChengJiuPanel(records);
}

void ChengJiu::queueNotice(const std::string& text, int reward) {
  // Filling the first free slot keeps the notices in order without gaps, as long as the slots are
  // cleared together.
  auto slot = std::find_if(noticeTexts.begin(), noticeTexts.end(), [](const std::string& t) { return t.empty(); });
  if (slot != noticeTexts.end()) {
    *slot = text;
    noticeRewards[slot - noticeTexts.begin()] = reward;
    return;
  }
  // A full queue keeps the reward: the last notice pays it along with its own.
  noticeRewards[kNoticeSlots - 1] += reward;
}
