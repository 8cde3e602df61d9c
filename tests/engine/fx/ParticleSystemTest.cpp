#include <gtest/gtest.h>

#include <vector>

#include "engine/base/Random.h"
#include "engine/render/ParticleSystem.h"
#include "tests/engine/fx/FxTest.h"

namespace {

using engine::ParticleSystem;
using engine::Vec2;

class ParticleSystemTest : public testing_support::FxTest {
 protected:
  ParticleSystem* add(const std::string& file) {
    ParticleSystem* system = ParticleSystem::create(file);
    EXPECT_NE(system, nullptr);
    scene->addChild(system);
    return system;
  }

  // The particle count after each of `frames` frames.
  std::vector<int> countsOver(ParticleSystem* system, int frames) {
    std::vector<int> counts;
    for (int i = 0; i < frames; ++i) {
      runFrames(1);
      counts.push_back(system->getParticleCount());
    }
    return counts;
  }
};

TEST_F(ParticleSystemTest, ReadsTheEmitterFieldsOfTheFile) {
  ParticleSystem* system = add("count.plist");
  EXPECT_EQ(system->getTotalParticles(), 10);
  EXPECT_FLOAT_EQ(system->getDuration(), 1);
  EXPECT_FLOAT_EQ(system->getLife(), 1);
  EXPECT_FLOAT_EQ(system->getEmissionRate(), 10);  // total / life
  EXPECT_FLOAT_EQ(system->getStartSize(), 8);
  EXPECT_EQ(system->getBlendFunc(), engine::BlendFunc::ADDITIVE);
  EXPECT_EQ(system->getPositionType(), ParticleSystem::PositionType::Free);
  ASSERT_NE(system->getTexture(), nullptr);
  EXPECT_FALSE(system->getTexture()->isPlaceholder());
  EXPECT_EQ(system->getTexture()->getContentSize(), engine::Size(32, 32));
  EXPECT_EQ(add("spread.plist")->getPositionType(), ParticleSystem::PositionType::Grouped);
}

TEST_F(ParticleSystemTest, EmitsAtItsRateForItsDurationAndEachParticleLivesItsLife) {
  ParticleSystem* system = add("count.plist");
  std::vector<int> counts = countsOver(system, 62);
  // Ten a second at thirty frames a second: one every third frame, for one second.
  EXPECT_EQ(counts[1], 0);
  EXPECT_EQ(counts[2], 1);
  EXPECT_EQ(counts[5], 2);
  EXPECT_EQ(counts[29], 10);
  EXPECT_FALSE(system->isActive());
  // The first particle (frame 3) dies 30 frames after it was born; no new one replaces it.
  EXPECT_EQ(counts[30], 10);
  EXPECT_EQ(counts[31], 9);
  EXPECT_EQ(counts[57], 1);
  EXPECT_EQ(counts[58], 0);
  // Without auto-remove the empty emitter stays.
  EXPECT_EQ(system->getParent(), scene);
}

TEST_F(ParticleSystemTest, AutoRemoveTakesItOffWhenTheLastParticleHasDied) {
  ParticleSystem* system = add("count.plist");
  system->setAutoRemoveOnFinish(true);
  EXPECT_EQ(framesUntil([&] { return scene->getChildrenCount() == 0; }), 59);
}

TEST_F(ParticleSystemTest, AutoRemoveWaitsForTheEndOfEmissionEvenWhenNoParticleIsAlive) {
  // Two a second, each living 0.35 s: between emissions no particle is alive.
  ParticleSystem* system = add("count.plist");
  system->setEmissionRate(2);
  system->setLife(0.35f);
  system->setAutoRemoveOnFinish(true);
  runFrames(27);
  EXPECT_EQ(system->getParent(), scene);
  EXPECT_EQ(system->getParticleCount(), 0);
  // The last emission comes at 1 s (frame 30) and is gone 0.35 s later (frame 40).
  EXPECT_EQ(framesUntil([&] { return scene->getChildrenCount() == 0; }), 13);
}

TEST_F(ParticleSystemTest, AnEndlessSystemIsNeverRemoved) {
  ParticleSystem* system = add("count.plist");
  system->setDuration(ParticleSystem::kDurationInfinity);
  system->setAutoRemoveOnFinish(true);
  runFrames(200);
  EXPECT_EQ(system->getParent(), scene);
  // Ten alive at most; a dead one is replaced at the next emission.
  EXPECT_GE(system->getParticleCount(), 8);
  EXPECT_TRUE(system->isActive());
}

TEST_F(ParticleSystemTest, StopSystemEndsEmissionAndResetStartsOver) {
  ParticleSystem* system = add("count.plist");
  runFrames(9);
  system->stopSystem();
  runFrames(9);
  EXPECT_EQ(system->getParticleCount(), 3);
  system->resetSystem();
  EXPECT_EQ(system->getParticleCount(), 0);
  runFrames(3);
  EXPECT_EQ(system->getParticleCount(), 1);
}

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameParticles) {
  auto run = [&] {
    engine::seedRandom(7);
    ParticleSystem* system = add("spread.plist");
    runFrames(20);
    std::vector<float> values;
    for (const auto& p : system->getParticles()) values.insert(values.end(), {p.pos.x, p.pos.y, p.size, p.timeToLive});
    system->removeFromParent();
    return values;
  };
  std::vector<float> first = run();
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(first, run());
}

