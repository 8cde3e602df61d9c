// Preloaded into the host by bench/frame_times.sh: writes, for every frame shown, its number, the
// milliseconds it took (from the end of the previous one's showing, or of the wait after it), the
// processor time the main thread spent in it (which a loaded machine bends far less) and the
// resident set in MiB after it, to the file $PRESENT_TIMES. With $PRESENT_PACE not empty, each frame
// begins no sooner than 1/30 s after the one before, as a window's frames do, so that work spread
// over a loading screen's frames gets the wall time it has in the game.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

static FILE* out;
static unsigned long frame;
static double start, startCpu;

static double nowMs(clockid_t clock) {
  struct timespec t;
  clock_gettime(clock, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

void SDL_RenderPresent(void* renderer) {
  static void (*present)(void*);
  if (!present) present = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
  present(renderer);
  double now = nowMs(CLOCK_MONOTONIC), nowCpu = nowMs(CLOCK_THREAD_CPUTIME_ID);
  if (!out) {
    const char* file = getenv("PRESENT_TIMES");
    out = fopen(file ? file : "/dev/null", "w");
  }
  ++frame;
  long pages = 0, resident = 0;
  FILE* statm = fopen("/proc/self/statm", "r");
  if (statm) {
    if (fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    fclose(statm);
  }
  if (out && start > 0)
    fprintf(out, "%lu %.3f %.3f %.1f\n", frame, now - start, nowCpu - startCpu, resident * 4096.0 / (1 << 20));
  const double next = start + 1000.0 / 30;
  const char* pace = getenv("PRESENT_PACE");
  if (pace && *pace && start > 0 && now < next) usleep((useconds_t)((next - now) * 1000));
  start = nowMs(CLOCK_MONOTONIC);
  startCpu = nowMs(CLOCK_THREAD_CPUTIME_ID);
}
