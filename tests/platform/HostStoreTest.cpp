#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::readFile;
using testing_support::TempFolder;

const fs::path kStart = fs::path(GRAVELIGHT_REPLAYS) / "map1_chest";

// The host on a copy of the chest replay's start folder, with that folder changed first: the
// notice, the start button, and the map for a while.
class HostStoreTest : public ::testing::Test {
 protected:
  int playInto(const std::function<void(const fs::path&)>& change, int frames = 400) {
    fs::remove(work / "log.txt");
    startFolder(change);
    std::string command = host(frames, work / "log.txt") + " > /dev/null 2>&1";
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  void startFolder(const std::function<void(const fs::path&)>& change) {
    fs::remove_all(prefs);
    fs::create_directories(work / "logs");
    fs::copy(kStart / "start", prefs, fs::copy_options::recursive);
    change(prefs);
  }

  // The host's command line, playing the replay's input for `frames` into `prefs`.
  std::string host(int frames, const fs::path& logFile) const {
    return "TZ=UTC '" + std::string(GRAVELIGHT_HOST) +
           "' --headless --seed 1 --clock 1767225600 --openid replay-player --frames " + std::to_string(frames) +
           " --save-dir '" + prefs.string() + "' --input '" + (kStart / "input.txt").string() + "' --debug-log-dir '" +
           (work / "logs").string() + "' --log '" + logFile.string() + "'";
  }

  std::string log() const { return readFile((work / "log.txt").string()); }

  // Warnings and errors that hold the words.
  size_t warningsWith(const std::string& words) const {
    std::stringstream lines(log());
    size_t count = 0;
    for (std::string line; std::getline(lines, line);)
      count += (line.rfind("W:", 0) == 0 || line.rfind("E:", 0) == 0) && line.find(words) != std::string::npos;
    return count;
  }

  TempFolder work;
  fs::path prefs = work / "prefs";
};

void replaceValue(const fs::path& store, const std::string& key, const std::string& value) {
  std::string text = readFile(store.string());
  const std::string opening = "<string name=\"" + key + "\">";
  const size_t at = text.find(opening) + opening.size();
  text.replace(at, text.find('<', at) - at, value);
  std::ofstream(store) << text;
}

TEST_F(HostStoreTest, TakingTheFolderRemovesTheTemporariesOfCutWrites) {
  ASSERT_EQ(playInto(
                [](const fs::path& p) {
                  for (const char* name : {"UserDefault.xml.tmp-Ab12Cd", "map1_UserDefault.xml.xml.tmp-000000",
                                           "notes.tmp-abc", "notes.tmp-abcdefg", "UserDefault.xml.tmp-ab.12c"})
                    std::ofstream(p / name) << "<map><int na";
                  fs::create_directory(p / "kept.tmp-Zz9Zz9");
                },
                5),
            0)
      << log();
  EXPECT_FALSE(fs::exists(prefs / "UserDefault.xml.tmp-Ab12Cd"));
  EXPECT_FALSE(fs::exists(prefs / "map1_UserDefault.xml.xml.tmp-000000"));
  for (const char* kept : {"notes.tmp-abc", "notes.tmp-abcdefg", "UserDefault.xml.tmp-ab.12c", "kept.tmp-Zz9Zz9"})
    EXPECT_TRUE(fs::exists(prefs / kept)) << kept << " is no write of the game";
  EXPECT_NE(log().find("removed 2 unfinished store writes"), std::string::npos) << log();
}

// Each fault of the folder is said once, however often the game meets it.
TEST_F(HostStoreTest, EachDamagedStoreOrBadValueLogsOneLine) {
  const std::string huge(1 << 20, 'x');
  const struct {
    const char* what;
    std::function<void(const fs::path&)> change;
    const char* named;  // the words of the one line
  } cases[] = {
      {"a store that is a folder",
       [](const fs::path& p) {
         fs::remove(p / "map1_UserDefault.xml.xml");
         fs::create_directory(p / "map1_UserDefault.xml.xml");
       },
       "map1_UserDefault.xml.xml"},
      {"a store that is a link to /dev/zero",
       [](const fs::path& p) {
         fs::remove(p / "map1_UserDefault.xml.xml");
         fs::create_symlink("/dev/zero", p / "map1_UserDefault.xml.xml");
       },
       "map1_UserDefault.xml.xml"},
      {"a previous version that is a folder",
       [](const fs::path& p) { fs::create_directory(p / "map1_UserDefault.xml.xml.prev"); },
       "map1_UserDefault.xml.xml.prev"},
      {"a bad map name", [&](const fs::path& p) { replaceValue(p / "UserDefault.xml", "current_map_name", huge); },
       "is no map of the pack"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(playInto(c.change), 0) << log();
    EXPECT_EQ(warningsWith(c.named), 1u) << log().substr(0, 4000);
    std::stringstream lines(log());
    for (std::string line; std::getline(lines, line);) EXPECT_LT(line.size(), 600u) << "values are cut";
  }
}

// A disk that takes no byte from the start: the game plays on, the player is told once, and the
// exit says in one line that the saves are not all written, with a status of its own. The host's
// output goes through a pipe, which the limit on file sizes does not stop.
TEST_F(HostStoreTest, AFullDiskIsToldToThePlayerAndEndsWithStatusThree) {
  startFolder([](const fs::path&) {});
  const std::string before = readFile((prefs / "UserDefault.xml").string());
  const fs::path out = work / "out.txt", status = work / "status.txt";
  const std::string command = "( (ulimit -f 0; trap '' XFSZ; " + host(400, "/dev/stderr") + ") 2>&1; echo $? > '" +
                              status.string() + "' ) | cat > '" + out.string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_EQ(readFile(status.string()), "3\n");
  EXPECT_EQ(readFile((prefs / "UserDefault.xml").string()), before);
  std::stringstream lines(readFile(out.string()));
  size_t told = 0, said = 0;
  for (std::string line; std::getline(lines, line);) {
    told += line.find("save notice: The game cannot save in " + prefs.string()) != std::string::npos;
    if (line.rfind("gravelight:", 0) == 0) {
      ++said;
      EXPECT_NE(line.find("could not all be written"), std::string::npos) << line;
    }
  }
  EXPECT_EQ(told, 1u) << readFile(out.string()).substr(0, 4000);
  EXPECT_EQ(said, 1u);
}

}  // namespace
