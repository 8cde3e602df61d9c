#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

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
  struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };
  explicit BattleTrace(std::FILE* file) : file_(file) {}
  std::unique_ptr<std::FILE, Closer> file_;
  int lastPool_ = -1;
  int lastMonster_ = -1;
};

}  // namespace host
