#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/desktop/TraceFile.h"

namespace engine {
class Scene;
}

namespace host {

// Writes "<frame> <pool> <monster> <flee>" whenever a running battle's power pool, the monster it
// fights or whether its Flee button shows (1) or not (0) changes, so that a tool driving the host
// knows when a skill card can be paid for and whether a tap can flee.
class BattleTrace {
 public:
  // Null, with the reason in `error`, when the file cannot be made.
  static std::unique_ptr<BattleTrace> open(const std::string& path, std::string& error);
  void afterFrame(uint64_t frame, engine::Scene* running);

 private:
  explicit BattleTrace(std::unique_ptr<TraceFile> file) : file_(std::move(file)) {}
  struct Line {
    int pool;
    int monster;
    bool flee;
    bool operator==(const Line&) const = default;
  };
  std::unique_ptr<TraceFile> file_;
  std::optional<Line> last_;
};

}  // namespace host
