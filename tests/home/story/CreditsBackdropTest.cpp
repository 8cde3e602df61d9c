// The end credits lay a half-dark shade over each page's particle backdrop, which lives under eight
// seconds: it must cover much of the screen with bright, moving sparks soon after it starts.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/io/SearchPaths.h"
#include "engine/render/ParticleSystem.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestPaths.h"

namespace {

class CreditsBackdropTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::SearchPaths::instance().setRoot(GRAVELIGHT_ASSETS);
  }
  void TearDown() override {
    EngineTest::TearDown();
    engine::SearchPaths::instance().reset();
  }
};

TEST_F(CreditsBackdropTest, EachBackdropsSparksCoverMuchOfTheScreenWithinTwoSecondsAndMove) {
  // At its end scale (2 across, 3.5 up) a spark of size s covers 7 times its own round area.
  constexpr float kScreenArea = 720.0f * 1280.0f, kScaleArea = 2.0f * 3.5f, kPi = 3.14159265f;
  for (int k = 0; k < 14; ++k) {
    SCOPED_TRACE(engine::format("backdrop %d", k));
    engine::ParticleSystem* backdrop =
        engine::ParticleSystem::create(engine::format("qzr_donghua/new_combat/pianwei/beijinglizi_%d.plist", k));
    ASSERT_NE(backdrop, nullptr);
    scene->addChild(backdrop);
    runFrames(60);
    const float radius = (backdrop->getStartSize() + backdrop->getEndSize()) / 4;
    const float covered = static_cast<float>(backdrop->getParticleCount()) * kPi * radius * radius * kScaleArea;
    EXPECT_GE(covered / kScreenArea, 0.15f);
    // At 25 points a second a spark crosses 50 screen points a second or more.
    EXPECT_GE(backdrop->getSpeed(), 25);
    EXPECT_GE(backdrop->getStartColor().a, 0.9f);
    backdrop->removeFromParent();
  }
}

}  // namespace
