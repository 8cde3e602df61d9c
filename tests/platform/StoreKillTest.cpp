#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/store/StoreFile.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::readFile;
using testing_support::TempFolder;

const fs::path kReplays = GRAVELIGHT_REPLAYS;
// Kills run side by side; the machine is shared.
constexpr size_t kParallelRuns = 4;

// A recorded chest: the replay that opens it, how far to play it, the store key of its items, and
// in how many tests its kills are shared out, so that each stays short.
struct Chest {
  const char* replay;
  int firstFrame;  // kills start at the renames of this frame
  int lastFrame;   // the chest's script is complete and written here
  const char* containerKey;
  int slices;
};

const Chest kChests[] = {
    {"map1_chest", 1, 1450, "map1_20_14_decoration_props", 5},
    // Chest 13 opens at frame 1619, is emptied at 1809 and completes at 2059.
    {"map1_chapter", 1600, 2140, "map1_115_15_decoration_props", 7},
};

// One test's share of a chest's kills: every slices-th rename from `slice` on.
struct KillShare {
  const Chest* chest;
  int slice;
};

void PrintTo(const KillShare& share, std::ostream* out) {
  *out << share.chest->replay << " share " << share.slice;
}

std::vector<KillShare> killShares() {
  std::vector<KillShare> shares;
  for (const Chest& chest : kChests)
    for (int slice = 0; slice < chest.slices; ++slice) shares.push_back({&chest, slice});
  return shares;
}

// The restart: the notice, the start button and a while on the map.
constexpr const char* kRestartInput = "100 tap 360 640\n110 tap 360 400\n";
constexpr const char* kRestartFrames = "500";

using Counts = std::map<int, int>;

// "id,count" pairs joined by "_" (a container's entries end with a "," too).
Counts readCounts(const std::string& text) {
  Counts counts;
  std::stringstream pieces(text);
  for (std::string piece; std::getline(pieces, piece, '_');) {
    int id = 0, count = 0;
    char comma = 0;
    if (std::stringstream(piece) >> id >> comma >> count && comma == ',') counts[id] = count;
  }
  return counts;
}

std::vector<std::string> replayFlags(const std::string& replay) {
  std::vector<std::string> flags;
  std::ifstream in(kReplays / replay / "flags");
  for (std::string line; std::getline(in, line);) {
    std::stringstream words(line.substr(0, line.find('#')));
    for (std::string word; words >> word;) flags.push_back(word);
  }
  return flags;
}

// One host run on its own folder, started without waiting.
struct HostRun {
  fs::path prefs;
  std::vector<std::string> args;
  std::vector<std::pair<std::string, std::string>> environment;
  pid_t pid = -1;

  void start() {
    pid = ::fork();
    if (pid != 0) return;
    int fd = ::open((prefs.string() + ".out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
      ::dup2(fd, 1);
      ::dup2(fd, 2);
    }
    ::setenv("TZ", "UTC", 1);
    for (const auto& [name, value] : environment) ::setenv(name.c_str(), value.c_str(), 1);
    std::vector<char*> argv{const_cast<char*>(GRAVELIGHT_HOST)};
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    ::execv(GRAVELIGHT_HOST, argv.data());
    ::_exit(127);
  }
  // The wait status.
  int wait() const {
    int status = 0;
    return ::waitpid(pid, &status, 0) == pid ? status : -1;
  }
};

class StoreKillTest : public ::testing::TestWithParam<KillShare> {
 protected:
  // A run of the chest's replay up to `frames` on a fresh copy of its start folder.
  HostRun replayRun(const std::string& name, int frames) const {
    const Chest& chest = *GetParam().chest;
    HostRun run;
    run.prefs = work / name;
    fs::create_directories(run.prefs);
    fs::create_directories(work / (name + "-logs"));  // the restart's run writes there too
    if (fs::is_directory(kReplays / chest.replay / "start"))
      fs::copy(kReplays / chest.replay / "start", run.prefs, fs::copy_options::recursive);
    run.args = replayFlags(chest.replay);
    run.args.insert(run.args.end(), {"--headless", "--frames", std::to_string(frames), "--save-dir", run.prefs.string(),
                                     "--input", (kReplays / chest.replay / "input.txt").string(), "--debug-log-dir",
                                     (work / (name + "-logs")).string()});
    // The sanitizers' runtime wants to come first; the preloaded counter comes before it.
    const char* sanitizerOptions = std::getenv("ASAN_OPTIONS");
    run.environment = {
        {"LD_PRELOAD", KILL_AT_RENAME_LIBRARY},
        {"ASAN_OPTIONS", std::string(sanitizerOptions ? sanitizerOptions : "") + ":verify_asan_link_order=0"}};
    return run;
  }