TEST_F(ParticleSystemTest, PositionTypesDecideWhatParticlesFollow) {
  struct Case {
    ParticleSystem::PositionType type;
    Vec2 expected;  // in the emitter's space, after the parent and the emitter moved
  };
  const Case cases[] = {
      {ParticleSystem::PositionType::Free, {-150, 0}},      // stays where it was born in the world
      {ParticleSystem::PositionType::Relative, {-100, 0}},  // stays put in the parent
      {ParticleSystem::PositionType::Grouped, {0, 0}},      // moves with the emitter
  };
  for (const Case& c : cases) {
    engine::Node* parent = engine::Node::create();
    scene->addChild(parent);
    ParticleSystem* system = ParticleSystem::create("count.plist");
    system->setPositionType(c.type);
    system->setPosition(100, 100);
    parent->addChild(system);
    runFrames(3);
    ASSERT_EQ(system->getParticleCount(), 1);
    parent->setPosition(50, 0);
    system->setPosition(200, 100);
    Vec2 at = system->positionOf(system->getParticles()[0]);
    EXPECT_NEAR(at.x, c.expected.x, 1e-3) << static_cast<int>(c.type);
    EXPECT_NEAR(at.y, c.expected.y, 1e-3) << static_cast<int>(c.type);
    parent->removeFromParent();
  }
}

TEST_F(ParticleSystemTest, ParticlesDrawAsQuadsOfTheirSizeAndColour) {
  ParticleSystem* system = add("count.plist");
  system->setPositionType(ParticleSystem::PositionType::Grouped);
  system->setPosition(100, 200);
  system->setStartColor({255, 255, 255, 50});  // components above 1 count as full
  system->setEndColor({1, 0, 0, 1});
  system->setScale(2);
  runFrames(3);
  auto quads = drawn(engine::DrawList::Kind::Quad);
  ASSERT_EQ(quads.size(), 1u);
  const engine::DrawQuad& quad = quads[0].quad;
  EXPECT_NEAR(quad.corners[0].x, 92, 1e-3);  // 8 points across, doubled, centred on the emitter
  EXPECT_NEAR(quad.corners[3].y, 208, 1e-3);
  EXPECT_EQ(quad.color.a, 255);
  EXPECT_LT(quad.color.g, 255);  // already on its way to red
  EXPECT_EQ(quad.blend, engine::BlendFunc::ADDITIVE);
}

TEST_F(ParticleSystemTest, RadiusModeCirclesTheEmitterWhileTheRadiusShrinks) {
  ParticleSystem* system = add("radial.plist");
  runFrames(60);
  ASSERT_GE(system->getParticleCount(), 1);  // the first was born in frame 30
  const auto& p = system->getParticles()[0];
  EXPECT_NEAR(p.radius, 50 - 25.0f * 31 / 30, 1e-3);  // 50 to 0 over its two-second life
  EXPECT_NEAR(system->positionOf(p).length(), p.radius, 1e-3);
}

TEST_F(ParticleSystemTest, AnEmbeddedPictureIsUsedWhenTheNamedOneIsMissing) {
  ParticleSystem* system = add("embedded.plist");
  ASSERT_NE(system->getTexture(), nullptr);
  EXPECT_FALSE(system->getTexture()->isPlaceholder());
  EXPECT_EQ(system->getTexture()->getContentSize(), engine::Size(32, 32));
}

TEST_F(ParticleSystemTest, BadFilesLogOnceAndGiveAnEmptySystem) {
  for (const char* file : {"broken.plist", "notparticle.plist", "missing.plist"}) {
    for (int i = 0; i < 2; ++i) {
      ParticleSystem* system = add(file);
      ASSERT_NE(system, nullptr) << file;
      runFrames(5);
      EXPECT_EQ(system->getParticleCount(), 0) << file;
    }
    EXPECT_EQ(linesMentioning(file), 1u) << file;
    // It has nothing to emit, so with auto-remove it goes at once.
    engine::RefPtr<ParticleSystem> removed(add(file));
    removed->setAutoRemoveOnFinish(true);
    runFrames(1);
    EXPECT_EQ(removed->getParent(), nullptr) << file;
  }
}

}  // namespace
