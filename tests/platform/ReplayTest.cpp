#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/platform/ReplayFolders.h"
#include "tests/platform/StoreFolderDiff.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::readFile;
using testing_support::readFlags;
using testing_support::replayNames;
using testing_support::storeFolderDifference;
using testing_support::TempFolder;

// Each replay folder holds "flags" (host flags, blank-separated; "#" starts a comment),
// "input.txt" (the recorded inputs), an optional "start/" preference folder and "expected/", every
// file the host leaves in the preference folder and, under "logs/", the game's debug logs (the
// battle log among them) when the run wrote any.
const fs::path kReplays = GRAVELIGHT_REPLAYS;
const fs::path kLogs = "logs";

// Without these a run reads the wall clock or makes a random id, and no reference would hold.
constexpr const char* kFixingFlags[] = {"--seed", "--clock", "--frames", "--openid"};

// How the host draws: headless, or through its window (SDL's offscreen video driver stands in for a
// display, so the window path runs on machines without one).
enum class Drawing { Headless, Window };

// Variables set for one run of the host.
using Environment = std::vector<std::pair<std::string, std::string>>;

// Runs the host with `args`, its output going to `output`; the exit status, or -1.
int runHost(const std::vector<std::string>& args, const fs::path& output, Drawing drawing,
            const Environment& environment) {
  pid_t pid = ::fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    int fd = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
      ::dup2(fd, 1);
      ::dup2(fd, 2);
    }
    // Dates are local dates: one zone on every machine.
    ::setenv("TZ", "UTC", 1);
    if (drawing == Drawing::Window) ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    for (const auto& [name, value] : environment) ::setenv(name.c_str(), value.c_str(), 1);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(GRAVELIGHT_HOST));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(GRAVELIGHT_HOST, argv.data());
    ::_exit(127);
  }
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// "1" records the references and checks them against a drawn run; "headless" records them only, for
// links whose hours at home would take the drawn run, which draws every frame, the better part of
// an hour.
std::string updateMode() {
  const char* update = std::getenv("GRAVELIGHT_UPDATE_REPLAYS");
  return update ? update : "";
}

bool updating() {
  return updateMode() == "1" || updateMode() == "headless";
}

// Where the host writes the debug logs (the battle log among them) while it runs: beside the
// preference folder, so the game's own folder holds only what it holds on the phone.
fs::path debugLogFolder(const fs::path& prefs) {
  return prefs.parent_path() / (prefs.filename().string() + "-debug");
}

// Moves the debug logs a run wrote to "logs/" in its preference folder, so that one comparison
// covers stores and logs and a run that logs nothing leaves no folder; empty, or what went wrong.
std::string keepDebugLogs(const fs::path& prefs) {
  const fs::path written = debugLogFolder(prefs);
  if (fs::is_empty(written)) return {};
  if (fs::exists(prefs / kLogs)) return "the run left " + (prefs / kLogs).string() + ", where its debug logs go";
  fs::rename(written, prefs / kLogs);
  return {};
}

// Plays the replay into a fresh copy of its start folder at `prefs`, its debug logs then under
// "logs/"; empty when the host ran to the end, else what it said.
std::string play(const fs::path& replay, const fs::path& prefs, const std::vector<std::string>& extra,
                 Drawing drawing = Drawing::Headless, const Environment& environment = {}) {
  if (fs::is_directory(replay / "start"))
    fs::copy(replay / "start", prefs, fs::copy_options::recursive);
  else
    fs::create_directories(prefs);
  const fs::path log = prefs.parent_path() / (prefs.filename().string() + "-log.txt");
  const fs::path debugLog = debugLogFolder(prefs);
  fs::create_directories(debugLog);
  std::vector<std::string> args = {"--save-dir", prefs.string(), "--input",         (replay / "input.txt").string(),
                                   "--log",      log.string(),   "--debug-log-dir", debugLog.string()};
  if (drawing == Drawing::Headless) args.insert(args.begin(), "--headless");
  std::vector<std::string> flags = readFlags(replay / "flags");
  args.insert(args.end(), flags.begin(), flags.end());
  args.insert(args.end(), extra.begin(), extra.end());
  const fs::path output = prefs.parent_path() / (prefs.filename().string() + "-output.txt");
  int status = runHost(args, output, drawing, environment);
  if (status != 0)
    return "the host ended with status " + std::to_string(status) + ":\n" + readFile(output.string()) +
           readFile(log.string());
  return keepDebugLogs(prefs);
}

