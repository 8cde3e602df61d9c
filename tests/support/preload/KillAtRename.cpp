// Preloaded into the host by the kill tests. Every rename the host makes is counted from 1:
// GRAVELIGHT_KILL_AT_RENAME=N kills the host with SIGKILL just before the Nth, as a power cut or
// the system's task killer would; GRAVELIGHT_RENAME_LOG=FILE appends the target of each to FILE.
// Flushes to the disk return at once: a kill keeps what the page cache holds, and a writer thread
// that never waits for the disk keeps up with the frames, so that runs rename alike.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstring>

namespace {

using RenameFunction = int (*)(const char*, const char*);

void appendLine(const char* file, const char* text) {
  int fd = ::open(file, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return;
  if (::write(fd, text, std::strlen(text)) >= 0) (void)::write(fd, "\n", 1);
  ::close(fd);
}

}  // namespace

extern "C" int rename(const char* from, const char* to) {
  static const auto real = reinterpret_cast<RenameFunction>(::dlsym(RTLD_NEXT, "rename"));
  static std::atomic<long> count{0};
  const long n = ++count;
  if (const char* killAt = std::getenv("GRAVELIGHT_KILL_AT_RENAME"); killAt && std::atol(killAt) == n)
    ::kill(::getpid(), SIGKILL);
  if (const char* log = std::getenv("GRAVELIGHT_RENAME_LOG")) appendLine(log, to);
  return real(from, to);
}

extern "C" int fsync(int) {
  return 0;
}

extern "C" int fdatasync(int) {
  return 0;
}
