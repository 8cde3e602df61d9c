#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace {

TEST(Log, OnceKeysLogOneLinePerKey) {
  std::vector<std::string> lines;
  engine::setLogSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  engine::resetLogOnce();
  for (int i = 0; i < 3; ++i) engine::logOnce(engine::LogLevel::Warning, "missing:a.png", "missing %s", "a.png");
  engine::logOnce(engine::LogLevel::Warning, "missing:b.png", "missing %s", "b.png");
  engine::setLogSink({});
  EXPECT_EQ(lines, (std::vector<std::string>{"missing a.png", "missing b.png"}));
}

TEST(Log, FormatHandlesLongStrings) {
  std::string big(5000, 'x');
  EXPECT_EQ(engine::format("%s-%d", big.c_str(), 7), big + "-7");
}

}  // namespace