  // How many renames whole runs to each of `frames` make, the runs side by side.
  std::vector<int> renamesUpTo(const std::vector<int>& frames) const {
    std::vector<HostRun> runs;
    for (int last : frames) {
      const std::string name = "count-" + std::to_string(last);
      runs.push_back(replayRun(name, last));
      runs.back().environment.emplace_back("GRAVELIGHT_RENAME_LOG", (work / (name + ".renames")).string());
      runs.back().start();
    }
    std::vector<int> counts;
    for (const HostRun& run : runs) {
      const int status = run.wait();
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << readFile(run.prefs.string() + ".out");
      std::ifstream lines(run.prefs.string() + ".renames");
      int count = 0;
      for (std::string line; std::getline(lines, line);) ++count;
      counts.push_back(count);
    }
    return counts;
  }

  static std::string storeValue(const fs::path& file, const std::string& key, bool* present = nullptr) {
    const engine::StoreFileContent content = engine::parseStoreFile(readFile(file.string()));
    EXPECT_EQ(content.problem, "") << file;
    auto found = content.entries.find(key);
    if (present) *present = found != content.entries.end();
    return found == content.entries.end() ? std::string() : found->second.text;
  }

  // Every item of the chest is in it or carried; a chest not yet filled still holds all of them.
  void expectNothingLost(const fs::path& prefs, const Counts& chestItems, const Counts& carriedAtStart,
                         const std::string& when) const {
    bool filled = false;
    const Counts inChest =
        readCounts(storeValue(prefs / "map1_UserDefault.xml.xml", GetParam().chest->containerKey, &filled));
    const Counts carried = readCounts(storeValue(prefs / "UserDefault.xml", "WP_List"));
    for (const auto& [id, count] : chestItems) {
      const int left = filled ? (inChest.count(id) ? inChest.at(id) : 0) : count;
      const int held = carried.count(id) ? carried.at(id) : 0;
      const int before = carriedAtStart.count(id) ? carriedAtStart.at(id) : 0;
      EXPECT_GE(left + held, count + before) << "item " << id << " " << when;
    }
  }

  TempFolder work;
};

TEST_P(StoreKillTest, AKillAtAnyStoreRenameLosesNoItemOfTheChest) {
  const Chest& chest = *GetParam().chest;
  // The chest's items as the uninterrupted run finds them when its loot screen is open.
  const std::vector<int> counts = renamesUpTo({chest.firstFrame, chest.lastFrame});
  // The writer thread coalesces texts while the disk is busy, so the counts vary from run to run:
  // the kills reach a little past both ends.
  constexpr int kCountSlack = 15;
  const int first = chest.firstFrame > 1 ? std::max(0, counts[0] - kCountSlack) : 0;
  const int last = std::max(counts[0], counts[1]) + kCountSlack;
  const fs::path start = kReplays / chest.replay / "start";
  const Counts carriedAtStart = readCounts(storeValue(start / "UserDefault.xml", "WP_List"));
  Counts chestItems = readCounts(storeValue(start / "map1_UserDefault.xml.xml", chest.containerKey));
  if (chestItems.empty()) {
    // A chest filled when it is opened: what the finished run carries more than at the start.
    const Counts carriedAtEnd =
        readCounts(storeValue(work / ("count-" + std::to_string(chest.lastFrame)) / "UserDefault.xml", "WP_List"));
    for (const auto& [id, count] : carriedAtEnd) {
      const int before = carriedAtStart.count(id) ? carriedAtStart.at(id) : 0;
      if (count > before) chestItems[id] = count - before;
    }
  }
  ASSERT_FALSE(chestItems.empty());

  std::vector<int> kills;
  for (int kill = first + 1 + GetParam().slice; kill <= last; kill += chest.slices) kills.push_back(kill);
  for (size_t batch = 0; batch < kills.size(); batch += kParallelRuns) {
    std::vector<HostRun> runs;
    for (size_t i = batch; i < kills.size() && i < batch + kParallelRuns; ++i) {
      const int kill = kills[i];
      runs.push_back(replayRun("kill-" + std::to_string(kill), chest.lastFrame));
      runs.back().environment.emplace_back("GRAVELIGHT_KILL_AT_RENAME", std::to_string(kill));
      runs.back().start();
    }
    // A run that makes fewer renames than its kill ends whole, and is checked as it ends.
    std::vector<HostRun> killed;
    for (HostRun& run : runs) {
      const int status = run.wait();
      if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        expectNothingLost(run.prefs, chestItems, carriedAtStart, "at the end of " + run.prefs.filename().string());
        continue;
      }
      ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << run.prefs;
      killed.push_back(run);
    }
    runs = killed;
    for (HostRun& run : runs) {
      const std::string kill = run.prefs.filename().string();
      expectNothingLost(run.prefs, chestItems, carriedAtStart, "after " + kill);
      std::ofstream(run.prefs.string() + ".restart") << kRestartInput;
      run.args = {"--headless",
                  "--seed",
                  "1",
                  "--clock",
                  "1767225600",
                  "--openid",
                  "replay-player",
                  "--frames",
                  kRestartFrames,
                  "--save-dir",
                  run.prefs.string(),
                  "--input",
                  run.prefs.string() + ".restart",
                  "--debug-log-dir",
                  run.prefs.string() + "-logs"};
      run.environment.clear();
      run.start();
    }
    for (HostRun& run : runs) {
      const int status = run.wait();
      ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << readFile(run.prefs.string() + ".out");
      expectNothingLost(run.prefs, chestItems, carriedAtStart,
                        "after the restart from " + run.prefs.filename().string());
      fs::remove_all(run.prefs);
    }
    if (HasFailure()) return;
  }
}

