/*
 * Drives the home scene's fishing panel, fortune-telling panel and speech bubble by tapping named
 * widgets and stepping frames, 30 to the second. Checks read three places side by side: the
 * scene's nodes, the home's state and the counters in the stores. The tests share a fixture that
 * fixes the random seed and the stored settings before a test opens the home. Because animations
 * and waits advance by frames, the frame counts between steps decide what a check sees. The last
 * test needs no scene and checks the bubble's width and shift as plain arithmetic.
 */
#include <gtest/gtest.h>

#include "common/MyClass.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/figure/Figure.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetFinder.h"
#include "home/DiaoYuPanel.h"
#include "home/SpeechBubble.h"
#include "tests/home/HomeSceneFixture.h"

namespace {

class PastimesSceneTest : public testing_support::HomeSceneFixture {
 protected:
  // The seed makes the random draws repeat from run to run. The stored values go in here, before a
  // test calls openHome, so the scene is built with them in place.
  void SetUp() override {
    HomeSceneFixture::SetUp();
    engine::seedRandom(3);
    defaults().setInt("JuQing_ID", -1);
    defaults().setInt("home_diaoyu_ok", 1);
    defaults().setInt("home_suangua_ok", 1);
  }
  // The fallback -999 marks a counter that was never written, which neither 0 nor a booked loss
  // such as -1 could do.
  static int tongji(const std::string& key) { return engine::Store::select("tongji.xml").getInt(key, -999); }
  static std::string text(engine::Node* root, const char* name) {
    auto* label = dynamic_cast<engine::Text*>(engine::seekNodeByName(root, name));
    return label ? label->getString() : "<none>";
  }
  // Waits at most 600 frames, 20 seconds of scene time. The assertion returns from this helper
  // only, so the calling test still runs its next lines after a timeout.
  template <typename Predicate>
  void waitFor(Predicate done, const char* what) {
    ASSERT_GT(framesUntil(done, 600), 0) << what;
  }
};

TEST_F(PastimesSceneTest, FishingCastsWithBaitAndAPullOnlyCatchesOnABite) {
  HelloWorld* home = openHome();
  // Exactly one unit of bait is held, so the first cast uses it up and the panel must drop its
  // choice.
  home->SetWuPins(84, 1, "ShiJian");
  tapButton(home->homeUI, "Button_diaoyu");
  DiaoYuPanel* panel = home->diaoyuUI;
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(home->state.panels.OpenUI_ID, DiaoYuPanel::kPanelNumber);
  runFrames(20);  // the panel comes in

  tapButton(panel, "er1");  // bait 2 is not held
  EXPECT_EQ(panel->DY_bait, 0);
  tapButton(panel, "er0");
  EXPECT_EQ(panel->DY_bait, 1);
  EXPECT_EQ(engine::seekNodeByName(panel, "diaoyu_guang")->getPosition(), (engine::Vec2{110, 760}));

  tapButton(panel, "Button_1");
  EXPECT_EQ(home->state.count(84), 0);
  EXPECT_EQ(tongji("diaoyu_j_84"), -1);  // losses are booked as asked
  EXPECT_GE(panel->DY_time, 0);
  waitFor([&] { return panel->DY_ready; }, "the line in the water");
  // Still settling, the clock running: a pull is no bite.
  tapButton(panel, "Button_1");
  // The failed pull brings the line in and starts the clock at 41, and the catch counter stays
  // unwritten.
  EXPECT_FALSE(panel->DY_ready);
  EXPECT_EQ(panel->DY_time, 41);
  EXPECT_EQ(tongji("diaoyu"), -999);
  EXPECT_EQ(panel->DY_bait, 0);  // the last unit went with the cast
  EXPECT_EQ(engine::seekNodeByName(panel, "diaoyu_guang")->getPositionX(), -1000);

  // The clock must run down to -1 before the button casts again.
  waitFor([&] { return panel->DY_time == -1; }, "the clock stopping");
  tapButton(panel, "Button_1");  // a cast without bait
  waitFor([&] { return panel->DY_ready && panel->DY_time == -1; }, "the line waiting");
  // The float's own actions would move it again on later frames. With them stopped, the height set
  // next is the one the pull is judged by, and -12 is low enough to count as a bite.
  panel->DY_piao->stopAllActions();
  panel->DY_piao->setPositionY(-12);
  tapButton(panel, "Button_1");
  EXPECT_EQ(tongji("diaoyu"), 1);
  EXPECT_TRUE(panel->DY_time == 100 || panel->DY_time == 200) << panel->DY_time;
  // rfind with position 0 matches only at the start, so this checks that the text begins with the
  // phrase, whatever was caught.
  EXPECT_EQ(text(panel, "Text_t2").rfind(home->Loadtext("heishi_huode"), 0), 0u) << text(panel, "Text_t2");

  tapButton(panel, "X");
  EXPECT_FALSE(home->state.panels.isOpenUI);
  EXPECT_EQ(home->diaoyuUI, nullptr);
  // The home's pointer is already cleared here, but the panel's nodes are looked for only after
  // one more frame.
  runFrames(1);
  EXPECT_EQ(engine::seekNodeByName(home, "diaoyu_guang"), nullptr);
}

TEST_F(PastimesSceneTest, TheRodBendsWithTheSinkingFloat) {
  HelloWorld* home = openHome();
  tapButton(home->homeUI, "Button_diaoyu");
  DiaoYuPanel* panel = home->diaoyuUI;
  ASSERT_NE(panel, nullptr);
  runFrames(20);
  tapButton(panel, "Button_1");
  waitFor([&] { return panel->DY_ready && panel->DY_time == -1; }, "the line waiting");
  // Depth and frame do not run one to one: a float 45 down shows frame 45, while one 60 down shows
  // frame 50.
  const struct {
    float y;
    float rotation;  // the rod's timeline: 26 degrees at frame 45, 10 at frame 50
  } cases[] = {{-45, 26}, {-60, 10}};
  for (const auto& c : cases) {
    // Repeated for each case, since a new nibble may have started during the frame run for the
    // case before.
    panel->DY_piao->stopAllActions();
    panel->DY_piao->setPositionY(c.y);
    runFrames(1);
    ASSERT_EQ(panel->DY_piao->getPositionY(), c.y) << "a nibble moved the float";
    EXPECT_NEAR(panel->DY_yugan->getRotation(), c.rotation, 0.01f) << c.y;
  }
}

TEST_F(PastimesSceneTest, ADrawShowsTheFortuneTellerAndRevealsTheCardAfterItsWait) {
  HelloWorld* home = openHome();
  home->SetWuPins(61, 1000, "ShiJian");
  tapButton(home->homeUI, "Button_suangua");
  engine::Node* holder = engine::seekNodeByName(home, "Node_1");
  ASSERT_NE(holder, nullptr);
  // The check for an empty list keeps the index in range; a null then ends the test at the
  // assertion below.
  auto* figure = dynamic_cast<engine::Figure*>(holder->getChildren().empty() ? nullptr : holder->getChildren()[0]);
  ASSERT_NE(figure, nullptr);
  EXPECT_EQ(figure->getAnimation()->getCurrentMovementID(), "2");
  engine::Node* panel = holder->getParent();

  tapButton(panel, "suangua");
  tapButton(panel, "queding");
  EXPECT_EQ(figure->getAnimation()->getCurrentMovementID(), "1");
  EXPECT_EQ(home->state.count(61), 900);
  EXPECT_EQ(text(home->homeUI, "Text_qian"), "900") << "the home's money bar shows above the panel";
  EXPECT_EQ(engine::Store::select("tansuo.xml").getInt("suangua_time"), 7199);
  engine::Node* card = engine::seekNodeByName(panel, "suangua_zitiao");
  runFrames(80);  // 2.7 s: not yet
  EXPECT_EQ(card->getPositionX(), 2000);
  // Together with the 80 frames before, this makes 90, or 3 seconds, so the card has to arrive
  // between 2.7 and 3 seconds.
  runFrames(10);
  EXPECT_EQ(card->getPosition(), (engine::Vec2{360, 700}));
  EXPECT_NE(card->getChildByTag(9), nullptr);
  EXPECT_EQ(text(panel, "Text_time"), home->Loadtext("sg_t8"));
  runFrames(45);  // 1.5 s: the card grown and the change buttons faded in
  EXPECT_FLOAT_EQ(card->getScale(), 1);
  EXPECT_EQ(card->getOpacity(), 255);
  EXPECT_EQ(engine::seekNodeByName(panel, "Panel_an2")->getOpacity(), 255);
  EXPECT_EQ(text(panel, "Text_t2"), home->Loadtext(engine::format("sg_g%d", home->state.divination.SuanGua_JieGuo)));
}

TEST_F(PastimesSceneTest, AChangeKeepsItsTimeAndShowsTheNewReadingAfterTheFlicker) {
  // The stored reading is 3, so a result of 7 or more further down can only come from the change.
  defaults().setInt("Guaxiang", 3);
  engine::Store::select("tansuo.xml").setInt("suangua_time", 100);
  HelloWorld* home = openHome();
  home->SetWuPins(61, 1000, "ShiJian");
  tapButton(home->homeUI, "Button_suangua");
  engine::Node* panel = engine::seekNodeByName(home, "Node_1")->getParent();
  tapButton(panel, "gm2");
  tapButton(panel, "queding");
  EXPECT_EQ(home->state.count(61), 700);
  // The state holds the new reading at once; only the text waits for the flicker, showing sg_gm
  // until then.
  EXPECT_GE(home->state.divination.SuanGua_JieGuo, 7);
  EXPECT_EQ(text(panel, "Text_t2"), home->Loadtext("sg_gm"));
  EXPECT_EQ(text(panel, "Text_time"), home->Loadtext("sg_t1"));
  runFrames(75);
  EXPECT_EQ(text(panel, "Text_t2"), home->Loadtext(engine::format("sg_g%d", home->state.divination.SuanGua_JieGuo)));
  engine::Node* card = engine::seekNodeByName(panel, "suangua_zitiao");
  ASSERT_NE(card->getChildByTag(9), nullptr);
  EXPECT_EQ(card->getChildByTag(9)->getOpacity(), 255);
  EXPECT_EQ(card->getChildrenCount(), 2u);  // the flickering cards are gone: the time and the new card
}

TEST_F(PastimesSceneTest, TheSpeechBubbleFollowsItsSpeakerAndParksWhenItEnds) {
  HelloWorld* home = openHome();
  engine::Node* speaker = engine::Node::create();
  speaker->setPosition(600, 300);
  home->addChild(speaker);
  const std::string words(100, 'a');
  home->ShuoHua(words, speaker, -1, 1, 1.0f);
  engine::Node* bubble = home->shuohuaNode;
  // The bubble stands 40 above its speaker, 300 + 40 = 340. Its x stays the speaker's own even for
  // this long text near the edge.
  EXPECT_EQ(bubble->getPosition(), (engine::Vec2{600, 340}));
  ASSERT_EQ(bubble->getChildrenCount(), 3u);
  speaker->setPosition(500, 320);
  runFrames(1);
  EXPECT_EQ(bubble->getPosition(), (engine::Vec2{500, 360}));
  EXPECT_GT(bubble->getOpacity(), 0);
  // 0.5 s in, 1 s held, 1 s out: parked and emptied after 2.5 s.
  runFrames(70);
  EXPECT_EQ(bubble->getPositionX(), 500);
  runFrames(10);
  EXPECT_EQ(bubble->getPosition(), (engine::Vec2{-2000, -2000}));
  EXPECT_EQ(bubble->getChildrenCount(), 0u);
}

TEST_F(PastimesSceneTest, ANewSpeechReplacesTheOneShowing) {
  HelloWorld* home = openHome();
  engine::Node* first = engine::Node::create();
  first->setPosition(100, 100);
  home->addChild(first);
  engine::Node* second = engine::Node::create();
  second->setPosition(300, 200);
  home->addChild(second);
  home->ShuoHua("one", first, -1, 1, 1.0f);
  // The first speech would end after 75 frames. Replaced at 45, it would park the bubble 30 frames
  // into the second speech if its ending were still pending.
  runFrames(45);
  home->ShuoHua("two", second, -1, 1, 1.0f);
  EXPECT_EQ(home->shuohuaSpeaker.get(), second);
  EXPECT_EQ(home->shuohuaNode->getChildrenCount(), 3u);
  runFrames(45);  // past the first speech's end: the second still shows
  EXPECT_EQ(home->shuohuaNode->getPosition(), (engine::Vec2{300, 240}));
}

TEST_F(PastimesSceneTest, ASpeakerTakenOffTheMapLeavesItsBubbleWhereItStood) {
  HelloWorld* home = openHome();
  engine::Node* speaker = engine::Node::create();
  speaker->setPosition(200, 300);
  home->addChild(speaker);
  home->ShuoHua("gone", speaker, -1, 1, 1.0f);
  runFrames(1);
  speaker->removeFromParent();
  runFrames(2);
  EXPECT_EQ(home->shuohuaNode->getPosition(), (engine::Vec2{200, 340}));
}

// The width is the text's plus 40, centred on x, on a screen 720 wide. For x 700 and text 90, the
// right edge is 700 + 65 = 765, so the shift is -45. Edges are judged before shifting: at x 600
// with text 900 the left edge is 130, so only the right one counts, though the shift of -350 then
// carries the left edge to -220.
TEST(SpeechBubbleLayoutTest, WidthOfTheTextAndShiftBackInsideTheScreen) {
  const struct {
    float x;
    float textWidth;
    float width, shift;
  } cases[] = {
      {360, 90, 130, 0},      //
      {600, 900, 940, -350},  // past the right edge only
      {700, 90, 130, -45},    //
      {20, 90, 130, 45},      // past the left edge
      {300, 900, 940, 170},   // past both: the left edge wins
  };
  for (const auto& c : cases) {
    const SpeechBubbleLayout layout = speechBubbleLayout(c.x, c.textWidth);
    EXPECT_FLOAT_EQ(layout.width, c.width) << c.x << " " << c.textWidth;
    EXPECT_FLOAT_EQ(layout.shift, c.shift) << c.x << " " << c.textWidth;
  }
}

}  // namespace
