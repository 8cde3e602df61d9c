#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// Where asset names are looked for: the asset root itself first, then each search path under it
// in the order they were added. The first existing file wins.
class SearchPaths {
 public:
  static SearchPaths& instance();

  // The asset root; the bundled pack until the host sets another.
  void setRoot(const std::string& root);
  const std::string& root() const { return root_; }
  // Appends a folder (relative to the root, or absolute) to the end of the list.
  void addSearchPath(const std::string& folder);
  std::vector<std::string> searchPaths() const;

  // The path of the file the name stands for, or an empty string when none exists. Absolute
  // names stand for themselves.
  std::string fullPathFor(const std::string& name);
  bool exists(const std::string& name) { return !fullPathFor(name).empty(); }

  // Back to the bundled root with no search paths (tests start from here).
  void reset();
  // Changes whenever the root or the search paths do, for caches of what names stand for.
  uint64_t generation() const;

 private:
  SearchPaths();
  std::string resolve(const std::string& name) const;

  mutable std::mutex mutex_;
  std::string root_;
  std::vector<std::string> folders_;
  // Found names only: a file that appears later must still be found.
  std::unordered_map<std::string, std::string> found_;
  uint64_t generation_ = 0;
};

}  // namespace engine
