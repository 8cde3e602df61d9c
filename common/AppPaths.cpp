/*
 * Builds folder paths that end with a slash, so a file name can be appended directly. The debug
 * folder is one setting shared by the whole process.
 */
#include "common/AppPaths.h"

#include "engine/store/Store.h"

namespace {

std::string& debugFolderSetting() {
  static std::string folder;
  return folder;
}

std::string withSlash(std::string folder) {
  // An empty folder stays empty; a slash alone would name the root.
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

}  // namespace

std::string AppPaths::preferenceFolder() {
  return withSlash(engine::Store::folder());
}

std::string AppPaths::debugLogFolder() {
  const std::string& folder = debugFolderSetting();
  return folder.empty() ? preferenceFolder() : folder;
}

void AppPaths::setDebugLogFolder(const std::string& folder) {
  debugFolderSetting() = withSlash(folder);
}
