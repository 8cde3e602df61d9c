#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/store/StoreWriteQueue.h"

namespace engine {

// What a store's file on disk holds, as far as the next write needs to know.
struct StoreFileState {
  // The last good version, which the next write keeps as the previous version, and whether the
  // previous-version file already holds it.
  std::string lastGood;
  bool lastGoodKept = false;
  // The file could not be read: it is moved aside before the first write replaces it.
  bool damaged = false;
};

// Writes the stores' files on a thread of its own, so that no frame waits for the disk. Each store
// is written as a synchronous write would: the previous version first, then the new one, each
// atomically. Texts of one store still waiting are coalesced into the newest, and the stores
// waiting together are written as one frame's would be (see StoreWriteQueue.h).
// Coalescing never changes which bytes end on disk: a skipped text still becomes the version the
// next write keeps as the previous one, as it would have been had it been written.
//
// Every call comes from the main thread.
class StoreWriter {
 public:
  static StoreWriter& instance();
  ~StoreWriter();

  // A store just read from disk; only while nothing of it waits to be written.
  void track(const std::string& name, StoreFileState file);
  // Hands over a store's newest text, to be written to `path`; returns at once.
  void write(const std::string& name, const std::string& path, std::string text);
  // Hands over a file of another kind (a snapshot of the stores), replaced whole and atomically in
  // its turn with the bytes `make` gives on the writer's thread then, after every write handed over
  // before it is on disk: a copy of store files as the game last handed them over, made without the
  // frame waiting. Empty bytes write nothing; a failure is logged and not reported.
  void writeFileMadeLater(const std::string& path, std::function<std::string()> make);
  // Waits until everything handed over is written or has failed.
  void drain();
  // The stores whose newest text failed to be written, since the last call.
  std::vector<std::string> takeFailures();
  // Drains, then forgets every store (they are closed).
  void forgetAll();

 private:
  StoreWriter() = default;
  void enqueue(StoreWriteJob job);
  void run();
  // Called and returns with the lock held; writes without it.
  void writeStore(StoreWriteJob& job, std::unique_lock<std::mutex>& lock);
  static bool perform(StoreWriteJob& job, StoreFileState& file);

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  StoreWriteQueue queue_;
  std::map<std::string, StoreFileState, std::less<>> files_;
  std::set<std::string, std::less<>> failed_;
  bool busy_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace engine
