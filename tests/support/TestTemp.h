#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace testing_support {

// This test process's own folder under the machine's temporary folder, made on first use, so that
// test runs at once (two checkouts, two build folders) never write the same file. It is removed at
// exit when every test of the process passed; a failing test's files stay for a look.
inline const std::filesystem::path& processTempFolder() {
  // Never destroyed: the removal at exit runs after the statics are gone.
  static const std::filesystem::path* folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "gravelight-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
      std::perror(pattern.c_str());
      std::abort();
    }
    auto* made = new std::filesystem::path(pattern);
    std::atexit([] {
      if (!::testing::UnitTest::GetInstance()->Passed()) return;
      std::error_code ignored;
      std::filesystem::remove_all(processTempFolder(), ignored);
    });
    return made;
  }();
  return *folder;
}

}  // namespace testing_support
