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
    fs::remove_all(prefs);
    fs::remove(work / "log.txt");
    fs::copy(kStart / "start", prefs, fs::copy_options::recursive);
    change(prefs);
    std::string command = "TZ=UTC '" + std::string(GRAVELIGHT_HOST) +
                          "' --headless --seed 1 --clock 1767225600 --openid replay-player --frames " +
                          std::to_string(frames) + " --save-dir '" + prefs.string() + "' --input '" +
                          (kStart / "input.txt").string() + "' --debug-log-dir '" + (work / "logs").string() +
                          "' --log '" + (work / "log.txt").string() + "' > /dev/null 2>&1";
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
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

}  // namespace
