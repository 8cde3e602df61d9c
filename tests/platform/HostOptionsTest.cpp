/*
 * Tests the desktop host's two text readers, along with the helpers that supply default folders
 * and name numbered screenshots. parseHostOptions lays command-line arguments over a set of
 * defaults, while parseInputScript turns lines of text into input events ordered by frame and a
 * separate list of frames to shoot. Both report bad input through ok() and an error text, so tests
 * check ok() before going on to the parsed values. Error texts are matched by a fragment, which
 * leaves the rest of their wording free.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/desktop/HostOptions.h"

namespace {

using host::HostDefaults;
using host::parseHostOptions;
using host::parseInputScript;
using Type = engine::InputEvent::Type;

// Fixed paths keep the parser tests independent of the environment of the machine that runs them.
const HostDefaults kDefaults{"/bundled/assets", "/home/p/.local/share/gravelight/shared_prefs/"};

TEST(HostOptions, NoArgumentsGiveTheDefaults) {
  host::ParsedOptions r = parseHostOptions({}, kDefaults);
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_EQ(r.options.assets, kDefaults.assets);
  EXPECT_EQ(r.options.saveDir, kDefaults.saveDir);
  EXPECT_FALSE(r.options.headless);
  // Zero frames is what a command line without --frames gives. It cannot be asked for: "--frames
  // 0" is refused below.
  EXPECT_EQ(r.options.frames, 0u);
  // Seed and clock are optionals because 0 could be a real value, so absence needs a state of its
  // own.
  EXPECT_FALSE(r.options.seed.has_value());
  EXPECT_FALSE(r.options.clock.has_value());
  EXPECT_TRUE(r.options.screenshot.empty());
  EXPECT_EQ(r.options.logLevel, engine::LogLevel::Info);
}

// The numbers sit on the upper limits: 4294967295 is the largest unsigned 32-bit value for the
// seed, and 2147483647 the largest signed one for the clock. One more of either is refused in
// BadCommandLinesSayWhatIsWrong.
TEST(HostOptions, EveryFlagIsRead) {
  host::ParsedOptions r = parseHostOptions({"--assets",
                                            "/a",
                                            "--save-dir",
                                            "/s",
                                            "--headless",
                                            "--frames",
                                            "60",
                                            "--seed",
                                            "4294967295",
                                            "--input",
                                            "in.txt",
                                            "--screenshot",
                                            "shot.png",
                                            "--log",
                                            "log.txt",
                                            "--clock",
                                            "2147483647",
                                            "--server",
                                            "http://127.0.0.1:8080/duihuan",
                                            "--trace",
                                            "trace.txt",
                                            "--battle-trace",
                                            "pool.txt"},
                                           kDefaults);
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_EQ(r.options.assets, "/a");
  EXPECT_EQ(r.options.saveDir, "/s/");  // the store wants a folder ending in a slash
  EXPECT_TRUE(r.options.headless);
  EXPECT_EQ(r.options.frames, 60u);
  EXPECT_EQ(r.options.seed, 4294967295u);
  EXPECT_EQ(r.options.inputFile, "in.txt");
  EXPECT_EQ(r.options.screenshot, "shot.png");
  EXPECT_EQ(r.options.logFile, "log.txt");
  EXPECT_EQ(r.options.clock, 2147483647);
  EXPECT_EQ(r.options.server, "http://127.0.0.1:8080/duihuan");
  EXPECT_EQ(r.options.traceFile, "trace.txt");
  EXPECT_EQ(r.options.battleTraceFile, "pool.txt");
  EXPECT_TRUE(parseHostOptions({"--help"}, kDefaults).options.help);
}

TEST(HostOptions, TheLogLevelIsNamed) {
  const std::pair<const char*, engine::LogLevel> levels[] = {{"debug", engine::LogLevel::Debug},
                                                             {"info", engine::LogLevel::Info},
                                                             {"warning", engine::LogLevel::Warning},
                                                             {"error", engine::LogLevel::Error}};
  for (const auto& [name, level] : levels) {
    host::ParsedOptions r = parseHostOptions({"--log-level", name}, kDefaults);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.options.logLevel, level) << name;
  }
}

// An empty value counts as a missing one, and a number must be whole from end to end, so "12x" and
// "1.5" fail instead of being read as 12 and 1. Option names and level names must match exactly,
// including case.
TEST(HostOptions, BadCommandLinesSayWhatIsWrong) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"--frame", "3"}, "unknown option \"--frame\""},
      {{"extra"}, "unknown option \"extra\""},
      {{"--assets"}, "--assets needs a value"},
      {{"--save-dir", ""}, "--save-dir needs a value"},
      {{"--frames"}, "--frames needs a value"},
      {{"--frames", "0"}, "--frames needs a whole number"},
      {{"--frames", "-5"}, "--frames needs a whole number"},
      {{"--frames", "12x"}, "--frames needs a whole number"},
      {{"--seed", "4294967296"}, "--seed needs a whole number"},
      {{"--seed", "-1"}, "--seed needs a whole number"},
      {{"--clock", "-1"}, "--clock needs whole seconds"},
      {{"--clock", "2147483648"}, "--clock needs whole seconds"},
      {{"--clock", "1.5"}, "--clock needs whole seconds"},
      {{"--screenshot"}, "--screenshot needs a value"},
      {{"--log-level", "verbose"}, "--log-level needs debug, info, warning or error"},
      {{"--log-level", "Debug"}, "--log-level needs debug"},
      {{"--server"}, "--server needs a value"},
      {{"--server", ""}, "--server needs a value"},
      {{"--server", "ftp://example.invalid"}, "--server needs an http or https address, not \"ftp://example.invalid\""},
      {{"--server", "notaurl"}, "--server needs an http or https address"},
      {{"--server", "http://"}, "--server needs an http or https address"},
      {{"--server", "https:///duihuan"}, "--server needs an http or https address"},
      {{"--server", "http:example.org"}, "--server needs an http or https address"},
      {{"--server", "http://example.org/a b"}, "--server needs an http or https address"},
  };
  for (const Case& c : cases) {
    host::ParsedOptions r = parseHostOptions(c.args, kDefaults);
    EXPECT_FALSE(r.ok()) << c.args[0];
    // The message is searched for inside the error, so a row may give just its beginning, as
    // "--log-level needs debug" does.
    EXPECT_NE(r.error.find(c.message), std::string::npos) << r.error;
  }
}

// The scheme is matched without regard to case, and the address is kept exactly as typed, capitals
// and query included.
TEST(HostOptions, TheServerIsAnyHttpOrHttpsAddress) {
  for (const char* address : {"http://127.0.0.1:8080/duihuan", "https://example.org", "HTTPS://Example.org/x?y=1"}) {
    host::ParsedOptions r = parseHostOptions({"--server", address}, kDefaults);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.options.server, address);
  }
}

// An empty XDG_DATA_HOME must act like an unset one and fall back to .local/share under HOME;
// otherwise the save folder would start at the root as "/gravelight". The variables belong to the
// whole process, so the test puts XDG_DATA_HOME back at the end.
TEST(HostOptions, TheSaveFolderFollowsXdgDataHome) {
  const char* oldXdg = std::getenv("XDG_DATA_HOME");
  // The text is copied now because the pointer from getenv may no longer be valid once setenv
  // changes the variable. Afterwards oldXdg serves only to tell whether there was a value.
  std::string kept = oldXdg ? oldXdg : "";
  ::setenv("HOME", std::getenv("HOME") ? std::getenv("HOME") : "/root", 1);
  std::string home = std::getenv("HOME");
  ::setenv("XDG_DATA_HOME", "/data", 1);
  EXPECT_EQ(host::defaultsFromEnvironment().saveDir, "/data/gravelight/shared_prefs/");
  ::setenv("XDG_DATA_HOME", "", 1);
  EXPECT_EQ(host::defaultsFromEnvironment().saveDir, home + "/.local/share/gravelight/shared_prefs/");
  ::unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(host::defaultsFromEnvironment().saveDir, home + "/.local/share/gravelight/shared_prefs/");
  // If there was no value to begin with, the unsetenv above has already restored that state.
  if (oldXdg) ::setenv("XDG_DATA_HOME", kept.c_str(), 1);
}

// The lines are deliberately out of frame order: the tap at 3 comes before the inputs at 2, and
// the shot at 12 before the one at 5. Indentation, blank lines, comments and a carriage return at
// a line's end must not matter.
TEST(InputScript, ReadsEveryKindAndExpandsTapsAndKeys) {
  host::ParsedInputs r = parseInputScript(
      "# a recording\n"
      "\n"
      "3 tap 360 640\n"
      "  2 down 10.5 20   # comment after an input\n"
      "2 move 11 21\r\n"
      "2 up 12 22\n"
      "9 key back\n"
      "12 shot\n"
      "5 shot  # drawn before the later one\n",
      "rec.txt");
  ASSERT_TRUE(r.ok()) << r.error;
  // Shots are kept apart from the events and sorted by frame, so 12 then 5 comes out as 5, 12.
  EXPECT_EQ(r.shots, (std::vector<uint64_t>{5, 12}));
  // Inputs sharing a frame stay in the order written, so down, move and up at frame 2 still make
  // one gesture. A tap spreads over two frames, down at 3 and up at 4, while a key goes down and
  // up within frame 9.
  struct Expected {
    uint64_t frame;
    Type type;
    engine::Vec2 point;
  } expected[] = {
      {2, Type::TouchDown, {10.5f, 20}},
      {2, Type::TouchMove, {11, 21}},
      {2, Type::TouchUp, {12, 22}},
      {3, Type::TouchDown, {360, 640}},
      {4, Type::TouchUp, {360, 640}},
      {9, Type::KeyDown, {}},
      {9, Type::KeyUp, {}},
  };
  // Asserted, since the loop uses the same index for both lists and would run past the end of
  // expected if there were more inputs.
  ASSERT_EQ(r.inputs.size(), std::size(expected));
  for (size_t i = 0; i < r.inputs.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(r.inputs[i].frame, expected[i].frame);
    EXPECT_EQ(r.inputs[i].event.type, expected[i].type);
    EXPECT_EQ(r.inputs[i].event.point, expected[i].point);
  }
  // Index 5 is the KeyDown at frame 9, after three events at frame 2 and the two halves of the
  // tap.
  EXPECT_EQ(r.inputs[5].event.key, engine::KeyCode::Back);
}

TEST(InputScript, ABadLineNamesTheFileAndLine) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"1 tap 1 2\nx tap 1 2\n", "rec.txt:2: the frame must be a whole number"},
      {"0 tap 1 2\n", "rec.txt:1: the frame must be a whole number"},
      {"-1 tap 1 2\n", "rec.txt:1: the frame must be"},
      {"18446744073709551615 tap 1 2\n", "rec.txt:1: the frame must be a whole number from 1 to 4294967295"},
      {"4294967296 key back\n", "rec.txt:1: the frame must be a whole number from 1 to 4294967295"},
      {"5\n", "rec.txt:1: an input kind must follow"},
      {"5 tip 1 2\n", "rec.txt:1: unknown input \"tip\""},
      {"5 tap 1\n", "rec.txt:1: expected \"<frame> tap <x> <y>\""},
      {"5 down 1 2 3\n", "rec.txt:1: expected \"<frame> down <x> <y>\""},
      {"5 move 1 y\n", "rec.txt:1: expected"},
      {"5 up nan 2\n", "rec.txt:1: expected"},
      {"5 key home\n", "rec.txt:1: expected \"<frame> key back\""},
      {"\n\n5 key\n", "rec.txt:3: expected \"<frame> key back\""},
      {"3 shot\n5 shot 1 2\n", "rec.txt:2: expected \"<frame> shot\""},
  };
  for (const Case& c : cases) {
    host::ParsedInputs r = parseInputScript(c.text, "rec.txt");
    EXPECT_FALSE(r.ok()) << c.text;
    // One bad line discards the whole script, including good lines before it, such as "1 tap 1 2"
    // in the first case and "3 shot" in the last.
    EXPECT_TRUE(r.inputs.empty());
    EXPECT_TRUE(r.shots.empty());
    EXPECT_NE(r.error.find(c.message), std::string::npos) << r.error;
  }
}

// The frame number goes before the extension. Only a dot in the file name starts an extension, so
// the one in the folder "a.b" is passed over and "-7" lands at the very end.
TEST(InputScript, AShotGoesBesideTheLastFrame) {
  EXPECT_EQ(host::shotFile("/tmp/run.png", 40), "/tmp/run-40.png");
  EXPECT_EQ(host::shotFile("/tmp/a.b/run", 7), "/tmp/a.b/run-7");
}

}  // namespace
