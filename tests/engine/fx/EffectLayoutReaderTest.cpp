/*
 * Builds a node tree from layout text and checks that particle and figure nodes come out with
 * their attributes applied and their files loaded. The readers for both node types are registered
 * in SetUp, which has to happen before the text is parsed. The tree then goes on stage for a few
 * frames to show that the particle system really runs.
 */
#include <gtest/gtest.h>

#include "engine/figure/Figure.h"
#include "engine/figure/FigureDataManager.h"
#include "engine/figure/FigureLayoutReader.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/ParticleLayoutReader.h"
#include "engine/render/ParticleSystem.h"
#include "tests/engine/fx/FxTest.h"

namespace {

using engine::LayoutLoader;

class EffectLayoutReaderTest : public testing_support::FxTest {
 protected:
  void SetUp() override {
    FxTest::SetUp();
    // Starts without figures left by another test, so the layout itself must load the one it
    // names.
    engine::FigureDataManager::destroyInstance();
    engine::registerParticleLayoutReader(LayoutLoader::getInstance());
    engine::registerFigureLayoutReader(LayoutLoader::getInstance());
  }
  void TearDown() override {
    engine::FigureDataManager::destroyInstance();
    FxTest::TearDown();
  }
};

TEST_F(EffectLayoutReaderTest, LayoutsHoldParticlesAndFigures) {
  engine::Node* root = LayoutLoader::getInstance().createNodeFromText(
      R"(<layout><node type="Node">
           <node type="Node" name="ProjectNode_2">
             <node type="Particle" name="xiaohailizi" file="count.plist" positionType="relative" autoRemove="true"
                   position="33,33" z="-1"/>
           </node>
           <node type="Figure" name="walker" file="demo_walker/demo_walker.ExportJson" animation="1" scale="1.5,1.5"/>
         </node></layout>)",
      "effects");
  // The particle is a grandchild of the root, hence the search through descendants; the figure
  // below is a direct child.
  auto* particle = dynamic_cast<engine::ParticleSystem*>(root->findDescendantByName("xiaohailizi"));
  ASSERT_NE(particle, nullptr);
  EXPECT_EQ(particle->getPositionType(), engine::ParticleSystem::PositionType::Relative);
  EXPECT_TRUE(particle->isAutoRemoveOnFinish());
  EXPECT_EQ(particle->getPosition(), engine::Vec2(33, 33));
  EXPECT_EQ(particle->getTotalParticles(), 10);

  auto* figure = dynamic_cast<engine::Figure*>(root->getChildByName("walker"));
  ASSERT_NE(figure, nullptr);
  EXPECT_NE(figure->getFigureData(), nullptr);
  EXPECT_EQ(figure->getAnimation()->getCurrentMovementID(), "1");
  EXPECT_FLOAT_EQ(figure->getScale(), 1.5f);

  scene->addChild(root);
  runFrames(3);
  // The effect emits ten particles a second and a second has thirty frames, so the first appears
  // in frame 3.
  EXPECT_EQ(particle->getParticleCount(), 1);
}

}  // namespace
