// Preloaded into the host by the kill tests. Every rename the host makes is counted from 1:
// GRAVELIGHT_KILL_AT_RENAME=N kills the host with SIGKILL just before the Nth, as a power cut or
// the system's task killer would; GRAVELIGHT_RENAME_LOG=FILE appends the target of each to FILE.
// GRAVELIGHT_FLUSH_LOG=FILE appends, in the order they are made, each flush ("flush <inode> <by>") and
// each rename ("rename <inode renamed> <inode of the target's folder> <by>"), <by> "main" for the
// host's main thread and "worker" for any other.
// Flushes to the disk return at once: a kill keeps what the page cache holds, and a writer thread
// that never waits for the disk keeps up with the frames, so that runs rename alike.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <string>

namespace {

using RenameFunction = int (*)(const char*, const char*);

// One write for the line, so that lines from two threads never mix.
void appendLine(const char* file, const std::string& text) {
  int fd = ::open(file, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return;
  const std::string line = text + "\n";
  (void)::write(fd, line.data(), line.size());
  ::close(fd);
}

unsigned long long inodeOf(const char* path) {
  struct stat info;
  return ::stat(path, &info) == 0 ? static_cast<unsigned long long>(info.st_ino) : 0;
}

const char* byWhom() {
  return ::gettid() == ::getpid() ? "main" : "worker";
}

void logFlush(int fd) {
  const char* log = std::getenv("GRAVELIGHT_FLUSH_LOG");
  struct stat info;
  if (log && ::fstat(fd, &info) == 0) appendLine(log, "flush " + std::to_string(info.st_ino) + " " + byWhom());
}

}  // namespace

extern "C" int rename(const char* from, const char* to) {
  static const auto real = reinterpret_cast<RenameFunction>(::dlsym(RTLD_NEXT, "rename"));
  static std::atomic<long> count{0};
  const long n = ++count;
  if (const char* killAt = std::getenv("GRAVELIGHT_KILL_AT_RENAME"); killAt && std::atol(killAt) == n)
    ::kill(::getpid(), SIGKILL);
  if (const char* log = std::getenv("GRAVELIGHT_RENAME_LOG")) appendLine(log, to);
  if (const char* log = std::getenv("GRAVELIGHT_FLUSH_LOG")) {
    std::string folder(to);
    folder.erase(folder.find_last_of('/') + 1);
    appendLine(log, "rename " + std::to_string(inodeOf(from)) + " " + std::to_string(inodeOf(folder.c_str())) + " " +
                        byWhom());
  }
  return real(from, to);
}

extern "C" int fsync(int fd) {
  logFlush(fd);
  return 0;
}

extern "C" int fdatasync(int fd) {
  logFlush(fd);
  return 0;
}
