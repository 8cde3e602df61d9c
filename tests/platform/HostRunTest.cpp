#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "tests/support/TempFolder.h"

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

  testing_support::TempFolder dir;
};

TEST_F(HostRunTest, HeadlessRunWritesAScreenshotOfTheLastFrame) {
  if (!offscreenVideoWorks()) GTEST_SKIP() << "SDL's offscreen video driver is unavailable";
  std::string shot = (dir / "shot.png").string();
  // The title's splash covers everything for its first 3 s; a tap then changes nothing.
  std::string input = write("taps.txt", "# tap, then let the frame settle\n5 tap 100 1100\n");
  ASSERT_EQ(run("--headless --frames 60 --seed 7 --input '" + input + "' --screenshot '" + shot + "'"), 0) << output();

  SDL_Surface* loaded = IMG_Load(shot.c_str());
  ASSERT_NE(loaded, nullptr) << "not a PNG: " << IMG_GetError();
  SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  EXPECT_EQ(image->w, 540);
  EXPECT_EQ(image->h, 960);
  auto pixel = [&](int x, int y) {
    const Uint8* p = static_cast<const Uint8*>(image->pixels) + y * image->pitch + x * 4;
    return std::to_string(p[0]) + "," + std::to_string(p[1]) + "," + std::to_string(p[2]);
  };
  // At three quarters scale, pixel (95, 435) lies on the splash lettering; the corner on its dark ground.
  EXPECT_EQ(pixel(95, 435), "230,190,110");
  EXPECT_EQ(pixel(10, 10), "20,14,12");
  SDL_FreeSurface(image);
}

TEST_F(HostRunTest, HeadlessRunWithoutAScreenshotNeedsNoVideo) {
  EXPECT_EQ(run("--headless --frames 5"), 0) << output();
}

TEST_F(HostRunTest, BadStartsExitWithStatusTwoAndSayWhy) {
  std::string badInput = write("bad.txt", "1 tap 1 2\n2 jump 3 4\n");
  struct Case {
    std::string args;
    const char* message;
  } cases[] = {
      {"--headless --frames", "--frames needs a value"},
      {"--headless --speed 2", "unknown option \"--speed\""},
      {"--headless --frames 1 --assets '" + (dir / "missing").string() + "'", "does not exist"},
      {"--headless --frames 1 --input '" + badInput + "'", "bad.txt:2: unknown input \"jump\""},
      {"--headless --frames 1 --input '" + (dir / "none.txt").string() + "'", "cannot read the input file"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run(c.args), 2) << c.args;
    EXPECT_NE(output().find(c.message), std::string::npos) << output();
  }
}

TEST_F(HostRunTest, ATerminateSignalEndsTheLoopCleanly) {
  std::string prefs = (dir / "prefs").string();
  pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ::execl(GRAVELIGHT_HOST, GRAVELIGHT_HOST, "--headless", "--save-dir", prefs.c_str(), "--log",
            (dir / "log.txt").c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  // The start-up line comes once the handlers are in place.
  auto logText = [&] {
    std::ifstream log(dir / "log.txt");
    return std::string{std::istreambuf_iterator<char>(log), {}};
  };
  for (int i = 0; i < 200 && logText().find("saves") == std::string::npos; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  ASSERT_EQ(::kill(pid, SIGTERM), 0);
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status)) << "killed instead of stopping";
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_NE(logText().find("stopped by a signal"), std::string::npos) << logText();
}

TEST_F(HostRunTest, HelpListsTheFlags) {
  ASSERT_EQ(run("--help"), 0);
  for (const char* flag : {"--assets", "--save-dir", "--headless", "--frames", "--seed", "--clock", "--input",
                           "--screenshot", "--log", "--help"})
    EXPECT_NE(output().find(flag), std::string::npos) << flag;
}

}  // namespace
