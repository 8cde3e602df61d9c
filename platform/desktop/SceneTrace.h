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

// The class of what a scene shows: the scene's own class when it is one of the game's, else the
// class of its first child (the game's screens are layers inside a plain scene). Empty for none.
std::string sceneContentName(const engine::Scene* scene);

// Writes "<frame> <name>" whenever the running scene's content changes, so that a tool driving
// the host from recorded input knows which screen each input lands on.
class SceneTrace {
 public:
  // Null, with the reason in `error`, when the file cannot be made.
  static std::unique_ptr<SceneTrace> open(const std::string& path, std::string& error);
  void afterFrame(uint64_t frame, const engine::Scene* running);

 private:
  explicit SceneTrace(std::unique_ptr<TraceFile> file) : file_(std::move(file)) {}
  std::unique_ptr<TraceFile> file_;
  std::string last_;
};

}  // namespace host
