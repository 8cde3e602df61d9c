#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// A write waiting for the store writer's thread.
struct StoreWriteJob {
  std::string name;  // the store; empty for a file that is not a store
  std::string path;
  std::string text;
  // The newest text this one replaced before it was written, if it differs.
  std::optional<std::string> skipped;
  // For a copy of another file (a snapshot of a store): the file copied, read when its turn comes,
  // and what makes the copy's bytes from it afterwards, on the thread for files that are no store.
  std::string source = {};
  std::function<std::string(const std::string&)> make = {};
};

// The writes waiting, in the order they reach the disk. The stores' texts waiting together are
// written as one frame's would be: each store once, with its newest text, in the order of the
// stores' names (the order a frame hands them over in). So a kill between two writes leaves what
// a kill between two stores of one frame would: the loot a screen moves from the map's store into
// the default store is never in neither. A file of another kind keeps its place: the stores handed
// over after it wait behind it. Once the writer has begun on the stores waiting together, they
// wait as they are: a store handed over again goes behind them, so none is overtaken for ever by
// one that changes every frame.
class StoreWriteQueue {
 public:
  void push(StoreWriteJob job);
  // The next write; none when nothing waits.
  std::optional<StoreWriteJob> pop();
  bool empty() const { return jobs_.empty(); }
  // A text of the store still waits.
  bool holds(const std::string& storeName) const;

 private:
  std::deque<StoreWriteJob> jobs_;
  // The leading jobs the writer has begun on: no newer text joins or passes them.
  size_t begun_ = 0;
};

// Everything that waited, written as one frame's writes would be, so that its files share one flush
// to the disk and each store is replaced once: every store once, with its newest text (and as
// `skipped` the newest before it that differs), in the order of their names; and the copies in
// their order, each with the text last handed over before it for the store file it copies, where
// one was: the file holds that text in the copy's turn.
struct MergedWrites {
  std::vector<StoreWriteJob> stores;
  std::vector<StoreWriteJob> copies;
  std::vector<std::optional<std::string>> copied;
};
MergedWrites mergeWrites(std::vector<StoreWriteJob> jobs);

}  // namespace engine
