/*
 * Plays figures frame by frame and checks their poses, movement events and draw commands, along
 * with the loading and removal of figure files. Most tests start from timedFigure(), which loads a
 * fixture, puts the figure on stage and records each event with the number of the frame that sent
 * it. That number is right only if time advances through frames(), not through runFrames()
 * directly. The data manager is a shared instance, so it is destroyed before and after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/IntervalActions.h"
#include "engine/figure/Figure.h"
#include "engine/figure/FigureDataManager.h"
#include "tests/engine/fx/FxTest.h"

namespace {

using engine::Figure;
using engine::FigureDataManager;
using engine::MovementEventType;

constexpr const char* kTimed = "demo_walker/timed.ExportJson";

struct Event {
  int frame;
  MovementEventType type;
  std::string id;
  bool operator==(const Event&) const = default;
};

// Lets GoogleTest print events readably when a comparison fails; the type appears as its number.
std::ostream& operator<<(std::ostream& out, const Event& e) {
  return out << "{" << e.frame << ", " << static_cast<int>(e.type) << ", " << e.id << "}";
}

class FigureTest : public testing_support::FxTest {
 protected:
  void SetUp() override {
    FxTest::SetUp();
    FigureDataManager::destroyInstance();
  }
  void TearDown() override {
    FigureDataManager::destroyInstance();
    FxTest::TearDown();
  }

  // Loads the test figure as the battle does (picture, sheet, figure file) and puts it on stage.
  Figure* timedFigure() {
    EXPECT_TRUE(FigureDataManager::getInstance()->addFigureFileInfo("demo_walker/demo_walker0.png",
                                                                    "demo_walker/demo_walker0.plist", kTimed));
    // Figures are created by the file's name without folder and extension, so the file must have
    // been added first.
    Figure* figure = Figure::create("timed");
    scene->addChild(figure);
    figure->getAnimation()->setMovementEventCallFunc([this](Figure*, MovementEventType type, const std::string& id) {
      events.push_back({frame, type, id});
    });
    return figure;
  }

  // The counter goes up before the frame runs, so an event sent during the first frame is recorded
  // as 1, not 0.
  void frames(int count) {
    for (int i = 0; i < count; ++i) {
      ++frame;
      runFrames(1);
    }
  }

  int frame = 0;
  std::vector<Event> events;
};

TEST_F(FigureTest, PlaysAnAnimationByNameAndSendsStartAndCompleteOnTheirFrames) {
  Figure* figure = timedFigure();
  EXPECT_EQ(figure->getAnimation()->getCurrentMovementID(), "");
  figure->getAnimation()->play("1");
  EXPECT_EQ(figure->getAnimation()->getCurrentMovementID(), "1");
  // The body moves one point a frame over the thirty frames of "1", so x equals the frame number
  // until the end.
  frames(15);
  EXPECT_NEAR(figure->getBonePose("body").position.x, 15, 1e-3);
  frames(20);
  EXPECT_NEAR(figure->getBonePose("body").position.x, 30, 1e-3);  // holds its last pose
  EXPECT_TRUE(figure->getAnimation()->isComplete());
  EXPECT_EQ(events, (std::vector<Event>{{1, MovementEventType::Start, "1"}, {30, MovementEventType::Complete, "1"}}));
}

TEST_F(FigureTest, ALoopingAnimationSendsLoopCompleteAtEachEnd) {
  Figure* figure = timedFigure();
  figure->getAnimation()->play("2");
  // A round takes ten frames, so 35 frames are three rounds and five frames more. The arm turns 90
  // degrees a round, which puts it at 45.
  frames(35);
  EXPECT_EQ(events, (std::vector<Event>{{1, MovementEventType::Start, "2"},
                                        {10, MovementEventType::LoopComplete, "2"},
                                        {20, MovementEventType::LoopComplete, "2"},
                                        {30, MovementEventType::LoopComplete, "2"}}));
  EXPECT_NEAR(figure->getBonePose("arm").rotation, 45, 1e-3);  // half way through the fourth round
  EXPECT_TRUE(figure->getAnimation()->isPlaying());
}

TEST_F(FigureTest, PlaySettingsOverrideTheAnimationsOwn) {
  Figure* figure = timedFigure();
  figure->getAnimation()->play("2", 0, 0);  // once, though the file loops it
  frames(12);
  EXPECT_EQ(events.back(), (Event{10, MovementEventType::Complete, "2"}));
  events.clear();
  // The second argument is the blend and the third the loop: the blend stays as the file has it,
  // and 1 makes "1" loop. It begins after frame 12, so its thirty frames end at 42.
  figure->getAnimation()->play("1", engine::FigureAnimation::kOwnSetting, 1);
  frames(31);
  EXPECT_EQ(events.back(), (Event{42, MovementEventType::LoopComplete, "1"}));
}

TEST_F(FigureTest, PlayByIndexBlendsIntoTheFirstPose) {
  Figure* figure = timedFigure();
  figure->getAnimation()->playWithIndex(2);  // "100": 3 frames of blend, then 6 of animation
  EXPECT_EQ(figure->getAnimation()->getCurrentMovementID(), "100");
  // Starting an animation does not move the bones yet; the first step comes with the next frame.
  EXPECT_NEAR(figure->getBonePose("body").position.x, 0, 1e-3);
  frames(1);
  // The blend goes from x 0 to x 60 in three equal steps of 20.
  EXPECT_NEAR(figure->getBonePose("body").position.x, 20, 1e-3);
  frames(2);
  EXPECT_NEAR(figure->getBonePose("body").position.x, 60, 1e-3);
  frames(6);
  // Blend frames count before the animation's own: 3 + 6 = 9.
  EXPECT_EQ(events.back(), (Event{9, MovementEventType::Complete, "100"}));
  EXPECT_EQ(figure->getBonePose("arm").picture, "walker_head.png");
}

TEST_F(FigureTest, UnknownNamesAndIndexesAreIgnored) {
  Figure* figure = timedFigure();
  figure->getAnimation()->play("2");
  frames(5);
  figure->getAnimation()->play("7");
  // Index 2 is the last animation of this file, so 3 is the first index out of range.
  figure->getAnimation()->playWithIndex(3);
  figure->getAnimation()->playWithIndex(-1);
  EXPECT_EQ(figure->getAnimation()->getCurrentMovementID(), "2");
  frames(5);
  // The round still ends at frame 10, so the ignored calls did not restart the running animation.
  EXPECT_EQ(events.back(), (Event{10, MovementEventType::LoopComplete, "2"}));
}

TEST_F(FigureTest, SpeedScaleAndPauseChangeTheClock) {
  Figure* figure = timedFigure();
  // At double speed five frames cover 10 of the 30 animation frames. The 20 paused frames add
  // nothing, and the other 20 animation frames take ten more: 5 + 20 + 10 = 35.
  figure->getAnimation()->setSpeedScale(2);
  figure->getAnimation()->play("1");
  frames(5);
  figure->getAnimation()->pause();
  frames(20);
  EXPECT_NEAR(figure->getBonePose("body").position.x, 10, 1e-3);
  figure->getAnimation()->resume();
  frames(10);
  EXPECT_EQ(events.back(), (Event{35, MovementEventType::Complete, "1"}));
}

TEST_F(FigureTest, ACallbackMayPlayTheNextAnimationOrRemoveTheFigure) {
  Figure* figure = timedFigure();
  // Replaces the recorder set by timedFigure(), so this one has to push the events itself. Both
  // calls happen while the figure is still sending its event, which means that the sender must
  // cope with a new animation or its own removal in mid-update.
  figure->getAnimation()->setMovementEventCallFunc([this](Figure* f, MovementEventType type, const std::string& id) {
    events.push_back({frame, type, id});
    if (type == MovementEventType::Complete && id == "1") f->getAnimation()->play("2");
    if (type == MovementEventType::LoopComplete) f->removeFromParent();
  });
  figure->getAnimation()->play("1");
  frames(45);
  // An animation started from a callback sends its Start in the following frame, 31, yet its ten
  // frames count from 30 and end at 40.
  EXPECT_EQ(events, (std::vector<Event>{{1, MovementEventType::Start, "1"},
                                        {30, MovementEventType::Complete, "1"},
                                        {31, MovementEventType::Start, "2"},
                                        {40, MovementEventType::LoopComplete, "2"}}));
  EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(FigureTest, AFigureKeepsPlayingAfterItsFileIsRemoved) {
  Figure* figure = timedFigure();
  figure->getAnimation()->play("1");
  frames(10);
  // Removed in the middle of playing: the figure must keep its own hold on the data and textures,
  // since the manager and the frame cache no longer have them.
  FigureDataManager::getInstance()->removeFigureFileInfo(kTimed);
  EXPECT_EQ(FigureDataManager::getInstance()->getFigureData("timed"), nullptr);
  EXPECT_FALSE(engine::SpriteFrameCache::getInstance()->hasSpriteFrame("walker_body.png"));  // its sheet went too
  frames(20);
  EXPECT_EQ(events.back(), (Event{30, MovementEventType::Complete, "1"}));
  auto quads = drawn(engine::DrawList::Kind::Quad);
  ASSERT_EQ(quads.size(), 2u);
  EXPECT_NE(quads[0].quad.texture, nullptr);

  // A new figure of the removed file is empty, said once.
  Figure* late = Figure::create("timed");
  Figure::create("timed");
  EXPECT_EQ(late->getFigureData(), nullptr);
  EXPECT_EQ(linesMentioning("\"timed\" is not loaded"), 1u);
}

TEST_F(FigureTest, BonesDrawInZOrderWhereTheirPosesPlaceThem) {
  Figure* figure = timedFigure();
  figure->setPosition(100, 100);
  frames(1);
  auto quads = drawn(engine::DrawList::Kind::Quad);
  ASSERT_EQ(quads.size(), 2u);
  // The arm (z -1) first: 12 x 40, centred 10 points right of the body's centre.
  EXPECT_NEAR(quads[0].quad.corners[0].x, 104, 1e-3);
  EXPECT_NEAR(quads[0].quad.corners[0].y, 80, 1e-3);
  EXPECT_NEAR(quads[1].quad.corners[0].x, 80, 1e-3);  // the body, 40 x 60

  // Played once so that the arm rests at its end pose in frame 10 instead of beginning another
  // round.
  figure->getAnimation()->play("2", 0, 0);
  frames(10);  // the arm has swung a quarter turn clockwise
  quads = drawn(engine::DrawList::Kind::Quad);
  // A clockwise quarter turn takes the corner's offset (-6, -20) from the arm's centre to (-20,
  // 6), hence (90, 106).
  EXPECT_NEAR(quads[0].quad.corners[0].x, 90, 1e-3);
  EXPECT_NEAR(quads[0].quad.corners[0].y, 106, 1e-3);
}

TEST_F(FigureTest, TheFigureIsANodeForTintFadeAndScale) {
  Figure* figure = timedFigure();
  figure->setColor({255, 0, 0});
  figure->setScale(2);
  figure->runAction(engine::FadeTo::create(0.1f, 51));
  // The fade of 0.1 s is over after three frames at thirty a second, so the opacity is exactly 51.
  frames(3);
  auto quads = drawn(engine::DrawList::Kind::Quad);
  ASSERT_EQ(quads.size(), 2u);
  EXPECT_EQ(quads[1].quad.color, engine::Color4B(255, 0, 0, 51));
  // The body is 40 points wide, doubled by the scale.
  EXPECT_NEAR(quads[1].quad.corners[1].x - quads[1].quad.corners[0].x, 80, 1e-3);
}

TEST_F(FigureTest, AFigureFileLoadsTheSheetsItNames) {
  // With the figure file alone, the sheets to load come from the list inside it.
  ASSERT_TRUE(FigureDataManager::getInstance()->addFigureFileInfo("demo_walker/demo_walker.ExportJson"));
  EXPECT_TRUE(engine::SpriteFrameCache::getInstance()->hasSpriteFrame("walker_head.png"));
  Figure* figure = Figure::create("demo_walker");
  scene->addChild(figure);
  figure->getAnimation()->play("1");
  frames(8);
  EXPECT_NEAR(figure->getBonePose("body").position.y, 4, 1e-3);
  auto quads = drawn(engine::DrawList::Kind::Quad);
  // One quad for each of the figure's six bones.
  ASSERT_EQ(quads.size(), 6u);
  for (const auto& quad : quads) EXPECT_NE(quad.quad.texture, nullptr);
  EXPECT_TRUE(logLines.empty());
}

TEST_F(FigureTest, MissingOrMalformedFilesLogOnceAndGiveEmptyFigures) {
  for (const char* file : {"demo_walker/broken.ExportJson", "demo_walker/missing.ExportJson"}) {
    EXPECT_FALSE(FigureDataManager::getInstance()->addFigureFileInfo(file));
    // The second attempt fails as well but must not add another line to the log.
    EXPECT_FALSE(FigureDataManager::getInstance()->addFigureFileInfo(file));
    EXPECT_EQ(linesMentioning(file), 1u) << file;
  }
  Figure* figure = Figure::create("broken");
  ASSERT_NE(figure, nullptr);
  scene->addChild(figure);
  // Playing on a figure without data does nothing, and the current animation stays the empty name.
  figure->getAnimation()->play("1");
  frames(3);
  EXPECT_EQ(figure->getAnimation()->getCurrentMovementID(), "");
  EXPECT_TRUE(director->getLastDrawList().commands().empty());
}

}  // namespace
