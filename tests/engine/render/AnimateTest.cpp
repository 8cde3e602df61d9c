/*
 * Runs sprite animations frame by frame and compares which picture the sprite shows after each
 * engine frame with a written-out list. The fixture loads three sprite frames from a sheet, and a
 * picture's place in that list is the number the tests compare. Each test sets the sprite's
 * starting frame where it matters, runs an action and samples the result, so the expected lists
 * rest on steps of 1/30 s.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/InstantActions.h"
#include "engine/actions/Sequence.h"
#include "engine/render/Animate.h"
#include "engine/render/Animation.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "tests/engine/render/RenderTest.h"

namespace {

using engine::Animate;
using engine::Animation;
using engine::Sprite;
using engine::SpriteFrame;
using engine::SpriteFrameCache;

class AnimateTest : public testing_support::RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet.plist");
    for (const char* name : {"walk_1.png", "walk_2.png", "walk_3.png"})
      frames.push_back(SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
    sprite = Sprite::createWithSpriteFrame(frames[0]);
    scene->addChild(sprite);
  }

  // Which of the three frames the sprite shows after each of `count` frames (-1: none of them).
  std::vector<int> shownPerFrame(int count) {
    std::vector<int> shown;
    for (int i = 0; i < count; ++i) {
      // The frame runs before the look, so the first entry is what shows after one step, not
      // before it.
      runFrames(1);
      int index = -1;
      for (size_t k = 0; k < frames.size(); ++k)
        if (sprite->isFrameDisplayed(frames[k])) index = static_cast<int>(k);
      shown.push_back(index);
    }
    return shown;
  }

  Animation* animation(float delay, unsigned loops, bool restore) {
    Animation* a = Animation::createWithSpriteFrames(frames, delay, loops);
    a->setRestoreOriginalFrame(restore);
    return a;
  }

  std::vector<SpriteFrame*> frames;
  Sprite* sprite = nullptr;
};

TEST_F(AnimateTest, EachFrameShowsOnceItsPredecessorsDelaysHavePassedAndTheLastIsHeld) {
  // Starting on the last picture makes the switch to the first one visible in the list.
  sprite->setSpriteFrame(frames[2]);
  Animate* animate = Animate::create(animation(0.1f, 1, false));
  EXPECT_FLOAT_EQ(animate->getDuration(), 0.3f);
  // The first sample stands at 1/30 s, so picture 0 is seen twice. The third sample reaches 0.1 s
  // and shows picture 1, the sixth reaches 0.2 s and shows picture 2, and the ninth ends the
  // action.
  sprite->runAction(animate);
  // 0.1 s is three frames of 1/30 s.
  EXPECT_EQ(shownPerFrame(11), (std::vector<int>{0, 0, 1, 1, 1, 2, 2, 2, 2, 2, 2}));
  EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
}

TEST_F(AnimateTest, LoopsRepeatTheFramesAndRestoreBringsBackTheOriginal) {
  sprite->setSpriteFrame(frames[1]);
  // Two loops of three pictures at 1/30 s take six frames. The original is picture 1, so the sixth
  // entry is 1 where a held last picture would read 2.
  sprite->runAction(Animate::create(animation(1.0f / 30, 2, true)));
  // The first step already stands 1/30 s in, on the second frame; the sixth ends the second loop
  // and puts the original frame back at once.
  EXPECT_EQ(shownPerFrame(8), (std::vector<int>{1, 2, 0, 1, 2, 1, 1, 1}));
}

TEST_F(AnimateTest, StoppingEarlyRestoresOnlyWhenAsked) {
  for (bool restore : {true, false}) {
    SCOPED_TRACE(restore);
    sprite->setSpriteFrame(frames[2]);
    sprite->runAction(Animate::create(animation(0.1f, 1, restore)));
    // Four steps stand at about 0.13 s, between 0.1 and 0.2, so the second picture shows and the
    // action is still running when it is stopped.
    runFrames(4);
    EXPECT_TRUE(sprite->isFrameDisplayed(frames[1]));
    sprite->stopAllActions();
    EXPECT_TRUE(sprite->isFrameDisplayed(restore ? frames[2] : frames[1]));
  }
}

TEST_F(AnimateTest, CallbackAfterTheAnimationInASequenceSeesTheLastFrame) {
  int calledAt = -1;
  bool lastShown = false;
  sprite->runAction(engine::Sequence::create(Animate::create(animation(0.1f, 1, false)), engine::CallFunc::create([&] {
                                               calledAt = static_cast<int>(director->getTotalFrames());
                                               lastShown = sprite->isFrameDisplayed(frames[2]);
                                             })));
  int start = static_cast<int>(director->getTotalFrames());
  runFrames(10);
  // 0.3 s is nine frames, so the callback must come in the very frame in which the animation ends,
  // not in the one after.
  EXPECT_EQ(calledAt - start, 9);
  EXPECT_TRUE(lastShown);
}

TEST_F(AnimateTest, ReverseAndCloneKeepTheTiming) {
  Animate* animate = Animate::create(animation(0.1f, 1, false));
  Animate* reversed = animate->reverse();
  EXPECT_FLOAT_EQ(reversed->getDuration(), animate->getDuration());
  EXPECT_FLOAT_EQ(animate->clone()->getDuration(), 0.3f);
  sprite->runAction(reversed);
  // The same switch points as forwards, at the third and sixth samples, with the pictures in the
  // opposite order. The sprite began on picture 0, so the leading 2 comes from the action.
  EXPECT_EQ(shownPerFrame(7), (std::vector<int>{2, 2, 1, 1, 1, 0, 0}));
}

}  // namespace
