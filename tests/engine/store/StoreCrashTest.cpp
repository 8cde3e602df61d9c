#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

#include "engine/io/Files.h"
#include "engine/store/Store.h"
#include "engine/store/StoreFile.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr int kKeys = 200;
// Two stores, so the writer's thread always has the next one waiting behind the one it writes.
const char* const kStores[] = {"UserDefault", "map1_UserDefault.xml"};

// Rewrites every key of both stores with the round number, as fast as it can, until killed. The
// main thread hands the texts over far faster than the writer's thread can put them on disk.
[[noreturn]] void writeForever(const std::string& folder) {
  engine::Store::setFolder(folder);
  std::string padding(400, 'p');
  for (int round = 0;; ++round) {
    for (const char* name : kStores) {
      engine::Store& store = engine::Store::select(name);
      for (int key = 0; key < kKeys; ++key)
        store.setString("key" + std::to_string(key), std::to_string(round) + padding);
      store.flush();
    }
  }
}

// The round a whole store file holds, or -1 when the file is torn or mixes rounds.
int roundOf(const std::string& path) {
  std::optional<std::string> text = engine::Files::readText(path);
  if (!text) return -1;
  engine::StoreFileContent content = engine::parseStoreFile(*text);
  if (!content.problem.empty() || content.entries.size() != static_cast<size_t>(kKeys)) return -1;
  const std::string& first = content.entries.begin()->second.text;
  for (const auto& [key, entry] : content.entries)
    if (entry.text != first) return -1;
  return std::stoi(first);
}

// The writer killed below, in a process of its own: this binary run again for this test alone.
// A child forked from the test's process would inherit stores whose writer's thread an earlier
// test started and the fork did not copy, and would never write.
constexpr const char* kFolderVariable = "GRAVELIGHT_CRASH_FOLDER";
TEST(StoreCrashWriter, DISABLED_WritesUntilKilled) {
  const char* folder = std::getenv(kFolderVariable);
  ASSERT_NE(folder, nullptr) << "run by StoreCrash.AKilledWriterLeavesTheOldOrTheNewFileWhole";
  writeForever(folder);
}

[[noreturn]] void startWriter(const std::string& folder) {
  setenv(kFolderVariable, folder.c_str(), 1);
  const int quiet = open("/dev/null", O_WRONLY);
  dup2(quiet, STDOUT_FILENO);
  dup2(quiet, STDERR_FILENO);
  execl("/proc/self/exe", "/proc/self/exe", "--gtest_filter=StoreCrashWriter.DISABLED_WritesUntilKilled",
        "--gtest_also_run_disabled_tests", static_cast<char*>(nullptr));
  _exit(127);
}

TEST(StoreCrash, AKilledWriterLeavesTheOldOrTheNewFileWhole) {
  testing_support::TempFolder folder;
  const std::string previousVersions[] = {folder / "UserDefault.xml.prev", folder / "map1_UserDefault.xml.xml.prev"};
  // When each store's previous version was last written, or none.
  auto previousWrites = [&] {
    std::vector<std::filesystem::file_time_type> times;
    for (const std::string& path : previousVersions) {
      std::error_code error;
      times.push_back(std::filesystem::last_write_time(path, error));
      if (error) times.back() = {};
    }
    return times;
  };
  for (int attempt = 0; attempt < 20; ++attempt) {
    const auto before = previousWrites();
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) startWriter(folder.path());
    // Wait until this writer has rewritten both stores (a loaded machine can take seconds to
    // start it), then let it rewrite for a moment before the kill.
    auto bothRewritten = [&] {
      const auto now = previousWrites();
      return now[0] != before[0] && now[1] != before[1];
    };
    for (int wait = 0; wait < 15000 && !bothRewritten(); ++wait)
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    const bool wrote = bothRewritten();
    if (wrote) std::this_thread::sleep_for(std::chrono::milliseconds(1 + attempt * 3 % 17));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(wrote) << "the writer never wrote, attempt " << attempt;
    ASSERT_TRUE(WIFSIGNALED(status));

    for (const char* name : kStores) {
      SCOPED_TRACE(testing::Message() << "attempt " << attempt << ", store " << name);
      std::string path = folder / (std::string(name) + ".xml");
      EXPECT_GE(roundOf(path), 0) << "the store is whole";
      EXPECT_GE(roundOf(path + ".prev"), 0) << "its previous version is whole";
    }
  }
}
}  // namespace
