/*
 * Runs the host program as a child process with a file of recorded taps and judges it by what it
 * leaves on disk. play() writes the taps, runs the host for a number of frames and returns an exit
 * code; the tests then search the preference store or unpack the data0 to data7 snapshots. The
 * preference folder outlives a run within a test, so a second play() continues from the first
 * unless the folder is removed.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/io/Base64.h"
#include "engine/io/Gzip.h"
#include "tests/support/TempFolder.h"

namespace {

// Drops each line holding a quoted name that starts with Home_Time and keeps the others unchanged,
// line ends included. Both sides of a comparison must pass through it.
std::string withoutTimeMarks(const std::string& store) {
  std::string kept;
  size_t begin = 0;
  while (begin < store.size()) {
    size_t end = store.find('\n', begin);
    // A last line without a line end runs to the end of the text: npos + 1 would wrap to 0 and the
    // loop would start over for ever.
    end = end == std::string::npos ? store.size() : end + 1;
    const std::string line = store.substr(begin, end - begin);
    if (line.find("\"Home_Time") == std::string::npos) kept += line;
    begin = end;
  }
  return kept;
}

namespace fs = std::filesystem;

using testing_support::readFile;

// The temporary stream closes at the end of the statement, so the text is written out before the
// host starts. No folder is created: the path's parent must exist already.
void writeFile(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// The host played from an empty preference folder with recorded taps, as a player would.
class ShellRunTest : public ::testing::Test {
 protected:
  int play(const std::string& taps, int frames, const std::string& flags = "") {
    writeFile(dir / "taps.txt", taps);
    std::string command = std::string(GRAVELIGHT_HOST) + " --headless --seed 1 " + flags + " --save-dir '" +
                          prefs().string() + "' --frames " + std::to_string(frames) + " --input '" +
                          (dir / "taps.txt").string() + "' > '" + (dir / "out.txt").string() + "' 2>&1";
    // Gives the shell's exit code, or -1 when it did not exit normally. The host's output and
    // errors both go to out.txt, which the asserts print.
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  fs::path prefs() const { return dir / "prefs"; }
  std::string store() const { return readFile(prefs() / "UserDefault.xml"); }

  testing_support::TempFolder dir;
};

// Closes the notice page (which asks for the agreement), waits out the splash and taps the start
// area; the first start then plays the cut-scene, which is skipped.
constexpr const char* kFirstStart = "10 tap 360 640\n120 tap 360 500\n250 tap 20 1260\n";
constexpr const char* kLaterStart = "10 tap 360 640\n120 tap 360 500\n";

TEST_F(ShellRunTest, TheFirstStartPassesTheChecksAndPlaysTheCutScene) {
  ASSERT_EQ(play(kFirstStart, 330), 0) << readFile(dir / "out.txt");
  std::string saved = store();
  for (const char* entry :
       {"<float name=\"Version\" value=\"50\" />", "<int name=\"cur_user_id\" value=\"10000000\" />",
        "<string name=\"xieyi\">ok</string>", "<string name=\"QuDaoId\">Tap</string>",
        "<int name=\"CG_ok\" value=\"1\" />", "<int name=\"map_loading_failed\" value=\"0\" />"})
    EXPECT_NE(saved.find(entry), std::string::npos) << entry << "\n" << saved;
}

TEST_F(ShellRunTest, TheJavaFlagsWalkTheStartChecks) {
  struct Case {
    const char* flags;
    bool enters;
    const char* present;  // an entry the store must hold
    const char* absent;   // one it must not, or null
  };
  const Case cases[] = {
      {"--age-band 15", false, "<int name=\"Anti_Addiction_Age\" value=\"15\" />", "QuDaoId"},
      {"--age-band 16 --minutes 0", false, "<int name=\"Anti_Addiction_Age\" value=\"16\" />", "QuDaoId"},
      {"--age-band 16 --minutes 5", true, "<int name=\"cm_adult\" value=\"0\" />", nullptr},
      {"--age-band -1", false, "<string name=\"xieyi\">ok</string>", "Anti_Addiction_Age"},
      {"--agreement 0", false, "<string name=\"xieyi\"></string>", "QuDaoId"},
      {"--login-state 0", false, "<string name=\"xieyi\">ok</string>", "Anti_Addiction_Age"},
  };
  for (const Case& c : cases) {
    // The store would carry over: QuDaoId from the third case, which enters, would fail the next
    // one, which must not.
    fs::remove_all(prefs());
    // 200 frames end before the tap at 250 that skips the cut-scene, so CG_ok is expected in no
    // case, not even the one that enters.
    ASSERT_EQ(play(kFirstStart, 200, c.flags), 0) << c.flags << "\n" << readFile(dir / "out.txt");
    std::string saved = store();
    EXPECT_NE(saved.find(c.present), std::string::npos) << c.flags << "\n" << saved;
    if (c.absent) {
      EXPECT_EQ(saved.find(c.absent), std::string::npos) << c.flags << "\n" << saved;
    }
    EXPECT_EQ(saved.find("CG_ok") != std::string::npos, false) << c.flags;
    EXPECT_EQ(saved.find("QuDaoId") != std::string::npos, c.enters) << c.flags;
  }
}

TEST_F(ShellRunTest, ALaterStartSnapshotsEveryStoreOnTheWayHome) {
  ASSERT_EQ(play(kFirstStart, 330), 0) << readFile(dir / "out.txt");
  // Stores the later scenes would have written, and the way home.
  const char* others[] = {"map1_UserDefault.xml",
                          "map2_UserDefault.xml",
                          "map3_UserDefault.xml",
                          "map4_UserDefault.xml",
                          "map5_UserDefault.xml",
                          "tongji.xml",
                          "tansuo.xml"};
  // Each store holds its own name, so a snapshot filed under the wrong number would not match.
  for (const char* name : others)
    writeFile(prefs() / (std::string(name) + ".xml"),
              "<?xml version='1.0' encoding='utf-8' standalone='yes' ?>\n<map>\n    <string name=\"of\">" +
                  std::string(name) + "+/=</string>\n</map>\n");
  std::string saved = store();
  // The 6 steps over the five characters of the map tag and its line end, so the new entry becomes
  // the first.
  saved.insert(saved.find("<map>") + 6, "    <string name=\"current_map_name\">home</string>\n");
  writeFile(prefs() / "UserDefault.xml", saved);

  ASSERT_EQ(play(kLaterStart, 240), 0) << readFile(dir / "out.txt");
  const std::string files[] = {
      "UserDefault.xml",          "map1_UserDefault.xml.xml", "map2_UserDefault.xml.xml", "map3_UserDefault.xml.xml",
      "map4_UserDefault.xml.xml", "map5_UserDefault.xml.xml", "tongji.xml.xml",           "tansuo.xml.xml"};
  // The number is the index in files: data0 is checked against UserDefault.xml, data7 against
  // tansuo.xml.xml.
  for (int i = 0; i < 8; ++i) {
    std::string snapshot = readFile(prefs() / ("data" + std::to_string(i)));
    ASSERT_FALSE(snapshot.empty()) << i;
    EXPECT_EQ(snapshot.find('+'), std::string::npos);
    // Snapshots are stored with * in place of +, which has to be put back before the Base64
    // decoding.
    for (char& c : snapshot)
      if (c == '*') c = '+';
    std::optional<std::string> gz = engine::base64Decode(snapshot);
    ASSERT_TRUE(gz) << i;
    // The home's day clock writes its time marks after the home's own snapshot.
    EXPECT_EQ(withoutTimeMarks(engine::gzipDecompress(*gz).value_or("")),
              withoutTimeMarks(readFile(prefs() / files[i])))
        << files[i];
  }
}

}  // namespace
