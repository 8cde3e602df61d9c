#include "engine/io/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/base/Log.h"

namespace engine {
namespace {

// Reads a whole regular file into any byte container. The open does not wait, so a pipe or a
// device put where a file should be is refused instead of blocking the game.
template <typename Bytes>
std::optional<Bytes> readWhole(const std::string& path, int& error) {
  error = 0;
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    error = errno;
    log(LogLevel::Warning, "cannot open %s: %s", path.c_str(), std::strerror(error));
    return std::nullopt;
  }
  struct stat info;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    log(LogLevel::Warning, "cannot read %s: not a regular file", path.c_str());
    ::close(fd);
    return std::nullopt;
  }
  Bytes data;
  data.reserve(static_cast<size_t>(info.st_size));
  char buffer[65536];
  for (;;) {
    ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      error = errno;
      log(LogLevel::Warning, "cannot read %s: %s", path.c_str(), std::strerror(error));
      ::close(fd);
      return std::nullopt;
    }
    data.insert(data.end(), buffer, buffer + got);
  }
  ::close(fd);
  return data;
}

bool writeAll(int fd, std::string_view data) {
  while (!data.empty()) {
    ssize_t put = ::write(fd, data.data(), data.size());
    if (put < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<size_t>(put));
  }
  return true;
}

std::string folderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The rename itself must reach the disk too, or a power cut could bring the old file back.
void syncFolder(const std::string& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// One line per file and cause: a write retried every change (a folder where a file should be)
// says so once.
void logWriteFailure(const std::string& path, int error) {
  logOnce(LogLevel::Error, "write:" + std::to_string(error) + ":" + path, "cannot write %s: %s", path.c_str(),
          std::strerror(error));
}

std::string& packageNameSetting() {
  static std::string name = "com.gravelight.game";
  return name;
}

}  // namespace

bool Files::exists(const std::string& path) {
  struct stat info;
  return !path.empty() && ::stat(path.c_str(), &info) == 0;
}

bool Files::isRegularFile(const std::string& path) {
  struct stat info;
  return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool Files::isFolder(const std::string& path) {
  struct stat info;
  return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::optional<std::string> Files::readText(const std::string& path) {
  int error = 0;
  return readWhole<std::string>(path, error);
}

std::optional<std::string> Files::readText(const std::string& path, int& error) {
  return readWhole<std::string>(path, error);
}

std::optional<std::vector<unsigned char>> Files::readBytes(const std::string& path) {
  int error = 0;
  return readWhole<std::vector<unsigned char>>(path, error);
}

bool Files::writeAtomic(const std::string& path, std::string_view data) {
  // A name of its own, so that another writer of the same file never truncates or renames it.
  std::string temporary = path + ".tmp-XXXXXX";
  int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) {
    logWriteFailure(path, errno);
    return false;
  }
  bool ok = ::fchmod(fd, 0644) == 0 && writeAll(fd, data) && ::fsync(fd) == 0;
  int error = ok ? 0 : errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
    ok = false;
    error = errno;
  }
  if (!ok) {
    logWriteFailure(path, error);
    ::unlink(temporary.c_str());
    return false;
  }
  syncFolder(folderOf(path));
  return true;
}

bool Files::makeFolders(const std::string& path) {
  if (path.empty()) return false;
  struct stat info;
  for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
    std::string part = path.substr(0, slash);
    if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) {
      log(LogLevel::Error, "cannot create folder %s: %s", part.c_str(), std::strerror(errno));
      return false;
    }
    if (slash == std::string::npos) break;
  }
  if (::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return true;
  log(LogLevel::Error, "cannot create folder %s: a file of that name is in the way", path.c_str());
  return false;
}

bool Files::rename(const std::string& from, const std::string& to) {
  return ::rename(from.c_str(), to.c_str()) == 0;
}

const std::string& Files::packageName() {
  return packageNameSetting();
}

void Files::setPackageName(const std::string& name) {
  packageNameSetting() = name;
}

}  // namespace engine
