#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Plain file access by path (asset names go through SearchPaths first).
class Files {
 public:
  static bool exists(const std::string& path);
  static bool isRegularFile(const std::string& path);
  static bool isFolder(const std::string& path);
  // The whole file; nothing when it cannot be read or is not a regular file (one log line).
  static std::optional<std::string> readText(const std::string& path);
  // The same, with `error` set to the reason a read failed (an errno value; 0 when read, or when
  // what is there is no regular file).
  static std::optional<std::string> readText(const std::string& path, int& error);
  static std::optional<std::vector<unsigned char>> readBytes(const std::string& path);

  // Replaces the file so that it is always either the old or the new whole version: the data goes
  // to a temporary file of its own in the same folder, is flushed to the disk and renamed over the
  // old file. A failure is logged as an error.
  static bool writeAtomic(const std::string& path, std::string_view data);
  // Creates the folder and its missing parents; true when it exists afterwards.
  static bool makeFolders(const std::string& path);
  static bool rename(const std::string& from, const std::string& to);

  // The app's package name, which the phone's preference and data paths are built from.
  static const std::string& packageName();
  static void setPackageName(const std::string& name);
};

}  // namespace engine
