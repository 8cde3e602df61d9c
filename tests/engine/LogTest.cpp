/*
 * Checks the engine's log through its two outlets, a sink that receives lines and a file. Sink,
 * file, least level and the set of keys already logged are shared by the whole process, so the
 * tests set what they need and put it back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "tests/support/TempFolder.h"

namespace {

TEST(Log, OnceKeysLogOneLinePerKey) {
  std::vector<std::string> lines;
  engine::setLogSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  // A key used earlier in the process would otherwise keep its line from appearing here.
  engine::resetLogOnce();
  for (int i = 0; i < 3; ++i) engine::logOnce(engine::LogLevel::Warning, "missing:a.png", "missing %s", "a.png");
  engine::logOnce(engine::LogLevel::Warning, "missing:b.png", "missing %s", "b.png");
  engine::setLogSink({});
  EXPECT_EQ(lines, (std::vector<std::string>{"missing a.png", "missing b.png"}));
}

// The result is 5002 characters long, so a fixed buffer of a few kilobytes would cut off the "-7".
TEST(Log, FormatHandlesLongStrings) {
  std::string big(5000, 'x');
  EXPECT_EQ(engine::format("%s-%d", big.c_str(), 7), big + "-7");
}

// Every line ends with one line end, whether or not the message brings its own, and the levels
// below the least one are left out.
TEST(Log, EachLineEndsWithOneLineEndAndLowLevelsAreLeftOut) {
  testing_support::TempFolder folder;
  const std::string file = (folder / "log.txt").string();
  engine::setLogFile(file);
  engine::setMinimumLogLevel(engine::LogLevel::Info);
  engine::log(engine::LogLevel::Debug, "hidden");
  engine::log(engine::LogLevel::Info, "plain");
  engine::logTagged(engine::LogLevel::Error, "SDL", "brings its own\n");
  // Three trailing characters, a carriage return among them, must shrink to a single line end.
  engine::log(engine::LogLevel::Warning, "two\r\n\n");
  engine::setMinimumLogLevel(engine::LogLevel::Debug);
  engine::setLogFile("");
  EXPECT_EQ(testing_support::readFile(file), "I: plain\nE/SDL: brings its own\nW: two\n");
}

}  // namespace
