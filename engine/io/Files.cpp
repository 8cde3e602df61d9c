#include "engine/io/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <random>
#include <set>
#include <system_error>
#include <thread>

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

// One line per file and cause: a write retried every change (a folder where a file should be)
// says so once.
void logWriteFailure(const std::string& path, int error) {
  logOnce(LogLevel::Error, "write:" + std::to_string(error) + ":" + path, "cannot write %s: %s", path.c_str(),
          std::strerror(error));
}

// Calls `each` for 0 to n - 1, up to 16 at once on threads of their own, each call waiting for the
// disk alongside the others.
void sideBySide(size_t n, const std::function<void(size_t)>& each) {
  constexpr size_t kAtOnce = 16;
  for (size_t first = 0; first < n; first += kAtOnce) {
    const size_t end = std::min(n, first + kAtOnce);
    std::vector<std::thread> others;
    for (size_t i = first + 1; i < end; ++i) {
      try {
        others.emplace_back(each, i);
      } catch (const std::system_error&) {
        each(i);  // no thread to spare: this one waits alone
      }
    }
    each(first);
    for (std::thread& t : others) t.join();
  }
}

// Another name for the file at `from`, free until now: "<name>.tmp-" and six letters or digits,
// the kind a write uses, so that one a kill leaves is cleared away alike.
std::optional<std::string> linkTemporary(const std::string& from, const std::string& name) {
  static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  // Names of its own, apart from the game's random numbers.
  thread_local std::minstd_rand pick(
      static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
      static_cast<unsigned>(std::hash<std::thread::id>{}(std::this_thread::get_id())));
  for (int attempt = 0; attempt < 16; ++attempt) {
    std::string temporary = name + ".tmp-";
    for (int i = 0; i < 6; ++i) temporary += kLetters[pick() % (sizeof kLetters - 1)];
    if (::link(from.c_str(), temporary.c_str()) == 0) return temporary;
    if (errno != EEXIST) return std::nullopt;
  }
  return std::nullopt;
}

// A file system that keeps no permissions (FAT, on memory cards and USB sticks) refuses to set
// them; the file is whole all the same. Only these say so: any other failure may be the disk's.
// EPERM is among them, as the file is the writer's own, just made.
bool permissionsUnsupported(int error) {
  constexpr int kUnsupported[] = {ENOSYS, ENOTSUP, EOPNOTSUPP, EPERM};
  return std::find(std::begin(kUnsupported), std::end(kUnsupported), error) != std::end(kUnsupported);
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

// The rename itself must reach the disk too, or a power cut could bring the old file back.
void Files::syncFolder(const std::string& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool Files::writeAtomic(const std::string& path, std::string_view data, FolderSync sync) {
  Replacement file{path, data};
  writeAtomicAll({&file, 1}, sync);
  return file.written;
}

std::vector<Files::Staged> Files::stageAll(std::span<const Replacement> files) {
  std::vector<Staged> staged(files.size());
  std::vector<int> fds(files.size(), -1);
  for (size_t i = 0; i < files.size(); ++i) {
    // A name of its own, so that another writer of the same file never truncates or renames it.
    Staged& s = staged[i];
    s.path = files[i].path;
    s.inPlace = files[i].inPlace;
    if (s.inPlace) {
      fds[i] = ::open(s.path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
      if (fds[i] < 0) s.error = errno;
      continue;
    }
    s.temporary = files[i].path + ".tmp-XXXXXX";
    fds[i] = ::mkostemp(s.temporary.data(), O_CLOEXEC);
    if (fds[i] < 0) {
      s.error = errno;
      s.temporary.clear();
    } else if ((::fchmod(fds[i], 0644) != 0 && !permissionsUnsupported(errno)) || !writeAll(fds[i], files[i].data)) {
      s.error = errno;
    } else {
      // Every file goes on its way to the disk before the first flush waits, so that one commit of
      // the file system's journal carries them all rather than one each.
      ::sync_file_range(fds[i], 0, 0, SYNC_FILE_RANGE_WRITE);
    }
  }
  // The flushes wait together: the file system then commits them at once.
  auto flush = [&](size_t i) {
    if (fds[i] < 0) return;
    if (staged[i].error == 0 && ::fsync(fds[i]) != 0) staged[i].error = errno;
    if (::close(fds[i]) != 0 && staged[i].error == 0) staged[i].error = errno;
  };
  sideBySide(staged.size(), flush);
  return staged;
}

bool Files::replaceStaged(Staged& file) {
  if (file.inPlace && file.error == 0) return true;
  if (file.error == 0 && ::rename(file.temporary.c_str(), file.path.c_str()) == 0) {
    file.temporary.clear();
    return true;
  }
  if (file.error == 0) file.error = errno;
  logWriteFailure(file.path, file.error);
  dropStaged(file);
  return false;
}

bool Files::holds(const std::string& path, std::string_view data) {
  struct stat info;
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || static_cast<size_t>(info.st_size) != data.size())
    return false;
  int error = 0;
  std::optional<std::string> there = readWhole<std::string>(path, error);
  return there && *there == data;
}

void Files::dropStaged(Staged& file) {
  if (!file.temporary.empty()) ::unlink(file.temporary.c_str());
  file.temporary.clear();
}

void Files::writeAtomicAll(std::span<Replacement> files, FolderSync sync) {
  std::vector<Staged> staged = stageAll(files);
  std::set<std::string> folders;
  for (size_t i = 0; i < files.size(); ++i) {
    files[i].written = replaceStaged(staged[i]);
    if (files[i].written) folders.insert(folderOf(files[i].path));
  }
  if (sync == FolderSync::Now)
    for (const std::string& folder : folders) syncFolder(folder);
}

std::optional<Files::Staged> Files::stageLink(const std::string& from, const std::string& to) {
  std::optional<std::string> temporary = linkTemporary(from, to);
  if (!temporary) return std::nullopt;
  return Staged{.path = to, .temporary = std::move(*temporary)};
}

std::optional<std::string> Files::keepAside(const std::string& path) {
  struct stat info;
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_nlink != 1 || info.st_blocks == 0)
    return std::nullopt;
  return linkTemporary(path, path);
}

void Files::releaseAll(std::span<const std::string> kept, const std::function<void()>& meanwhile) {
  sideBySide(kept.size() + 1, [&](size_t i) {
    if (i > 0)
      ::unlink(kept[i - 1].c_str());
    else if (meanwhile)
      meanwhile();
  });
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
