/*
 * Runs the calls in batches, each joined before the next starts, so one slow call holds back the
 * batches behind it.
 */
#include "engine/base/SideBySide.h"

#include <algorithm>
#include <system_error>
#include <thread>
#include <vector>

namespace engine {

void sideBySide(size_t n, const std::function<void(size_t)>& each) {
  constexpr size_t kAtOnce = 16;
  // With n = 20 the batches are 0 to 15, then 16 to 19.
  for (size_t first = 0; first < n; first += kAtOnce) {
    const size_t end = std::min(n, first + kAtOnce);
    std::vector<std::thread> others;
    for (size_t i = first + 1; i < end; ++i) {
      try {
        others.emplace_back(each, i);
      } catch (const std::system_error&) {
        each(i);  // no thread to spare: this one waits alone
      }
    }
    each(first);
    for (std::thread& t : others) t.join();
  }
}

}  // namespace engine