// A whole home run that takes snapshots: every file is on the disk before its rename, every rename
// reaches the disk by a flush of its folder before the host exits, and the writer flushes no folder
// again with no rename of its own in it since.
TEST(StoreFlushOrder, EveryFileIsFlushedBeforeItsRenameAndEveryRenameBeforeTheExit) {
  const std::string replay = "home_workshop";
  TempFolder work;
  HostRun run;
  run.prefs = fs::path(work.path()) / "prefs";
  fs::copy(kReplays / replay / "start", run.prefs, fs::copy_options::recursive);
  fs::create_directories(fs::path(work.path()) / "logs");
  run.args = replayFlags(replay);
  run.args.insert(run.args.end(), {"--headless", "--save-dir", run.prefs.string(), "--input",
                                   (kReplays / replay / "input.txt").string(), "--debug-log-dir",
                                   (fs::path(work.path()) / "logs").string()});
  const std::string log = (fs::path(work.path()) / "flushes").string();
  const char* sanitizerOptions = std::getenv("ASAN_OPTIONS");
  run.environment = {
      {"LD_PRELOAD", KILL_AT_RENAME_LIBRARY},
      {"GRAVELIGHT_FLUSH_LOG", log},
      {"ASAN_OPTIONS", std::string(sanitizerOptions ? sanitizerOptions : "") + ":verify_asan_link_order=0"}};
  run.start();
  const int status = run.wait();
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << readFile(run.prefs.string() + ".out");

  std::set<std::string> flushed;
  std::map<std::string, int> renamesNotOnDisk;  // folder to the renames in it since its last flush
  // The same for the writer's own threads alone: the main thread's files flush their folder too,
  // and may do so between a writer's rename and its flush.
  std::map<std::string, int> writerRenamesNotFlushed;
  std::set<std::string> folders;
  int renames = 0;
  std::ifstream lines(log);
  for (std::string what, inode; lines >> what >> inode;) {
    if (what == "flush") {
      std::string by;
      lines >> by;
      flushed.insert(inode);
      if (folders.contains(inode) && by == "worker") {
        EXPECT_TRUE(writerRenamesNotFlushed.contains(inode))
            << "a writer's flush of the folder after rename " << renames << " carries no rename of the writer's";
        writerRenamesNotFlushed.erase(inode);
      }
      renamesNotOnDisk.erase(inode);
      continue;
    }
    std::string folder, by;
    lines >> folder >> by;
    ++renames;
    EXPECT_TRUE(flushed.contains(inode)) << "rename " << renames << " of a file not flushed";
    ++renamesNotOnDisk[folder];
    if (by == "worker") ++writerRenamesNotFlushed[folder];
    folders.insert(folder);
  }
  EXPECT_GT(renames, 10);  // the stores, their previous versions and the snapshots, a few times over
  EXPECT_TRUE(renamesNotOnDisk.empty()) << renamesNotOnDisk.begin()->second << " renames never reached the disk";
}

INSTANTIATE_TEST_SUITE_P(Chests, StoreKillTest, ::testing::ValuesIn(killShares()),
                         [](const ::testing::TestParamInfo<KillShare>& info) {
                           return std::string(info.param.chest->replay) + "_" + std::to_string(info.param.slice);
                         });

}  // namespace
