// Preloaded into the host by bench/flush_ratio.sh: times every flush to the disk, every rename,
// link and unlink, and every wait of the main thread on a condition (the host's main thread waits on one only
// for the store writer: at the exit, at the stores' close, at the start for the boot clock's file).
// At the exit it appends one line to the file $FLUSH_TIMER_OUT:
//   <wall µs> <µs the main thread waited> <µs with a flush under way> <flushes> <renames, links, unlinks>
//   <µs with one of those under way>
// The wall runs from the library's load to the exit; a time "under way" counts once however many
// threads flush at the same time. With $FLUSH_TIMER_NO_FLUSH=1 every flush returns at once, so that
// the runs with and without flushes carry the same library.
// With $FLUSH_TIMER_TRACE set, every call is appended there as a line
//   <kind> <start µs> <µs> <the path renamed or linked to, or -> <thread>
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

static long long now_us(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1000000LL + t.tv_nsec / 1000;
}

// Time with at least one call of a kind under way: how many are in it, and when the first began.
struct Busy {
  pthread_mutex_t lock;
  int inside;
  long long since, total, calls;
};
static struct Busy flushes = {PTHREAD_MUTEX_INITIALIZER, 0, 0, 0, 0};
static struct Busy renames = {PTHREAD_MUTEX_INITIALIZER, 0, 0, 0, 0};
static struct Busy waits = {PTHREAD_MUTEX_INITIALIZER, 0, 0, 0, 0};
static long long loaded;
static int noFlush;
static pthread_mutex_t traceLock = PTHREAD_MUTEX_INITIALIZER;
static FILE* trace;

__attribute__((constructor)) static void start(void) {
  loaded = now_us();
  const char* off = getenv("FLUSH_TIMER_NO_FLUSH");
  noFlush = off && *off == '1';
  const char* path = getenv("FLUSH_TIMER_TRACE");
  if (path && *path) trace = fopen(path, "a");
}

static long long enter(struct Busy* busy) {
  const long long t = now_us();
  pthread_mutex_lock(&busy->lock);
  if (busy->inside++ == 0) busy->since = t;
  ++busy->calls;
  pthread_mutex_unlock(&busy->lock);
  return t;
}

static void leave(struct Busy* busy, long long began, const char* kind, const char* what) {
  const long long t = now_us();
  pthread_mutex_lock(&busy->lock);
  if (--busy->inside == 0) busy->total += t - busy->since;
  pthread_mutex_unlock(&busy->lock);
  if (trace) {
    pthread_mutex_lock(&traceLock);
    fprintf(trace, "%s %lld %lld %s %ld\n", kind, began - loaded, t - began, what, (long)syscall(SYS_gettid));
    pthread_mutex_unlock(&traceLock);
  }
}

static int onMainThread(void) {
  return syscall(SYS_gettid) == getpid();
}

#define REAL(name)               \
  static __typeof__(&name) real; \
  if (!real) real = (__typeof__(&name))dlsym(RTLD_NEXT, #name)

int fsync(int fd) {
  REAL(fsync);
  const long long began = enter(&flushes);
  const int result = noFlush ? 0 : real(fd);
  leave(&flushes, began, "fsync", "-");
  return result;
}

int fdatasync(int fd) {
  REAL(fdatasync);
  const long long began = enter(&flushes);
  const int result = noFlush ? 0 : real(fd);
  leave(&flushes, began, "fdatasync", "-");
  return result;
}

int sync_file_range(int fd, off64_t offset, off64_t bytes, unsigned int flags) {
  REAL(sync_file_range);
  return noFlush ? 0 : real(fd, offset, bytes, flags);
}

int syncfs(int fd) {
  REAL(syncfs);
  return noFlush ? 0 : real(fd);
}

int rename(const char* from, const char* to) {
  REAL(rename);
  const long long began = enter(&renames);
  const int result = real(from, to);
  leave(&renames, began, "rename", to);
  return result;
}

int link(const char* from, const char* to) {
  REAL(link);
  const long long began = enter(&renames);
  const int result = real(from, to);
  leave(&renames, began, "link", to);
  return result;
}

int unlink(const char* path) {
  REAL(unlink);
  const long long began = enter(&renames);
  const int result = real(path);
  leave(&renames, began, "unlink", path);
  return result;
}

int pthread_cond_wait(pthread_cond_t* cond, pthread_mutex_t* mutex) {
  // The plain look-up would find the old condition's version where there is one (x86-64).
  static __typeof__(&pthread_cond_wait) real;
  if (!real) real = (__typeof__(&pthread_cond_wait))dlvsym(RTLD_NEXT, "pthread_cond_wait", "GLIBC_2.3.2");
  if (!real) real = (__typeof__(&pthread_cond_wait))dlsym(RTLD_NEXT, "pthread_cond_wait");
  if (!onMainThread()) return real(cond, mutex);
  const long long began = enter(&waits);
  const int result = real(cond, mutex);
  leave(&waits, began, "wait", "-");
  return result;
}

__attribute__((destructor)) static void finish(void) {
  const char* path = getenv("FLUSH_TIMER_OUT");
  if (trace) fclose(trace);
  if (!path || !*path) return;
  FILE* out = fopen(path, "a");
  if (!out) return;
  fprintf(out, "%lld %lld %lld %lld %lld %lld\n", now_us() - loaded, waits.total, flushes.total, flushes.calls,
          renames.calls, renames.total);
  fclose(out);
}
