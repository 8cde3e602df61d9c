/*
 * Runs the mini games hrd, hrdM and pai in a live scene, drives them with injected touches,
 * counted frames and direct calls, and checks the outcome they report. The fixture's open() puts a
 * game in the scene and registers Owner::closed, which the game calls at its end; closed copies
 * the result and removes the game, so after a report the tests read the owner and no longer the
 * game. Frame counts stand for time, 30 to the second. Derived fixtures add scripted Java answers
 * for the adverts and a seeded card game.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "common/JavaWrappers.h"
#include "common/MyClass.h"
#include "engine/backends/Backend.h"
#include "engine/base/Random.h"
#include "engine/java/JavaAnswers.h"
#include "engine/render/ProgressTimer.h"
#include "engine/store/Store.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/Widget.h"
#include "model/ChengJiuTable.h"
#include "screens/MiniGames.h"
#include "tests/support/ScreenFixtureTest.h"
#include "tests/support/TestPaths.h"

namespace {

using testing_support::ScreenFixtureTest;

// Stands in for the map: takes the game's report, reads its result and removes it.
class Owner : public engine::Node {
 public:
  static Owner* create() { return engine::createAutoreleased<Owner>(); }
  // The result is copied before the removal, since leaving the scene may release the game. Of the
  // three casts only the one matching the game's type succeeds.
  void closed(engine::Node* game) {
    ++calls;
    if (auto* blocks = dynamic_cast<hrd*>(game)) result = blocks->isOver;
    if (auto* boxes = dynamic_cast<hrdM*>(game)) result = boxes->isOver;
    if (auto* cards = dynamic_cast<pai*>(game)) result = cards->isWin;
    game->removeFromParent();
  }
  int calls = 0;
  bool result = false;
};

class MiniGamesTest : public ScreenFixtureTest {
 protected:
  void SetUp() override {
    ScreenFixtureTest::SetUp();
    engine::SearchPaths::instance().addSearchPath(std::string(GRAVELIGHT_FIXTURES) + "/side");
    owner = Owner::create();
    scene->addChild(owner);
  }
  // The callback is set before the test calls the game's init method, so a report can't be missed.
  template <typename Game>
  Game* open(Game* game) {
    scene->addChild(game, 999, "layer_Hrd_node");
    game->setCallBackFunc(owner, engine::callfuncNSelector(&Owner::closed));
    return game;
  }
  // One frame per event lets the game handle each touch before the next arrives.
  void touch(engine::InputEvent::Type type, engine::Vec2 at) {
    director->injectInput(engine::InputEvent::touch(type, at));
    runFrames(1);
  }
  // A finger down at `from`, moved to `to` in a few steps, and lifted.
  void drag(engine::Vec2 from, engine::Vec2 to) {
    touch(engine::InputEvent::Type::TouchDown, from);
    // Four moves split a drag of one 90-unit cell into steps of 22.5, so the game sees a gliding
    // finger and not a jump.
    for (int step = 1; step <= 4; ++step)
      touch(engine::InputEvent::Type::TouchMove, from + (to - from) * (step / 4.0f));
    touch(engine::InputEvent::Type::TouchUp, to);
  }

  Owner* owner = nullptr;
};

TEST_F(MiniGamesTest, APictureBoardIsSolvedByAMoveAndReportsSolved) {
  // Column centres lie at 46 + 90 * column: column 4 is x 406 and column 3 is x 316, which gives
  // the drag points of this board and the next test's.
  auto* game = open(hrd::create());
  game->inithrd(900, 0);
  runFrames(3);
  EXPECT_FALSE(game->isOver) << "a board is never solved by opening it";
  // Piece 1 stands at (4, 3); its place is one cell to the left.
  drag({406, 790}, {316, 790});
  const int frames = framesUntil([&] { return owner->calls > 0; }, 120);
  EXPECT_GT(frames, 20) << "the solved shake plays before the report";
  EXPECT_EQ(owner->calls, 1);
  EXPECT_TRUE(owner->result);
}

TEST_F(MiniGamesTest, ReplayRebuildsOnceUntilTheNextTouch) {
  auto* game = open(hrd::create());
  game->inithrd(900, 0);
  // Piece 0 at (2, 3) steps right, away from its place.
  drag({226, 790}, {316, 790});
  runFrames(10);
  // cells is indexed by column, then row, and holds the piece number as text.
  ASSERT_EQ(game->cells[3][3], "0");
  game->menureplayCallback(nullptr);
  EXPECT_EQ(game->cells[2][3], "0") << "back to the start";
  // The tag marks this very node: a rebuild would leave a piece without 77, so the tag tells
  // whether the replay did anything.
  game->pieceNodes[0]->setTag(77);
  game->menureplayCallback(nullptr);
  EXPECT_EQ(game->pieceNodes[0]->getTag(), 77) << "a second replay without a touch between does nothing";
  // A touch that moves no piece is enough to arm the replay again.
  touch(engine::InputEvent::Type::TouchDown, {20, 20});
  touch(engine::InputEvent::Type::TouchUp, {20, 20});
  game->menureplayCallback(nullptr);
  EXPECT_NE(game->pieceNodes[0]->getTag(), 77);
  // Closing by hand also reports, but with isOver still false, so the owner sees an unsolved game.
  game->closeCallback(nullptr);
  EXPECT_EQ(owner->calls, 1);
  EXPECT_FALSE(owner->result);
}

TEST_F(MiniGamesTest, TheKeyBoardOpensByItsBoltOnceSolved) {
  auto* game = open(hrdM::create());
  game->inithrd(900, 2);
  runFrames(30);  // the bolt glides shut
  ASSERT_FLOAT_EQ(game->lockBolt->getPositionX(), 178);
  // The finger goes far past 320, yet the bolt stops at 285 while the board is unsolved, so the
  // same gesture can't open the box early.
  drag({200, 395}, {500, 395});
  EXPECT_FLOAT_EQ(game->lockBolt->getPositionX(), 285) << "a shut box stops the bolt";
  EXPECT_FALSE(game->isOver);
  // The key (piece 30) at (4, 3) and (4, 4) goes up one cell.
  drag({406, 802}, {406, 892});
  framesUntil([&] { return game->isOver; }, 60);
  ASSERT_TRUE(game->isOver);
  // The key has left its start, so a rebuild would show at once: cells[4][2] would no longer hold
  // 30.
  game->menureplayCallback(nullptr);
  EXPECT_EQ(game->cells[4][2], "30") << "a solved board is not rebuilt";
  runFrames(5);
  drag({200, 395}, {520, 395});  // let go beyond 320: it glides open
  EXPECT_TRUE(game->isEnded);
  // isEnded is set as the bolt is let go, while the report follows some frames later; the two must
  // not be taken for one event.
  EXPECT_EQ(owner->calls, 0);
  framesUntil([&] { return owner->calls > 0; }, 120);
  EXPECT_EQ(owner->calls, 1);
  EXPECT_TRUE(owner->result);
}

TEST_F(MiniGamesTest, TheTimedSkinLosesWhenItsBudgetReaches500AndStaysShut) {
  auto* game = open(hrdM::create());
  game->inithrd(900, 1);
  game->overTime = hrdM::kFullBudget;
  const int frames = framesUntil([&] { return game->isEnded; }, 4000);
  // The budget loses one unit a frame: from 3600 down to 500 is 3100 frames.
  EXPECT_EQ(frames, 3100);
  auto* bar = dynamic_cast<engine::ProgressTimer*>(game->getChildByName("jindu"));
  ASSERT_NE(bar, nullptr);
  // The bar stays at its last drawn value, 501 of 3600 or about 13.9 percent, one unit above the
  // losing mark.
  EXPECT_FLOAT_EQ(bar->getPercentage(), 501.0f / 3600 * 100);
  game->menureplayCallback(nullptr);
  EXPECT_NE(game->getChildByName("hrdM_over"), nullptr) << "no board is rebuilt after the loss";
  framesUntil([&] { return owner->calls > 0; }, 120);
  EXPECT_EQ(owner->calls, 1);
  EXPECT_FALSE(owner->result);
}

TEST_F(MiniGamesTest, TheUntimedSkinHasNoBarAndNoLimit) {
  auto* game = open(hrdM::create());
  game->inithrd(900, 2);
  // A timed skin starting at 600 would reach 500 after 100 frames, so 200 frames are enough to
  // show that no limit applies.
  game->overTime = 600;
  runFrames(200);
  EXPECT_EQ(game->getChildByName("jindu"), nullptr);
  EXPECT_FALSE(game->isEnded);
}

// The picture puzzle with a Java side that answers the advert calls as the test says.
class PuzzleAdvertTest : public MiniGamesTest {
 protected:
  void SetUp() override {
    MiniGamesTest::SetUp();
    // The code is static and outlives a game, so one left by an earlier test would be read by the
    // next poll.
    hrd::AD_SHOW_RETCODE = 0;
    // The Java side answers 1 for not ready and 0 for ready. With notReadyLoads at 2, the first
    // two asks get 1 and the third gets 0. The answers are set before the game opens because
    // opening already asks.
    answer(JavaWrapperId::LoadPuzzleRewardAd, [this] { return loadAnswers++ < notReadyLoads ? 1 : 0; });
    answer(JavaWrapperId::ShowPuzzleRewardAd, [this] {
      ++shows;
      return showAnswer;
    });
    game = open(hrd::create());
    game->inithrd(900, 0);
  }
  void TearDown() override {
    // The answers hold a pointer to this fixture and must go before it does.
    engine::JavaCalls::desktopAnswers().clear();
    MiniGamesTest::TearDown();
  }
  template <typename Value>
  static void answer(JavaWrapperId id, Value value) {
    // Wraps a plain callable as a Java answer: the call's arguments are ignored and value runs
    // anew at each call, so a test can change the outcome between calls.
    engine::JavaCalls::desktopAnswers().set(javaMethodOf(id), [value](auto) { return engine::JavaValue{value()}; });
  }
  engine::Vec2 adButtonAt() const { return game->adButton->getPosition(); }
  // The advert button, ready once the 5-s load timer has asked again.
  void pressAdButton() {
    // The button is parked at x 6150, off the screen, and comes to 615 when an advert is ready;
    // 400 frames cover two runs of the load timer.
    ASSERT_GT(framesUntil([&] { return adButtonAt() == engine::Vec2(615, 95); }, 400), 0);
    tap(adButtonAt());
  }
  // The Java side reports on a thread of its own.
  static void reportFromJava(int code) {
    // Joining makes sure the report has been made before the test goes on, though the main thread
    // has not yet taken it over.
    std::thread([code] { hrd::onPuzzleAdCallback(code); }).join();
  }
  // The achievement's progress, below its level.
  int watchedAdverts() { return engine::Store::select("tongji.xml").getInt("CJ_4") % kChengJiuLevelUnit; }

  int notReadyLoads = 2;  // the opening's ask and the first timer's find no advert
  int loadAnswers = 0;
  int showAnswer = 1;
  int shows = 0;
  hrd* game = nullptr;
};

TEST_F(PuzzleAdvertTest, AWatchedAdvertCountsAsSolvedAndAsAnAchievement) {
  // 160 frames are just over 5 s: the first timer run has asked and been refused, the second is
  // still to come.
  runFrames(160);
  EXPECT_EQ(adButtonAt(), engine::Vec2(6150, 95)) << "parked while no advert has loaded";
  const int shownAfter = framesUntil([&] { return adButtonAt() == engine::Vec2(615, 95); }, 400);
  EXPECT_GT(shownAfter, 100) << "shown by the second timer run, 10 s after the opening";
  const int asksWhenShown = loadAnswers;
  // 200 frames exceed the timer's 150, so a timer still running would ask at least once more.
  runFrames(200);
  EXPECT_EQ(loadAnswers, asksWhenShown) << "the load timer stops once an advert is ready";
  pressAdButton();
  EXPECT_EQ(shows, 1);
  reportFromJava(1);
  EXPECT_EQ(hrd::AD_SHOW_RETCODE, 0) << "the Java thread's code waits for the main thread";
  runFrames(1);
  EXPECT_EQ(hrd::AD_SHOW_RETCODE, 1);
  ASSERT_GT(framesUntil([&] { return game->isOver; }, 90), 0) << "the poll sees the code within its 2 s";
  EXPECT_EQ(watchedAdverts(), 1);
  EXPECT_EQ(owner->calls, 0) << "the solved shake plays first";
  const int reportedAfter = framesUntil([&] { return owner->calls > 0; }, 120);
  EXPECT_GT(reportedAfter, 45) << "the longer wait of a watched advert";
  EXPECT_TRUE(owner->result);
}

TEST_F(PuzzleAdvertTest, AnAdvertThatIsRefusedOrNotWatchedLeavesTheBoardToSolve) {
  struct Case {
    const char* name;
    int showAnswer;
    int reported;  // 0: nothing reported
  };
  const Case cases[] = {
      {"the show refused", 0, 0},
      {"the advert skipped", 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The game from SetUp or from the case before must go first, so that a single board takes the
    // touches.
    game->removeFromParent();
    game = open(hrd::create());
    // With no refusals left the ask made on opening succeeds, and the button is there without
    // waiting for the timer.
    notReadyLoads = loadAnswers = 0;
    game->inithrd(900, 0);
    showAnswer = c.showAnswer;
    pressAdButton();
    if (c.reported) reportFromJava(c.reported);
    runFrames(120);
    EXPECT_EQ(adButtonAt(), engine::Vec2(6150, 95)) << "the button goes";
    EXPECT_FALSE(game->isOver);
    EXPECT_EQ(owner->calls, 0);
    EXPECT_EQ(watchedAdverts(), 0);
  }
}

TEST_F(PuzzleAdvertTest, ThePollGivesUpAfterItsLastRun) {
  notReadyLoads = 0;
  pressAdButton();
  // 30 * 121 + 30 is 3660 frames, one second beyond the last poll.
  runFrames(30 * (1 + 2 * 60) + 30);  // past the 61st run, 121 s after the press
  EXPECT_EQ(adButtonAt(), engine::Vec2(615, 95)) << "an outcome that never came leaves the button";
  reportFromJava(1);
  runFrames(120);
  EXPECT_FALSE(game->isOver) << "a code after the last run is not read";
  EXPECT_EQ(watchedAdverts(), 0);
  tap(adButtonAt());
  reportFromJava(1);
  ASSERT_GT(framesUntil([&] { return game->isOver; }, 120), 0) << "a second press polls afresh";
  EXPECT_EQ(watchedAdverts(), 1);
}

class CardGameTest : public MiniGamesTest {
 protected:
  void SetUp() override {
    MiniGamesTest::SetUp();
    // A fixed seed makes the draws repeatable, which the checks on the first card and the frame
    // counts rely on.
    engine::seedRandom(7);
    cards = open(pai::create());
    cards->initpai(30);
  }
  // Waits for the dealer's draw, answers with the button and waits for the pass or the decision.
  void answer(const std::string& button) {
    ASSERT_GT(framesUntil([&] { return cards->canChoose; }, 600), 0);
    tapButton(cards->rootNode, button.c_str());
    ASSERT_FALSE(cards->canChoose);
    // A pass sets stepCount to -1 and a decision takes it to 1000 or more; either one ends the
    // wait.
    framesUntil([&] { return cards->stepCount == -1 || cards->stepCount >= 1000; }, 200);
  }
  // The card at index 1 is the target: Bu1 claims it, while the higher buttons pass on the drawn
  // card.
  bool targetDrawn() const { return cards->drawnIndex == 1; }
  int reportFrame() {
    return framesUntil([&] { return owner->calls > 0; }, 200);
  }

  pai* cards = nullptr;
};

TEST_F(CardGameTest, PassingOnOtherCardsUntilTheTargetComesWins) {
  // Passes use Bu2, Bu3 and so on in turn, as each button serves one pass.
  int nextPass = 2;
  for (int draw = 1; draw <= 4 && cards->stepCount < 1000; ++draw) {
    ASSERT_GT(framesUntil([&] { return cards->canChoose; }, 600), 0);
    EXPECT_GT(cards->cards[cards->drawnIndex]->getOpacity(), 10) << "a discarded card is never drawn";
    answer(targetDrawn() ? "Bu1" : "Bu" + std::to_string(nextPass++));
  }
  EXPECT_TRUE(cards->isWin);
  EXPECT_EQ(engine::Store::select().getInt("du_over"), cards->drawCount);
  // If the target comes third, two passes leave nextPass at 4, and drawCount is 3.
  EXPECT_EQ(cards->drawCount, nextPass - 1);
  EXPECT_EQ(reportFrame(), 80);
  EXPECT_TRUE(owner->result);
}

TEST_F(CardGameTest, AClaimOnAnotherCardOrAPassOnTheTargetLoses) {
  ASSERT_GT(framesUntil([&] { return cards->canChoose; }, 600), 0);
  EXPECT_FLOAT_EQ(cards->homePos.x, 443) << "the first draw takes the card at the third place";
  // Picks the wrong answer on purpose, whichever card the seed brings up.
  answer(targetDrawn() ? "Bu2" : "Bu1");
  EXPECT_EQ(cards->stepCount, 1000);
  EXPECT_FALSE(cards->isWin);
  EXPECT_EQ(engine::Store::select().getInt("du_over"), 1);
  tapButton(cards->rootNode, "Bu3");
  EXPECT_NE(cards->buttonIndex, 3) << "answers after the decision are ignored";
  EXPECT_EQ(reportFrame(), 78);
  EXPECT_FALSE(owner->result);
}

TEST(CardGameRandom, DrawsBetweenItsBounds) {
  engine::seedRandom(3);
  for (int i = 0; i < 50; ++i) {
    const float roll = pai::getARandomNumber(2, 5);
    EXPECT_TRUE(roll == 2 || roll == 3 || roll == 4) << roll;
  }
  // The upper bound is left out, so equal bounds leave nothing to draw and the result is 0.
  EXPECT_EQ(pai::getARandomNumber(4, 4), 0);
}

}  // namespace
