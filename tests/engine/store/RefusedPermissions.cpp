#include "tests/engine/store/RefusedPermissions.h"

#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace {

std::atomic<int> refusal{0};

}  // namespace

// Takes the place of the C library's for the whole test program, the engine's writer included.
extern "C" int fchmod(int fd, mode_t mode) noexcept {
  if (const int error = refusal.load()) {
    errno = error;
    return -1;
  }
  return static_cast<int>(::syscall(SYS_fchmod, fd, mode));
}

namespace testing_support {

RefusedPermissions::RefusedPermissions(int error) {
  refusal = error;
}

RefusedPermissions::~RefusedPermissions() {
  refusal = 0;
}

}  // namespace testing_support
