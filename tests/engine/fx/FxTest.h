#pragma once

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/io/SearchPaths.h"
#include "engine/render/DrawList.h"
#include "engine/render/ParticleConfig.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "tests/support/EngineTest.h"

namespace testing_support {

// An engine test whose assets are the effect fixtures, with fresh caches and the log captured.
class FxTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::SearchPaths::instance().reset();
    engine::SearchPaths::instance().setRoot(GRAVELIGHT_FIXTURES "/fx");
    engine::TextureCache::destroyInstance();
    engine::SpriteFrameCache::destroyInstance();
    engine::clearParticleConfigs();
    engine::resetLogOnce();
    engine::setLogSink([this](engine::LogLevel, std::string_view line) { logLines.emplace_back(line); });
  }

  void TearDown() override {
    engine::setLogSink({});
    engine::SpriteFrameCache::destroyInstance();
    engine::TextureCache::destroyInstance();
    engine::SearchPaths::instance().reset();
    EngineTest::TearDown();
  }

  size_t linesMentioning(const std::string& text) const {
    size_t count = 0;
    for (const std::string& line : logLines) count += line.find(text) != std::string::npos;
    return count;
  }

  // What the last frame drew, by kind.
  std::vector<engine::DrawList::Command> drawn(engine::DrawList::Kind kind) const {
    std::vector<engine::DrawList::Command> out;
    for (const auto& command : director->getLastDrawList().commands())
      if (command.kind == kind) out.push_back(command);
    return out;
  }

  std::vector<std::string> logLines;
};

}  // namespace testing_support
