#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/io/Files.h"
#include "engine/store/Store.h"
#include "engine/store/StoreFile.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr int kKeys = 200;

// Rewrites every key with the round number, as fast as it can, until killed.
[[noreturn]] void writeForever(const std::string& folder) {
  engine::Store::setFolder(folder);
  engine::Store& store = engine::Store::select();
  std::string padding(400, 'p');
  for (int round = 0;; ++round) {
    for (int key = 0; key < kKeys; ++key) store.setString("key" + std::to_string(key), std::to_string(round) + padding);
    store.flush();
  }
}

TEST(StoreCrash, AKilledWriterLeavesTheOldOrTheNewFileWhole) {
  testing_support::TempFolder folder;
  std::string path = folder / "UserDefault.xml";
  for (int attempt = 0; attempt < 20; ++attempt) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) writeForever(folder.path());
    // Wait for a first whole file (a loaded machine can take seconds to start the writer), then
    // let it rewrite for a moment before the kill.
    for (int wait = 0; wait < 15000 && !engine::Files::exists(path); ++wait)
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    std::this_thread::sleep_for(std::chrono::milliseconds(1 + attempt * 3 % 17));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    std::optional<std::string> text = engine::Files::readText(path);
    ASSERT_TRUE(text) << "attempt " << attempt;
    engine::StoreFileContent content = engine::parseStoreFile(*text);
    EXPECT_EQ(content.problem, "") << "attempt " << attempt;
    ASSERT_EQ(content.entries.size(), static_cast<size_t>(kKeys)) << "attempt " << attempt;
    const std::string& first = content.entries.begin()->second.text;
    for (const auto& [key, entry] : content.entries) EXPECT_EQ(entry.text, first) << key;
  }
}

}  // namespace
