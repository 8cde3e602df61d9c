#pragma once

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/ParticleConfig.h"
#include "tests/support/FixtureAssetsTest.h"

namespace testing_support {

// An engine test whose assets are the effect fixtures, with no particle file kept from before.
class FxTest : public FixtureAssetsTest {
 protected:
  FxTest() : FixtureAssetsTest("fx") {}

  void SetUp() override {
    FixtureAssetsTest::SetUp();
    engine::clearParticleConfigs();
  }

  // What the last frame drew, by kind.
  std::vector<engine::DrawList::Command> drawn(engine::DrawList::Kind kind) const {
    std::vector<engine::DrawList::Command> out;
    for (const auto& command : director->getLastDrawList().commands())
      if (command.kind == kind) out.push_back(command);
    return out;
  }
};

}  // namespace testing_support
