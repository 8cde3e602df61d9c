#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "catalog/MonsterTable.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestPaths.h"

namespace {

namespace fs = std::filesystem;

// Runs the built host as a process, as a player or a script would.
class HostRunTest : public ::testing::Test {
 protected:
  static bool offscreenVideoWorks() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    bool ok = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (ok) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return ok;
  }

  // The exit status of `gravelight <args>`, with its output in dir/out.txt.
  int run(const std::string& args) {
    std::string command = std::string(GRAVELIGHT_HOST) + " --save-dir '" + (dir / "prefs").string() + "' " + args +
                          " > '" + (dir / "out.txt").string() + "' 2>&1";
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string output() const {
    std::ifstream in(dir / "out.txt");
    return {std::istreambuf_iterator<char>(in), {}};
  }

  std::string write(const char* name, const std::string& text) {
    std::ofstream(dir / name) << text;
    return (dir / name).string();
  }

  std::string logText() const {
    std::ifstream log(dir / "log.txt");
    return {std::istreambuf_iterator<char>(log), {}};
  }

  // Starts a headless host on dir/prefs that runs until a signal, logging to dir/log.txt, and
  // returns once its start-up line (written after the signal handlers are in place) is there.
  pid_t startUntilSignalled() {
    std::string prefs = (dir / "prefs").string();
    pid_t pid = ::fork();
    if (pid == 0) {
      ::execl(GRAVELIGHT_HOST, GRAVELIGHT_HOST, "--headless", "--save-dir", prefs.c_str(), "--log",
              (dir / "log.txt").c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    for (int i = 0; pid > 0 && i < 200 && logText().find("saves") == std::string::npos; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return pid;
  }

  testing_support::TempFolder dir;
};

// The pixels of a 540 x 960 screenshot as "r,g,b" texts.
class Screenshot {
 public:
  explicit Screenshot(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return;
    image_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
  }
  ~Screenshot() { SDL_FreeSurface(image_); }
  bool isFullFrame() const { return image_ && image_->w == 540 && image_->h == 960; }
  std::string pixel(int x, int y) const {
    const Uint8* p = at(x, y);
    return std::to_string(p[0]) + "," + std::to_string(p[1]) + "," + std::to_string(p[2]);
  }
  // How far the pixel's channels are from the colour, at most: JPEG pictures come back a level or
  // two off the colours drawn into them.
  int distance(int x, int y, std::array<int, 3> colour) const {
    const Uint8* p = at(x, y);
    int most = 0;
    for (int c = 0; c < 3; ++c) most = std::max(most, std::abs(p[c] - colour[c]));
    return most;
  }

 private:
  const Uint8* at(int x, int y) const { return static_cast<const Uint8*>(image_->pixels) + y * image_->pitch + x * 4; }

  SDL_Surface* image_ = nullptr;
};

// Within a JPEG's rounding of the colour drawn.
constexpr int kJpegSlack = 4;

TEST_F(HostRunTest, HeadlessRunWritesAScreenshotOfTheLastFrame) {
  if (!offscreenVideoWorks()) GTEST_SKIP() << "SDL's offscreen video driver is unavailable";
  std::string shot = (dir / "shot.png").string();
  // The title's splash covers everything for its first 3 s; a tap then changes nothing.
  std::string input = write("taps.txt", "# tap, then let the frame settle\n5 tap 100 1100\n");
  ASSERT_EQ(run("--headless --frames 60 --seed 7 --input '" + input + "' --screenshot '" + shot + "'"), 0) << output();

  Screenshot image(shot);
  ASSERT_TRUE(image.isFullFrame()) << "not a 540 x 960 PNG: " << IMG_GetError();
  // At three quarters scale, pixel (95, 435) lies on the splash lettering; the corner on its dark ground.
  EXPECT_LE(image.distance(95, 435, {230, 190, 110}), kJpegSlack) << image.pixel(95, 435);
  EXPECT_LE(image.distance(10, 10, {20, 14, 12}), kJpegSlack) << image.pixel(10, 10);
}

// The map draws stretched pictures, particles and clips that the title does not; the sanitizer
// run goes through them here.
TEST_F(HostRunTest, HeadlessRunIntoAMapWritesAScreenshotOfIt) {
  if (!offscreenVideoWorks()) GTEST_SKIP() << "SDL's offscreen video driver is unavailable";
  fs::create_directories(dir / "prefs");
  // A save that has seen the first-descent guide, whose pages would cover the map.
  write("prefs/UserDefault.xml",
        "<map><string name=\"xieyi\">ok</string><int name=\"CG_ok\" value=\"1\" />"
        "<string name=\"current_map_name\">map1</string><int name=\"user_guide_1\" value=\"1\" />"
        "<int name=\"DIYICIXIAMU\" value=\"1\" /></map>");
  // Closes the notice page and taps the start area; the map enters some 60 frames later. The
  // splash is drawn into a picture of its own on the way.
  std::string input = write("taps.txt", "5 shot\n10 tap 360 640\n120 tap 360 500\n");
  std::string shot = (dir / "map.png").string();
  std::string trace = (dir / "trace.txt").string();
  ASSERT_EQ(run("--headless --frames 200 --seed 1 --input '" + input + "' --screenshot '" + shot + "' --trace '" +
                trace + "'"),
            0)
      << output();
  // Each screen is named once, in the frame it starts showing.
  std::ifstream traced(trace);
  std::vector<std::string> screens;
  for (std::string frame, screen; traced >> frame >> screen;) screens.push_back(screen);
  EXPECT_EQ(screens, (std::vector<std::string>{"StartScene", "LoadingScene", "MapScene"}));

  Screenshot image(shot);
  ASSERT_TRUE(image.isFullFrame()) << "not a 540 x 960 PNG: " << IMG_GetError();
  // The pad's up arrow and the first item slot.
  EXPECT_EQ(image.pixel(267, 800), "230,210,170");
  EXPECT_EQ(image.pixel(60, 110), "60,52,44");
  Screenshot splash((dir / "map-5.png").string());
  ASSERT_TRUE(splash.isFullFrame()) << "not a 540 x 960 PNG: " << IMG_GetError();
  EXPECT_LE(splash.distance(95, 435, {230, 190, 110}), kJpegSlack) << splash.pixel(95, 435);
}

TEST_F(HostRunTest, HeadlessRunWithoutAScreenshotNeedsNoVideo) {
  EXPECT_EQ(run("--headless --frames 5"), 0) << output();
}

TEST_F(HostRunTest, BadStartsExitWithStatusTwoAndSayWhy) {
  std::string badInput = write("bad.txt", "1 tap 1 2\n2 jump 3 4\n");
  std::string farInput = write("far.txt", "18446744073709551615 tap 1 2\n");
  std::string plainFile = write("plain.txt", "not a folder");
  struct Case {
    std::string args;
    const char* message;
  } cases[] = {
      {"--headless --frames", "--frames needs a value"},
      {"--headless --speed 2", "unknown option \"--speed\""},
      {"--headless --frames 1 --assets '" + (dir / "missing").string() + "'", "does not exist"},
      {"--headless --frames 1 --input '" + badInput + "'", "bad.txt:2: unknown input \"jump\""},
      {"--headless --frames 1 --input '" + (dir / "none.txt").string() + "'", "cannot read the input file"},
      {"--headless --frames 1 --input '" + dir.path() + "'", "cannot read the input file"},
      {"--headless --frames 1 --input '" + farInput + "'", "far.txt:1: the frame must be a whole number from 1 to"},
      {"--headless --frames 1 --save-dir '" + plainFile + "'", "is not a folder"},
      {"--headless --frames 1 --save-dir '" + plainFile + "/prefs'", "cannot be made"},
      {"--headless --frames 1 --server ftp://example.invalid", "--server needs an http or https address"},
      {"--headless --frames 1 --server", "--server needs a value"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run(c.args), 2) << c.args;
    EXPECT_NE(output().find(c.message), std::string::npos) << output();
  }
}

// Each output is checked before the run, so a run that could not write one is refused at once,
// and leaves nothing behind: no save folder and none of the outputs that could be written.
TEST_F(HostRunTest, AnOutputThatCannotBeWrittenIsRefusedBeforeTheRun) {
  const std::string plainFile = write("plain.txt", "not a folder");
  const std::string missing = (dir / "missing").string();
  const std::string folder = (dir / "outputs").string();
  fs::create_directories(folder);
  const std::string goodLog = (dir / "log.txt").string(), goodTrace = (dir / "trace.txt").string();
  struct Case {
    std::string flag, path, message;
  } cases[] = {
      {"--log", missing + "/log.txt", "cannot write the log"},
      {"--log", folder, "it is a folder"},
      {"--trace", plainFile + "/trace.txt", "cannot write the trace"},
      {"--trace", missing + "/trace.txt", "does not exist"},
      {"--battle-trace", plainFile + "/pool.txt", "cannot write the battle trace"},
      {"--battle-trace", folder, "it is a folder"},
      {"--screenshot", missing + "/shot.png", "cannot write the screenshot"},
      {"--screenshot", plainFile + "/shot.png", "is not a folder"},
      {"--screenshot", folder, "it is a folder"},
      {"--debug-log-dir", missing, "cannot write the debug logs: \"" + missing + "\" does not exist"},
      {"--debug-log-dir", plainFile, "is not a folder"},
  };
  for (const Case& c : cases) {
    // Some frames with a shot, so that a run that did start would take a while and try its pictures.
    const std::string input = write("shots.txt", "30 shot\n");
    const std::string others = c.flag == "--log" ? "--trace '" + goodTrace + "'" : "--log '" + goodLog + "'";
    EXPECT_EQ(run("--headless --frames 300 --input '" + input + "' " + others + " " + c.flag + " '" + c.path + "'"), 2)
        << c.flag << " " << c.path;
    const std::string said = output();
    EXPECT_EQ(said.rfind("gravelight: cannot write the ", 0), 0u) << said;
    EXPECT_NE(said.find(c.message), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << "one line\n" << said;
    EXPECT_FALSE(fs::exists(dir / "prefs")) << c.flag;
    EXPECT_FALSE(fs::exists(goodLog) || fs::exists(goodTrace)) << c.flag;
    EXPECT_FALSE(fs::exists(missing)) << c.flag;
  }
}

TEST_F(HostRunTest, TheBattleTraceFollowsThePoolFromTheFrameTheBattleShows) {
  // The chest's battle on the first map: its members' blows fill the pool.
  const fs::path replay = fs::path(GRAVELIGHT_SOURCES) / "tests/replays/map1_battle_effects";
  fs::copy(replay / "start", dir / "prefs", fs::copy_options::recursive);
  std::string trace = (dir / "trace.txt").string();
  std::string pool = (dir / "pool.txt").string();
  ASSERT_EQ(run("--headless --frames 900 --seed 1 --clock 1767225600 --openid replay-player --input '" +
                (replay / "input.txt").string() + "' --trace '" + trace + "' --battle-trace '" + pool + "'"),
            0)
      << output();
  uint64_t battleShown = 0;
  std::ifstream screens(trace);
  for (std::string frame, screen; screens >> frame >> screen;)
    if (screen == "BattleScene") battleShown = std::stoull(frame);
  ASSERT_GT(battleShown, 0u) << "no battle in the run";

  struct Line {
    uint64_t frame;
    int pool, monster, flee;
  };
  std::vector<Line> lines;
  std::ifstream pools(pool);
  for (Line l{}; pools >> l.frame >> l.pool >> l.monster >> l.flee;) lines.push_back(l);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines.front().frame, battleShown);
  EXPECT_EQ(lines.front().pool, 0);
  EXPECT_GT(lines.front().monster, 0);
  const catalog::MonsterRow* monster = catalog::findMonsterRow(lines.front().monster);
  ASSERT_NE(monster, nullptr);
  EXPECT_EQ(lines.front().flee, monster->escape != 0 ? 1 : 0) << "the Flee button shows as the monster allows";
  for (size_t i = 1; i < lines.size(); ++i) {
    EXPECT_GT(lines[i].frame, lines[i - 1].frame);
    EXPECT_TRUE(lines[i].pool != lines[i - 1].pool || lines[i].monster != lines[i - 1].monster ||
                lines[i].flee != lines[i - 1].flee)
        << "line " << i;
    EXPECT_LE(lines[i].flee, lines[i - 1].flee) << "once hidden, Flee stays hidden; line " << i;
    EXPECT_GE(lines[i].pool, 0);
    EXPECT_LE(lines[i].pool, 20);
    EXPECT_EQ(lines[i].monster, lines.front().monster) << "a one-monster battle";
  }
}

TEST_F(HostRunTest, ATerminateSignalEndsTheLoopCleanly) {
  pid_t pid = startUntilSignalled();
  ASSERT_GT(pid, 0);
  ASSERT_EQ(::kill(pid, SIGTERM), 0);
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status)) << "killed instead of stopping";
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_NE(logText().find("stopped by a signal"), std::string::npos) << logText();
}

TEST_F(HostRunTest, ASecondHostOnAFolderInUseExitsTwo) {
  pid_t first = startUntilSignalled();
  ASSERT_GT(first, 0);
  EXPECT_EQ(run("--headless --frames 60"), 2) << output();
  EXPECT_NE(output().find("is in use by another gravelight"), std::string::npos) << output();
  ASSERT_EQ(::kill(first, SIGTERM), 0);
  int status = 0;
  ASSERT_EQ(::waitpid(first, &status, 0), first);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(logText().find("cannot write"), std::string::npos) << logText();
  EXPECT_EQ(run("--headless --frames 5"), 0) << "the folder is free again\n" << output();
}

TEST_F(HostRunTest, HelpListsTheFlags) {
  ASSERT_EQ(run("--help"), 0);
  for (const char* flag : {"--assets", "--save-dir", "--headless", "--frames", "--seed", "--clock", "--input",
                           "--screenshot", "--log", "--trace", "--battle-trace", "--server", "--adverts", "--help"})
    EXPECT_NE(output().find(flag), std::string::npos) << flag;
}

}  // namespace
