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

TEST(StoreCrash, AKilledWriterLeavesTheOldOrTheNewFileWhole) {
  testing_support::TempFolder folder;
  const std::string previousVersions[] = {folder / "UserDefault.xml.prev", folder / "map1_UserDefault.xml.xml.prev"};
  auto bothWritten = [&] {
    return engine::Files::exists(previousVersions[0]) && engine::Files::exists(previousVersions[1]);
  };
  for (int attempt = 0; attempt < 20; ++attempt) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) writeForever(folder.path());
    // Wait until both stores have a previous version (a loaded machine can take seconds to start
    // the writer), then let it rewrite for a moment before the kill.
    for (int wait = 0; wait < 15000 && !bothWritten(); ++wait)
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    std::this_thread::sleep_for(std::chrono::milliseconds(1 + attempt * 3 % 17));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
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