// The campaign is one save played link by link: "campaign_<k>" for k above 1 starts from what
// "campaign_<k-1>" ended with, its debug logs apart, byte for byte.
constexpr const char* kCampaignPrefix = "campaign_";

// The link number of a campaign replay's name, or 0 for any other replay.
int campaignLink(const std::string& name) {
  const std::string prefix = kCampaignPrefix;
  if (name.compare(0, prefix.size(), prefix) != 0 || name.size() == prefix.size()) return 0;
  const std::string digits = name.substr(prefix.size());
  if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return 0;
  return std::atoi(digits.c_str());
}

// The previous link's stores as the next one must start from them: its reference without the logs.
fs::path previousEnd(const fs::path& previous, const fs::path& into) {
  fs::copy(previous / "expected", into, fs::copy_options::recursive);
  fs::remove_all(into / kLogs);
  return into;
}

// The picture comes from a second run drawn through SDL; the reference stays the headless one.
void expectTheDrawnRunToEndAlike(const fs::path& replay, const fs::path& headless, const fs::path& drawn) {
  const std::string name = replay.filename().string();
  const fs::path screenshot = fs::temp_directory_path() / ("gravelight-replay-" + name + ".png");
  ASSERT_EQ(play(replay, drawn, {"--screenshot", screenshot.string()}), "");
  // "<frame> shot" lines of the input leave their pictures beside it, as <name>-<frame>.png.
  std::printf("its last frame is %s\n", screenshot.c_str());
  std::string difference = storeFolderDifference(headless, drawn);
  EXPECT_TRUE(difference.empty()) << "the drawn run ended elsewhere than the headless one:\n" << difference;
}

class ReplayTest : public ::testing::TestWithParam<std::string> {};

