#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/store/Store.h"
#include "tests/support/TestTemp.h"

namespace testing_support {

// Empties the folder of every store: the open ones are closed first, so none writes back into it.
inline void emptyStoreFolder(const std::filesystem::path& folder) {
  engine::Store::closeAll();
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
}

// A fresh preference folder for the running test, named after it in the process's own temp folder
// so that tests run at once never share one; the stores write there from now on.
inline std::filesystem::path freshStoreFolder(const std::string& prefix) {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = prefix + "_" + test->test_suite_name() + "_" + test->name();
  std::replace(name.begin(), name.end(), '/', '_');  // parameterised names
  const std::filesystem::path folder = processTempFolder() / name;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  engine::Store::setFolder(folder.string() + "/");
  return folder;
}

// Closes the stores, points them nowhere and removes the folder.
inline void dropStoreFolder(const std::filesystem::path& folder) {
  engine::Store::closeAll();
  engine::Store::setFolder("");
  std::filesystem::remove_all(folder);
}

}  // namespace testing_support
