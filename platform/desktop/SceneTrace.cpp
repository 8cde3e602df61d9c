/*
 * Names what the running scene shows by its C++ class and writes a trace line when that name
 * differs from the last one written.
 */
#include "platform/desktop/SceneTrace.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/core/Scene.h"

namespace host {
namespace {

std::string className(const engine::Node& node) {
  const char* mangled = typeid(node).name();
  int status = 0;
  char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string name = status == 0 && readable ? readable : mangled;
  // __cxa_demangle allocates with malloc, so the result is freed here, after the copy into `name`;
  // free accepts the null of a failed call.
  std::free(readable);
  return name;
}

}  // namespace

std::string sceneContentName(const engine::Scene* scene) {
  if (!scene) return "";
  // typeid compares the exact class, so a class derived from Scene is named itself and its
  // children are not looked at.
  if (typeid(*scene) != typeid(engine::Scene)) return className(*scene);
  if (scene->getChildren().empty()) return className(*scene);
  return className(*scene->getChildren().front());
}

std::unique_ptr<SceneTrace> SceneTrace::open(const std::string& path, std::string& error) {
  std::unique_ptr<TraceFile> file = TraceFile::open(path, "trace", error);
  if (!file) return nullptr;
  return std::unique_ptr<SceneTrace>(new SceneTrace(std::move(file)));
}

void SceneTrace::afterFrame(uint64_t frame, const engine::Scene* running) {
  std::string name = sceneContentName(running);
  if (name == last_) return;
  last_ = std::move(name);
  // A scene that goes away is written as "-"; before the first scene nothing is written, as last_
  // starts empty too.
  file_->line(frame, last_.empty() ? "-" : last_);
}

}  // namespace host
