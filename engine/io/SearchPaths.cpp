/*
 * Resolves asset names to paths of existing files and remembers the hits. Changing the root or the
 * folder list drops those hits and raises the generation, so that caches elsewhere can tell theirs
 * are stale.
 */
#include "engine/io/SearchPaths.h"

#include <sys/stat.h>

namespace engine {
namespace {

bool isFile(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string withSlash(std::string folder) {
  // An empty folder stays empty; a slash would turn it into the file system's root.
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

}  // namespace

SearchPaths& SearchPaths::instance() {
  static SearchPaths paths;
  return paths;
}

SearchPaths::SearchPaths() {
  // Leaves the generation at 1, so a cache that starts from 0 sees a change.
  reset();
}

void SearchPaths::setRoot(const std::string& root) {
  std::lock_guard lock(mutex_);
  root_ = withSlash(root);
  found_.clear();
  ++generation_;
}

void SearchPaths::addSearchPath(const std::string& folder) {
  std::lock_guard lock(mutex_);
  std::string path = withSlash(folder);
  // Compared with the slash in place, so "ui" and "ui/" are one folder; a repeat keeps the
  // remembered hits.
  for (const std::string& known : folders_)
    if (known == path) return;
  folders_.push_back(path);
  found_.clear();
  ++generation_;
}

std::vector<std::string> SearchPaths::searchPaths() const {
  std::lock_guard lock(mutex_);
  return folders_;
}

void SearchPaths::reset() {
  std::lock_guard lock(mutex_);
  root_ = withSlash(GRAVELIGHT_SOURCE_DIR "/assets");
  folders_.clear();
  found_.clear();
  ++generation_;
}

uint64_t SearchPaths::generation() const {
  std::lock_guard lock(mutex_);
  return generation_;
}

std::string SearchPaths::fullPathFor(const std::string& name) {
  if (name.empty()) return {};
  std::lock_guard lock(mutex_);
  auto known = found_.find(name);
  if (known != found_.end()) return known->second;
  std::string path = resolve(name);
  if (!path.empty()) found_.emplace(name, path);
  return path;
}

// Expects mutex_ to be held and the name not to be empty, as front() needs a character.
std::string SearchPaths::resolve(const std::string& name) const {
  if (name.front() == '/') return isFile(name) ? name : std::string();
  if (isFile(root_ + name)) return root_ + name;
  for (const std::string& folder : folders_) {
    // With root "/a/", folder "ui/" gives "/a/ui/x.png" and folder "/b/" gives "/b/x.png".
    std::string path = !folder.empty() && folder.front() == '/' ? folder + name : root_ + folder + name;
    if (isFile(path)) return path;
  }
  return {};
}

}  // namespace engine
