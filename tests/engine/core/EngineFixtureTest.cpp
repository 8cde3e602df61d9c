/*
 * Checks that one test cannot see what another left behind. The test fills the texture, sprite
 * frame, layout and sound singletons, runs the base fixture's tear-down and set-up by hand, and
 * then expects each of them to start afresh. The layout file lives in a temporary folder that the
 * search paths point at for the length of the test.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/core/Node.h"
#include "engine/io/SearchPaths.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempFolder.h"

namespace {

// What one test leaves in the engine's shared caches is gone when the next one starts.
class EngineFixtureTest : public testing_support::EngineTest {
 protected:
  void TearDown() override {
    EngineTest::TearDown();
    engine::SearchPaths::instance().reset();
  }

  void writeLayout(const char* name) {
    root.write("res/panel.csb", std::string("<layout><node type=\"Node\" name=\"") + name + "\"/></layout>");
  }

  testing_support::TempFolder root;
};

TEST_F(EngineFixtureTest, TexturesFramesLayoutsAndSoundsDoNotOutliveTheirTest) {
  engine::SearchPaths::instance().setRoot(root.path());
  writeLayout("first");
  EXPECT_EQ(engine::LayoutLoader::getInstance().createNode("res/panel.csb")->getName(), "first");
  // One white pixel: four channel bytes of 255.
  engine::TextureCache::getInstance()->addImageFromPixels("made", 1, 1, std::vector<uint8_t>(4, 255));
  engine::SpriteFrameCache::getInstance()->addSpriteFrame(
      engine::SpriteFrame::createWithTexture(engine::TextureCache::getInstance()->getTextureForKey("made"),
                                             {0, 0, 1, 1}),
      "made.png");
  engine::AudioEngine::instance().playEffect("boom.mp3");

  // As between two tests.
  EngineTest::TearDown();
  // The framework tears down once more after the body, so the manual tear-down needs this matching
  // set-up.
  EngineTest::SetUp();

  EXPECT_EQ(engine::TextureCache::getInstance()->getTextureCount(), 0u);
  EXPECT_EQ(engine::SpriteFrameCache::getInstance()->getSpriteFrameCount(), 0u);
  // An assertion that stops the test, since the next line dereferences the pointer.
  ASSERT_NE(engine::AudioEngine::instance().recording(), nullptr);
  EXPECT_TRUE(engine::AudioEngine::instance().recording()->calls().empty());
  writeLayout("second");  // the file changed since it was read
  // A layout still held from the first read would answer "first" here.
  EXPECT_EQ(engine::LayoutLoader::getInstance().createNode("res/panel.csb")->getName(), "second");
}

}  // namespace
