#include "engine/render/FontFile.h"

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/io/SearchPaths.h"

namespace engine {
namespace {

std::string fallback() {
  return Files::exists(kFallbackFontFile) ? kFallbackFontFile : std::string();
}

}  // namespace

std::string resolveFontFile(const std::string& name) {
  std::string path = name.empty() ? std::string() : SearchPaths::instance().fullPathFor(name);
  if (!path.empty()) return path;
  logOnce(LogLevel::Warning, "font:" + name, "font \"%s\" not found, using DejaVu Sans", name.c_str());
  return fallback();
}

std::string resolveSystemFont(const std::string& name) {
  std::string path = name.empty() ? std::string() : SearchPaths::instance().fullPathFor(name);
  return path.empty() ? fallback() : path;
}

}  // namespace engine
