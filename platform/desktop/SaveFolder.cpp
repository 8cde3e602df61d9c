/*
 * Claims a save folder for one process at a time and clears out unfinished writes. The folder is
 * made if needed, opened and locked through its descriptor, which the returned object then owns. A
 * failed claim gives null and a message in `error`.
 */
#include "platform/desktop/SaveFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace host {
namespace {

// A write in progress is "<file>.tmp-" and six letters or digits; one a kill left behind is never
// renamed, and with the folder locked no other writer can own it.
bool isWriteTemporary(std::string_view name) {
  // For "a.xml.tmp-Ab3dE9" the mark is at 5 and the length 16, leaving 11: five for ".tmp-" and
  // six for the suffix. A mark at 0 has no file name before it.
  const size_t mark = name.rfind(".tmp-");
  if (mark == std::string_view::npos || mark == 0 || name.size() - mark != 11) return false;
  return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(mark) + 5, name.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

void removeStaleTemporaries(const std::string& path) {
  std::error_code error;
  int removed = 0;
  for (const auto& entry : std::filesystem::directory_iterator(path, error)) {
    // is_regular_file follows links, so links need their own test to be left alone.
    if (!entry.is_regular_file(error) || entry.is_symlink(error)) continue;
    if (!isWriteTemporary(entry.path().filename().string())) continue;
    if (std::filesystem::remove(entry.path(), error)) ++removed;
  }
  if (removed > 0)
    engine::log(engine::LogLevel::Info, "removed %d unfinished store writes from %s", removed, path.c_str());
}

}  // namespace

std::unique_ptr<SaveFolder> SaveFolder::claim(const std::string& path, std::string& error) {
  std::string bare = path;  // "file/" does not stat as the file
  while (bare.size() > 1 && bare.back() == '/') bare.pop_back();
  struct stat info;
  // A path that does not stat falls through, as the folder may still have to be made.
  if (::stat(bare.c_str(), &info) == 0 && !S_ISDIR(info.st_mode)) {
    error = "the save folder \"" + path + "\" is not a folder";
    return nullptr;
  }
  if (!engine::Files::makeFolders(path)) {
    error = "the save folder \"" + path + "\" cannot be made";
    return nullptr;
  }
  int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    error = "the save folder \"" + path + "\" cannot be opened: " + std::strerror(errno);
    return nullptr;
  }
  // LOCK_NB makes a held lock fail at once instead of waiting for the other process to end.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    error = errno == EWOULDBLOCK ? "the save folder \"" + path + "\" is in use by another gravelight"
                                 : "the save folder \"" + path + "\" cannot be locked: " + std::strerror(errno);
    ::close(fd);
    return nullptr;
  }
  // Before the lock is held, this could delete a file another process is about to rename.
  removeStaleTemporaries(path);
  return std::unique_ptr<SaveFolder>(new SaveFolder(fd));
}

// Closing the descriptor releases the lock, so the object must outlive the writes it guards.
SaveFolder::~SaveFolder() {
  ::close(fd_);
}

}  // namespace host