TEST_P(ReplayTest, EndsWithTheReferenceStores) {
  const fs::path replay = kReplays / GetParam();
  std::vector<std::string> flags = readFlags(replay / "flags");
  for (const char* needed : kFixingFlags)
    ASSERT_NE(std::find(flags.begin(), flags.end(), needed), flags.end()) << replay / "flags"
                                                                          << " lacks " << needed;

  TempFolder work;
  const fs::path prefs = work / "prefs";
  ASSERT_EQ(play(replay, prefs, {}), "");
  if (!updating()) {
    std::string difference = storeFolderDifference(replay / "expected", prefs);
    EXPECT_TRUE(difference.empty()) << "replay " << GetParam() << " left other stores or logs than its reference:\n"
                                    << difference;
    return;
  }
  fs::remove_all(replay / "expected");
  fs::copy(prefs, replay / "expected", fs::copy_options::recursive);
  std::printf("recorded %s\n", (replay / "expected").c_str());
  if (updateMode() == "1") expectTheDrawnRunToEndAlike(replay, prefs, work / "drawn");
  // The next link of the campaign starts from this end; it is recorded again after.
  if (const int link = campaignLink(GetParam()); link > 0) {
    const fs::path next = kReplays / (kCampaignPrefix + std::to_string(link + 1));
    if (fs::is_directory(next)) {
      fs::remove_all(next / "start");
      previousEnd(replay, next / "start");
      std::printf("%s starts from this end now: record it again\n", next.c_str());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Recorded, ReplayTest, ::testing::ValuesIn(replayNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

TEST(CampaignReplayTest, EachLinkStartsWhereThePreviousOneEnded) {
  int links = 0;
  for (const std::string& name : replayNames()) {
    const int link = campaignLink(name);
    if (link == 0) continue;
    ++links;
    const fs::path replay = kReplays / name;
    if (link == 1) {
      EXPECT_FALSE(fs::exists(replay / "start")) << name << " starts from an empty folder";
      continue;
    }
    const fs::path previous = kReplays / (kCampaignPrefix + std::to_string(link - 1));
    ASSERT_TRUE(fs::is_directory(previous / "expected")) << name << " has no previous link " << previous;
    ASSERT_TRUE(fs::is_directory(replay / "start")) << name << " has no start folder";
    TempFolder work;
    std::string difference = storeFolderDifference(previousEnd(previous, work / "end"), replay / "start");
    EXPECT_TRUE(difference.empty()) << name << " does not start where " << previous.filename().string() << " ended:\n"
                                    << difference;
  }
  if (links == 0) GTEST_SKIP() << "no campaign replays";
}

TEST(CampaignReplayTest, OnlyCampaignNamesWithALinkNumberCount) {
  const std::pair<const char*, int> cases[] = {{"campaign_1", 1},  {"campaign_12", 12}, {"campaign_", 0},
                                               {"campaign_2b", 0}, {"map1_chapter", 0}, {"campaign", 0}};
  for (const auto& [name, link] : cases) EXPECT_EQ(campaignLink(name), link) << name;
}

// The mixer's output as SDL's disk audio driver writes it: 16-bit stereo at the rate the host asks for.
constexpr int kSoundRate = 44100;
constexpr int kSoundChannels = 2;
constexpr double kWindowSeconds = 0.25;
constexpr size_t kWindowsPerSecond = 4;
// Quieter than this (about -50 dB of full scale) counts as silence.
constexpr double kSilence = 100;

// The loudness of each quarter second of the file.
std::vector<double> loudness(const fs::path& file) {
  const std::string bytes = readFile(file.string());
  const size_t window = static_cast<size_t>(kSoundRate * kWindowSeconds) * kSoundChannels;
  std::vector<double> levels;
  const size_t count = bytes.size() / 2;
  for (size_t start = 0; start + window <= count; start += window) {
    double sum = 0;
    for (size_t i = start; i < start + window; ++i) {
      const auto low = static_cast<unsigned char>(bytes[2 * i]);
      const auto high = static_cast<unsigned char>(bytes[2 * i + 1]);
      const double value = static_cast<int16_t>(static_cast<uint16_t>(low | high << 8));
      sum += value * value;
    }
    levels.push_back(std::sqrt(sum / static_cast<double>(window)));
  }
  return levels;
}

// One mark a quarter second, "#" heard and "." silent, for the failure messages.
std::string profile(const std::vector<double>& levels) {
  std::string marks;
  for (double level : levels) marks += level > kSilence ? '#' : '.';
  return marks;
}

// How many of the windows from `from` to `to` are heard.
size_t heard(const std::vector<double>& levels, size_t from, size_t to) {
  return static_cast<size_t>(
      std::count_if(levels.begin() + from, levels.begin() + to, [](double l) { return l > kSilence; }));
}

// The longest run of silent windows once something was heard (the host takes a while to start).
size_t longestSilenceOnceHeard(const std::vector<double>& levels) {
  auto first = std::find_if(levels.begin(), levels.end(), [](double l) { return l > kSilence; });
  size_t longest = 0, run = 0;
  for (auto level = first; level != levels.end(); ++level) {
    run = *level > kSilence ? 0 : run + 1;
    longest = std::max(longest, run);
  }
  return longest;
}

// A replay played through the window path with its sound going to a file through SDL's disk audio
// driver: what went wrong, or why the window or the sound cannot be checked here.
struct WindowRun {
  std::string failed;
  std::string noWindow;
  std::string noSound;
  std::vector<double> levels;
};

WindowRun playInTheWindowAndListen(const fs::path& replay, const fs::path& prefs) {
  const fs::path sound = prefs.parent_path() / (prefs.filename().string() + "-sound.raw");
  WindowRun run;
  run.failed =
      play(replay, prefs, {}, Drawing::Window, {{"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", sound.string()}});
  if (run.failed.find("cannot open a window") != std::string::npos) {
    run.noWindow =
        "SDL's offscreen video driver cannot open a window here, so the window path is not checked:\n" + run.failed;
    return run;
  }
  if (!run.failed.empty()) return run;
  const std::string log = readFile((prefs.parent_path() / (prefs.filename().string() + "-log.txt")).string());
  if (log.find("audio: no sound") != std::string::npos) {
    run.noSound = "SDL's disk audio driver did not open here, so the sound is not checked:\n" + log;
    return run;
  }
  run.levels = loudness(sound);
  return run;
}

// The window paces its frames to the wall clock, but the game's time is the frame count in both
// paths: one battle played both ways leaves the same stores and the same battle log. The window run
// also sends its sound through SDL's disk audio driver to a file, which must carry the map's music
// before the battle and the battle's sounds while it plays.
TEST(WindowReplayTest, PlaysABattleAsHeadlessAndIsHeard) {
  const fs::path replay = kReplays / "map1_battle_effects";
  TempFolder work;
  const fs::path headless = work / "headless", window = work / "window";
  ASSERT_EQ(play(replay, headless, {}), "");
  const WindowRun run = playInTheWindowAndListen(replay, window);
  if (!run.noWindow.empty()) GTEST_SKIP() << run.noWindow;
  ASSERT_EQ(run.failed, "");
  const std::string battleLog = readFile((headless / kLogs / "tu_vek_log.txt").string());
  ASSERT_NE(battleLog.find("monster_attack"), std::string::npos) << "no battle was fought:\n" << battleLog;
  EXPECT_EQ(storeFolderDifference(headless, window), "")
      << "the window run left other stores or another battle log than the headless one";

  if (!run.noSound.empty()) GTEST_SKIP() << run.noSound;
  // Frames never run ahead of the wall clock. The battle starts at frame 300 and the run ends at
  // frame 900, so the last 20 s of sound, at least, come from the battle, and all before them from
  // the title and the map; the last 5 s, at most 150 frames, all come after the battle's 750th.
  const std::vector<double>& levels = run.levels;
  const size_t battle = 20 * kWindowsPerSecond, lastFive = 5 * kWindowsPerSecond;
  ASSERT_GT(levels.size(), battle + 5 * kWindowsPerSecond) << "the sound is shorter than the run";
  // A button's click lasts a tenth of a second: only music fills two seconds.
  EXPECT_GE(heard(levels, 0, levels.size() - battle), 2 * kWindowsPerSecond) << "no music before the battle:\n"
                                                                             << profile(levels);
  EXPECT_GE(heard(levels, levels.size() - lastFive, levels.size()), lastFive * 4 / 5) << "the battle is not heard:\n"
                                                                                      << profile(levels);
}

// The same battle with the options' music switched off in its start store ("YinYue" 0) and the
// effects on: the map is silent, while the battle's blows are heard.
TEST(WindowReplayTest, WithTheMusicOffOnlyTheEffectsAreHeard) {
  const fs::path replay = kReplays / "map1_battle_music_off";
  TempFolder work;
  const WindowRun run = playInTheWindowAndListen(replay, work / "window");
  if (!run.noWindow.empty()) GTEST_SKIP() << run.noWindow;
  ASSERT_EQ(run.failed, "");
  if (!run.noSound.empty()) GTEST_SKIP() << run.noSound;
  const std::string battleLog = readFile((work / "window" / kLogs / "tu_vek_log.txt").string());
  ASSERT_NE(battleLog.find("monster_attack"), std::string::npos) << "no battle was fought:\n" << battleLog;
  // The battle stands by frame 400 and the run ends at frame 640: the last 8 s of sound, at least,
  // come from the battle. The title plays its music before the map reads the switch; then the map
  // stands still for more than 5 s with nothing but music, which a player would hear on and on.
  const std::vector<double>& levels = run.levels;
  const size_t battle = 8 * kWindowsPerSecond;
  ASSERT_GT(levels.size(), battle + 5 * kWindowsPerSecond) << "the sound is shorter than the run";
  EXPECT_GE(longestSilenceOnceHeard(levels), 3 * kWindowsPerSecond) << "music is heard:\n" << profile(levels);
  EXPECT_GE(heard(levels, levels.size() - battle, levels.size()), kWindowsPerSecond / 2)
      << "the battle's effects are not heard:\n"
      << profile(levels);
}

// The comparison itself, on a copy of a checked-in reference.
class StoreFolderDiffTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(replayNames().empty());
    reference = kReplays / replayNames().front() / "expected";
    fs::copy(reference, copy, fs::copy_options::recursive);
  }
  static void replaceFirst(const fs::path& file, const std::string& from, const std::string& to) {
    std::string text = readFile(file.string());
    size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from << " not in " << file;
    std::ofstream(file, std::ios::binary) << text.replace(at, from.size(), to);
  }

  TempFolder work;
  fs::path reference;
  fs::path copy = work / "copy";
};

TEST_F(StoreFolderDiffTest, OneChangedStoredValueFailsAndIsShown) {
  replaceFirst(copy / "UserDefault.xml", "value=\"1\"", "value=\"2\"");
  std::string difference = storeFolderDifference(reference, copy);
  EXPECT_NE(difference.find("UserDefault.xml differs first on line"), std::string::npos) << difference;
  EXPECT_NE(difference.find("reference: "), std::string::npos) << difference;
  EXPECT_NE(difference.find("value=\"2\""), std::string::npos) << difference;
}

TEST_F(StoreFolderDiffTest, AMissingOrAnExtraFileFails) {
  fs::rename(copy / "UserDefault.xml", copy / "UserDefault.xml.bak");
  std::string difference = storeFolderDifference(reference, copy);
  EXPECT_NE(difference.find("missing: UserDefault.xml "), std::string::npos) << difference;
  EXPECT_NE(difference.find("extra: UserDefault.xml.bak"), std::string::npos) << difference;
}

TEST_F(StoreFolderDiffTest, EachDifferingFileShowsItsFirstDifferingLine) {
  work.write("one/UserDefault.xml", "<map>\n<int name=\"a\" value=\"1\" />\n</map>\n");
  work.write("two/UserDefault.xml", "<map>\n<int name=\"a\" value=\"2\" />\n</map>\n");
  work.write("one/logs/tu_vek_log.txt", "===================start=====================\nmonster_attack\nwin\n");
  work.write("two/logs/tu_vek_log.txt", "===================start=====================\nmonster_skill\nwin\n");
  std::string difference = storeFolderDifference(work / "one", work / "two");
  EXPECT_NE(difference.find("UserDefault.xml differs first on line 2, column 22"), std::string::npos) << difference;
  EXPECT_NE(difference.find("logs/tu_vek_log.txt differs first on line 2, column 9:\n"
                            "  reference: monster_attack\n"
                            "  actual:    monster_skill\n"),
            std::string::npos)
      << difference;
}

TEST_F(StoreFolderDiffTest, AChangeInALongSnapshotLineShowsWhere) {
  const std::string line(500, 'A');
  work.write("one/data0", line);
  work.write("two/data0", line.substr(0, 300) + "B" + line.substr(301));
  std::string difference = storeFolderDifference(work / "one", work / "two");
  EXPECT_NE(difference.find("data0 differs first on line 1, column 301"), std::string::npos) << difference;
  EXPECT_NE(difference.find("actual:    ..." + std::string(40, 'A') + "B"), std::string::npos) << difference;
  EXPECT_LT(difference.size(), 400u) << "the whole line is not shown";
}

}  // namespace
