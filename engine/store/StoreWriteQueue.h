#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>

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
  // How many stores still wait together with the ones the writer has begun on.
  size_t begun() const { return begun_; }
  // A text of the store still waits.
  bool holds(const std::string& storeName) const;

 private:
  std::deque<StoreWriteJob> jobs_;
  // The leading jobs the writer has begun on: no newer text joins or passes them.
  size_t begun_ = 0;
};

}  // namespace engine
