/*
 * Keeps story requests in two stored keys: one pending id and a comma-framed queue behind it.
 * requestEpisode fills the pending key or appends to the queue, and takeWaitingEpisode later moves
 * the front of the queue into the pending key.
 */
#include "model/StoryRequests.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/TextSplit.h"
#include "engine/base/Log.h"
#include "engine/store/Store.h"

namespace story_requests {

namespace {

constexpr const char* kPendingKey = "JuQing_ID";
constexpr const char* kWaitingKey = "JuQing_wait";
constexpr std::array kStartingIds = {2, 3, 6, 7, 10, 11, 12, 13, 14, 15, 16};

// Commas on both sides make the search exact: ",1," is not found in ",11,", while a bare "1" would
// be.
std::string framed(int id) {
  return engine::format(",%d,", id);
}

}  // namespace

bool startsAnEpisode(int id) {
  return std::find(kStartingIds.begin(), kStartingIds.end(), id) != kStartingIds.end();
}

void requestEpisode(int id) {
  const engine::NamedStore store = engine::Store::named();
  const int pending = store.getInt(kPendingKey, 0);
  // A pending value that starts no episode may be overwritten. With 6 pending, a request for 7
  // leaves 6 alone and queues ",7,"; a further 10 makes it ",7,10,".
  if (pending == id || !startsAnEpisode(pending)) {
    store.setInt(kPendingKey, id);
    return;
  }
  const std::string waiting = store.getString(kWaitingKey);
  // An id already waiting is not queued twice.
  if (waiting.find(framed(id)) != std::string::npos) return;
  store.setString(kWaitingKey, waiting.empty() ? framed(id) : waiting + engine::format("%d,", id));
}

int takeWaitingEpisode(int pending) {
  // 1 is the opening and -1 episode 3, both still to come.
  if (pending == 1 || pending == -1 || startsAnEpisode(pending)) return pending;
  const engine::NamedStore store = engine::Store::named();
  const std::string waiting = store.getString(kWaitingKey);
  if (waiting.empty()) return pending;
  std::vector<int> ids;
  for (const std::string& entry : splitText(waiting, ",")) {
    const int id = std::atoi(entry.c_str());
    if (startsAnEpisode(id)) ids.push_back(id);  // a damaged entry is dropped, never played
  }
  // The first valid id is about to be taken, so with fewer than two nothing remains to store. From
  // ",7,99,10," the ids are 7 and 10: ",10," is written back and 7 returned.
  if (ids.size() < 2) {
    store.removeKey(kWaitingKey);
  } else {
    std::string rest = ",";
    for (size_t i = 1; i < ids.size(); ++i) rest += engine::format("%d,", ids[i]);
    store.setString(kWaitingKey, rest);
  }
  if (ids.empty()) return pending;
  store.setInt(kPendingKey, ids.front());
  return ids.front();
}

}  // namespace story_requests
