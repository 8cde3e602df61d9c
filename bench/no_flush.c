// Preloaded into the host by bench/flush_ratio.sh: every flush to the disk returns at once, so that a
// run's wall time without it says what the flushes cost the same run with them.
#define _GNU_SOURCE
#include <fcntl.h>
#include <unistd.h>

int fsync(int fd) {
  (void)fd;
  return 0;
}

int fdatasync(int fd) {
  (void)fd;
  return 0;
}

int syncfs(int fd) {
  (void)fd;
  return 0;
}

int sync_file_range(int fd, off64_t offset, off64_t bytes, unsigned int flags) {
  (void)fd;
  (void)offset;
  (void)bytes;
  (void)flags;
  return 0;
}
