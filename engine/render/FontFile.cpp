#include "engine/render/FontFile.h"

#include <mutex>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/io/SearchPaths.h"

namespace engine {
namespace {

std::string fallback() {
  return Files::exists(kFallbackFontFile) ? kFallbackFontFile : std::string();
}

// Fonts belong to the asset pack and never appear while the game runs, so each name is looked up
// once for each set of search paths: a panel of hundreds of labels in a missing font would
// otherwise search every folder for each label.
struct FontPaths {
  std::mutex mutex;
  uint64_t generation = 0;  // the search paths' generations start at 1
  std::unordered_map<std::string, std::string> paths;
};

std::string lookUp(FontPaths& known, const std::string& name, bool logMissing) {
  std::lock_guard lock(known.mutex);
  uint64_t generation = SearchPaths::instance().generation();
  if (known.generation != generation) {
    known.paths.clear();
    known.generation = generation;
  }
  if (auto found = known.paths.find(name); found != known.paths.end()) return found->second;
  std::string path = name.empty() ? std::string() : SearchPaths::instance().fullPathFor(name);
  if (path.empty()) {
    if (logMissing)
      logOnce(LogLevel::Warning, "font:" + name, "font \"%s\" not found, using DejaVu Sans", name.c_str());
    path = fallback();
  }
  known.paths.emplace(name, path);
  return path;
}

}  // namespace

std::string resolveFontFile(const std::string& name) {
  static FontPaths files;
  return lookUp(files, name, true);
}

std::string resolveSystemFont(const std::string& name) {
  static FontPaths families;
  return lookUp(families, name, false);
}

}  // namespace engine
