#pragma once

namespace testing_support {

// While one lives, every fchmod() of this test program fails with the given errno, as it does on a
// file system that keeps no permissions (FAT answers ENOSYS through FUSE and EPERM in the kernel);
// the call is the real one otherwise.
class RefusedPermissions {
 public:
  explicit RefusedPermissions(int error);
  ~RefusedPermissions();
  RefusedPermissions(const RefusedPermissions&) = delete;
  RefusedPermissions& operator=(const RefusedPermissions&) = delete;
};

}  // namespace testing_support
