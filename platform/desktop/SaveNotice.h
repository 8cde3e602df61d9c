#pragma once

#include <cstdint>
#include <string>

#include "engine/store/Store.h"

namespace host {

// Tells the player, over the running screen, when the stores stop reaching the disk and when they
// reach it again: once for each change, and again on the next screen if the line was still up when
// its screen went.
class SaveNotice {
 public:
  // After each frame.
  void afterFrame(uint64_t frame);
  // The line for a trouble, or for the end of `before` when `now` is none.
  static std::string lineFor(const engine::StoreTrouble& now, const engine::StoreTrouble& before);

 private:
  engine::StoreTrouble shown_;
  std::string line_;
  uint64_t shownAt_ = 0;
};

}  // namespace host
