#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "platform/desktop/TraceFile.h"

namespace engine {
class Scene;
}

namespace host {

// Writes "<frame> <pool> <monster>" whenever a running battle's power pool or the monster it
// fights changes, so that a tool driving the host knows when a skill card can be paid for.
class BattleTrace {
 public:
  // Null, with the reason in `error`, when the file cannot be made.
  static std::unique_ptr<BattleTrace> open(const std::string& path, std::string& error);
  void afterFrame(uint64_t frame, const engine::Scene* running);

 private:
  explicit BattleTrace(std::unique_ptr<TraceFile> file) : file_(std::move(file)) {}
  std::unique_ptr<TraceFile> file_;
  int lastPool_ = -1;
  int lastMonster_ = -1;
};

}  // namespace host
