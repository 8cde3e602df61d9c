/*
 * Runs the title scene in a test application, from its first frame to the change to the loading
 * scene. A start passes the agreement, the login state, the age band and the remaining checks in
 * turn, and the tests read the outcome from the store, the floating message and the running layer.
 * The Java side is played by a settable object, so each test chooses its answers before the start
 * callback runs. Further cases cover the splash timing, the messages, results that arrive from
 * other threads, and the panel that may outlive the title.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "app/LoadingScene.h"
#include "app/StartScene.h"
#include "common/MyClass.h"
#include "engine/io/PropertyList.h"
#include "engine/render/Label.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetFinder.h"
#include "tests/app/AppTest.h"

namespace {

using app_testing::AppTest;

class StartSceneTest : public AppTest {
 protected:
  // The title as the application runs it, after the splash has made the start area live.
  StartScene* startTitle(bool pastSplash = true) {
    // The new scene is only in front after a frame has run, so the layer is looked up after
    // runFrames. With pastSplash false the caller gets the title while the start area is still off
    // screen.
    director->replaceScene(StartScene::createScene());
    runFrames(1);
    StartScene* title = runningLayer<StartScene>();
    if (pastSplash) runSeconds(3.5);
    return title;
  }

  void acceptAgreement() { store().setString("xieyi", "ok"); }

  // The floating message now shown, or empty.
  std::string message(StartScene* title) const {
    // The cast also gives null when no child has that name, so a missing message and an empty one
    // look the same to the tests.
    auto* label = dynamic_cast<engine::Label*>(title->getChildByName("err_text"));
    return label ? label->getString() : std::string();
  }

  bool reachedLoading() {
    // At 30 frames a second, 90 frames are 3 s, twice the 1.5 s that a successful start takes.
    return framesUntil([this] { return runningLayer<LoadingScene>() != nullptr; }, 90) > 0;
  }
};

TEST_F(StartSceneTest, FirstStartRepairsTheStore) {
  StartScene* title = startTitle(false);
  EXPECT_FLOAT_EQ(store().getFloat("Version"), 50.0f);
  EXPECT_EQ(store().getInt("cur_user_id"), 10000000);
  EXPECT_EQ(store().getString("ggcont"), title->Loadtext("text_default_gonggao"));
  EXPECT_FALSE(store().getString("ggcont").empty());
  auto* service = dynamic_cast<engine::Text*>(title->getChildByName("kefu_text"));
  ASSERT_NE(service, nullptr);
  // The service line ends with the user id just given out, so the id must be in the store before
  // the text is built.
  EXPECT_EQ(service->getString(), title->Loadtext("kefu_QQ3") + "10000000");
  auto* version = dynamic_cast<engine::Text*>(title->getChildByName("version_text"));
  ASSERT_NE(version, nullptr);
  EXPECT_EQ(version->getString(), "Ver : 9.9.9          Zone : CN");
}

TEST_F(StartSceneTest, AKnownUserIdAndNoticeStayAsTheyAre) {
  store().setInt("cur_user_id", 42);
  store().setString("ggcont", "kept");
  StartScene* title = startTitle(false);
  EXPECT_EQ(store().getInt("cur_user_id"), 42);
  EXPECT_EQ(store().getString("ggcont"), "kept");
  // The id is padded with zeros to eight digits: 42 becomes 00000042.
  EXPECT_EQ(dynamic_cast<engine::Text*>(title->getChildByName("kefu_text"))->getString(),
            title->Loadtext("kefu_QQ3") + "00000042");
}

TEST_F(StartSceneTest, ThreeFailedMapLoadsSendTheNextStartHome) {
  struct Case {
    int failed;
    const char* expected;
  };
  // Tests both sides of the limit: two failures keep "map2", the third replaces it with "home".
  for (Case c : {Case{2, "map2"}, Case{3, "home"}}) {
    store().setString("current_map_name", "map2");
    store().setInt("map_loading_failed", c.failed);
    startTitle(false);
    EXPECT_EQ(store().getString("current_map_name"), c.expected) << c.failed;
  }
}

TEST_F(StartSceneTest, TheStartAreaOnlyTakesTapsAfterTheSplash) {
  acceptAgreement();
  startTitle(false);
  tap({360, 500});  // lands on the notice page, which moves away
  tap({360, 500});  // nothing there yet: the start area is still off screen
  // QuDaoId is written only when a start passes all its checks, so its absence shows that the taps
  // did not reach the start area.
  EXPECT_FALSE(store().hasKey("QuDaoId"));
  runSeconds(3.5);
  tap({360, 500});
  EXPECT_EQ(store().getString("QuDaoId"), "Tap");
}

TEST_F(StartSceneTest, TheSmallButtonsTakeTheirTapsBeforeTheStartArea) {
  acceptAgreement();
  StartScene* title = startTitle(false);
  tap({360, 640});  // the notice page goes
  runSeconds(3.5);
  tap({250, 22});
  tap({658, 1088});
  tap({658, 978});
  EXPECT_EQ(java.pagesOpened, (std::vector<std::string>{"licence", "privacy"}));
  EXPECT_EQ(message(title), title->Loadtext("text_sorry_danji"));
  tap({75, 1155});
  EXPECT_NE(title->getChildByName("baohu_panel"), nullptr);
  // Had one of the taps fallen through to the start area, the accepted agreement would have let
  // the start go on and write this key.
  EXPECT_FALSE(store().hasKey("QuDaoId"));
}

TEST_F(StartSceneTest, WithoutTheAgreementATapOnlyAsksForIt) {
  StartScene* title = startTitle();
  title->menuSkillCallback(nullptr);
  EXPECT_EQ(java.agreementAsked, 1);
  EXPECT_FALSE(store().hasKey("QuDaoId"));
  EXPECT_FALSE(store().hasKey("Anti_Addiction_Age"));
  EXPECT_FALSE(reachedLoading());
}

TEST_F(StartSceneTest, ClosingTheNoticeAsksForTheAgreementUntilAccepted) {
  startTitle(false);
  tap({360, 640});
  EXPECT_EQ(java.agreementAsked, 1);
  StartScene* title = runningLayer<StartScene>();
  // The notice is put aside by moving it to x = 5000, far beyond the 720-point screen, so the node
  // can still be found by name.
  EXPECT_FLOAT_EQ(title->getChildByName("menu")->getChildByName("gaozhi")->getPositionX(), 5000);
}

// The first two fields are the answers given by the Java side, the other three the expected
// outcome. The minutes matter only for band 16: with 5 it enters as a minor, with 0 it is refused.
// Band 15 is refused even with 60, and 17 enters as an adult with 0.
struct AgeCase {
  int band;
  int minutes;
  bool enters;
  bool adult;
  bool message;
};

TEST_F(StartSceneTest, TheAgeBandDecidesWhoMayEnter) {
  const AgeCase cases[] = {
      {18, 0, true, true, false},  {17, 0, true, true, false},   {16, 5, true, false, false},
      {16, 0, false, false, true}, {15, 60, false, false, true}, {8, 60, false, false, true},
  };
  for (const AgeCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "band " << c.band << ", minutes " << c.minutes);
    // The store lasts through all the rounds, and a band stored for the same account would be used
    // instead of the new one. Without the removal, later rounds would test the first band again.
    store().removeKey("QuDaoId");
    store().removeKey("cm_adult");
    store().removeKey("Anti_Addiction_Age");
    acceptAgreement();
    java.ageBand = c.band;
    java.minutes = c.minutes;
    StartScene* title = startTitle();
    title->menuSkillCallback(nullptr);
    // The default of -1 is no band in the table, so a key that was never written fails the check.
    EXPECT_EQ(store().getInt("Anti_Addiction_Age", -1), c.band);
    EXPECT_EQ(store().hasKey("QuDaoId"), c.enters);
    // The map reads a missing mark as adult, so a minor's must be written.
    EXPECT_EQ(store().getInt("cm_adult", -1), c.adult ? 1 : 0);
    EXPECT_EQ(message(title), c.message ? title->Loadtext("chenmi_err") : "");
    // Runs last because it moves the frames on, which would let the message fade and the title be
    // replaced.
    EXPECT_EQ(reachedLoading(), c.enters);
  }
}

TEST_F(StartSceneTest, NoAgeBandAnywhereEndsQuietly) {
  acceptAgreement();
  // A band of -1 stands for no answer. It must not be stored, and the player sees no message; only
  // the log tells of it.
  java.ageBand = -1;
  StartScene* title = startTitle();
  title->menuSkillCallback(nullptr);
  EXPECT_FALSE(store().hasKey("Anti_Addiction_Age"));
  EXPECT_FALSE(store().hasKey("QuDaoId"));
  EXPECT_EQ(message(title), "");
  EXPECT_EQ(countLines("===========GetAntiAddictionAgeRange=>-1"), 1);
}

TEST_F(StartSceneTest, LoginProblemsStopBeforeTheAgeCheck) {
  acceptAgreement();
  // Two stops with different signs: state 0 ends without a message, while state 1 with an empty
  // openid shows an error text. Neither gets as far as storing an age band.
  java.loginState = 0;
  StartScene* title = startTitle();
  title->menuSkillCallback(nullptr);
  EXPECT_EQ(message(title), "");
  java.loginState = 1;
  java.openid = "";
  title->menuSkillCallback(nullptr);
  EXPECT_EQ(message(title), title->Loadtext("morvane_error_2"));
  EXPECT_FALSE(store().hasKey("Anti_Addiction_Age"));
  EXPECT_FALSE(store().hasKey("QuDaoId"));
}

TEST_F(StartSceneTest, TheStoredAgeBandBelongsToItsAccount) {
  acceptAgreement();
  java.openid = "adult";
  java.ageBand = 18;
  startTitle()->menuSkillCallback(nullptr);
  EXPECT_EQ(store().getInt("cm_adult"), 1);
  // The same account is not asked again.
  java.ageBand = 99;
  // A second question would bring 99, so the 18 found below must come from the store.
  startTitle()->menuSkillCallback(nullptr);
  EXPECT_EQ(store().getInt("Anti_Addiction_Age"), 18);
  // A minor logging in on the same device gets the limit, not the adult's mark.
  store().removeKey("QuDaoId");
  java.openid = "minor";
  java.ageBand = 16;
  java.minutes = 0;
  StartScene* title = startTitle();
  title->menuSkillCallback(nullptr);
  EXPECT_EQ(store().getInt("Anti_Addiction_Age"), 16);
  // The default of 1 makes a missing mark fail: the 0 has to be written over the adult's 1.
  EXPECT_EQ(store().getInt("cm_adult", 1), 0);
  EXPECT_FALSE(store().hasKey("QuDaoId"));
  EXPECT_EQ(message(title), title->Loadtext("chenmi_err"));
}

TEST_F(StartSceneTest, ASuccessfulStartPlaysTheAnimationAndLoadsAfterOneAndAHalfSeconds) {
  acceptAgreement();
  StartScene* title = startTitle();
  title->menuSkillCallback(nullptr);
  EXPECT_FALSE(title->getChildByName("zi")->isVisible());
  EXPECT_EQ(title->getChildByName("black_bg")->getOpacity(), 0);
  int frames = framesUntil([this] { return runningLayer<LoadingScene>() != nullptr; }, 90);
  // 1.5 s is 45 frames; the new scene is in front from the end of that frame.
  EXPECT_GE(frames, 45);
  // The one frame above 45 leaves room for the step in which the scenes change.
  EXPECT_LE(frames, 46);
}

TEST_F(StartSceneTest, TheEyeSpawnerAddsThreeEyesEachRound) {
  StartScene* title = startTitle(false);
  auto eyes = [title] {
    int n = 0;
    // rfind with position 0 looks only at the start of the name, so the comparison is true, and
    // adds 1, for names that begin with the prefix.
    for (engine::Node* child : title->getChildren()) n += child->getName().rfind("yanjing_", 0) == 0;
    return n;
  };
  EXPECT_EQ(eyes(), 3);
  // Long enough for one further round and too short for two: 3 eyes become 6.
  runSeconds(6.6);
  EXPECT_EQ(eyes(), 6);
  engine::Node* first = title->getChildByName("yanjing_0");
  EXPECT_GE(first->getPositionX(), 350);
  EXPECT_LT(first->getPositionX(), 550);
  EXPECT_FLOAT_EQ(first->getScale(), 0.35f);
}

TEST_F(StartSceneTest, RandomNumbersStayInTheirRange) {
  // A fixed seed gives each run the same numbers, so a failure can be repeated.
  engine::seedRandom(5);
  for (int i = 0; i < 200; ++i) {
    // The parameter is unsigned, so -50 wraps round to a huge number on the way in. The result
    // must still lie from -50 to 149; the upper bound itself is never drawn.
    float x = StartScene::getARandomNumber(static_cast<unsigned>(-50), 150);
    EXPECT_GE(x, -50);
    EXPECT_LE(x, 149);
    float d = StartScene::getARandomNumber(1, 5);
    EXPECT_GE(d, 1);
    EXPECT_LE(d, 4);
  }
  // Equal bounds leave nothing to draw, and the answer is 0 rather than the bound 7.
  EXPECT_EQ(StartScene::getARandomNumber(7, 7), 0);
}

TEST_F(StartSceneTest, MessagesReplaceEachOtherAndLongOnesStayLonger) {
  StartScene* title = startTitle(false);
  title->ERR_Text(std::string(30, 'a'), {360, 800}, 0);
  engine::Node* first = title->getChildByName("err_text");
  runSeconds(1.5);
  // The message has risen by 80 points from its start at 800.
  EXPECT_FLOAT_EQ(first->getPositionY(), 880);
  runSeconds(0.1);
  // A text of 30 bytes is gone after 1.6 s: 0.1 s of fade-in and 1.5 s of fade-out.
  EXPECT_EQ(first->getOpacity(), 0);
  title->ERR_Text(std::string(60, 'b'), {360, 800}, 0);
  EXPECT_NE(title->getChildByName("err_text"), first);
  // 60 bytes fade out over 1.5 + 1.2 s, after the 0.1 s fade-in.
  runSeconds(2.6);
  // After 2.6 s the text must still show, as its end is at 0.1 + 2.7 = 2.8 s. The next 0.2 s reach
  // just that point.
  EXPECT_GT(title->getChildByName("err_text")->getOpacity(), 0);
  runSeconds(0.2);
  EXPECT_EQ(title->getChildByName("err_text")->getOpacity(), 0);
}

TEST_F(StartSceneTest, AMessageReadsOnAPlateThatStaysOnTheScreenAndFadesWithIt) {
  StartScene* title = startTitle(false);
  // A short line, and one that fills the 720-point line width on two lines.
  for (const std::string& words : {std::string("Short."), std::string(90, 'w')}) {
    SCOPED_TRACE(words);
    title->ERR_Text(words, {360, 800}, 0);
    engine::Node* label = title->getChildByName("err_text");
    // The plate is the label's only child, so it moves with the words and is removed together with
    // them.
    ASSERT_EQ(label->getChildrenCount(), 1u);
    engine::Node* plate = label->getChildren().front();
    const engine::Size plateSize = plate->getContentSize();
    // Corners are compared in world space because the plate's own coordinates and the label's have
    // different origins.
    const engine::Vec2 plateLow = plate->convertToWorldSpace({0, 0});
    const engine::Vec2 plateHigh = plate->convertToWorldSpace({plateSize.width, plateSize.height});
    const engine::Vec2 wordsLow = label->convertToWorldSpace({0, 0});
    const engine::Vec2 wordsHigh =
        label->convertToWorldSpace({label->getContentSize().width, label->getContentSize().height});
    EXPECT_GE(plateLow.x, 0);
    EXPECT_LE(plateHigh.x, 720);
    EXPECT_LT(plateLow.y, wordsLow.y);
    EXPECT_GT(plateHigh.y, wordsHigh.y);
    // Only the short text can have a plate that is wider than the words. The long one already
    // fills the 720-point width, where a wider plate would leave the screen.
    if (words.size() < 30) {
      EXPECT_LT(plateLow.x, wordsLow.x);
      EXPECT_GT(plateHigh.x, wordsHigh.x);
    }
    runSeconds(0.2);
    // The displayed opacity takes in the fade of the label above it; the plate's own opacity would
    // not show whether it fades along.
    EXPECT_GT(plate->getDisplayedOpacity(), 0);
    runSeconds(4);  // past the long line's longer fade too
    EXPECT_EQ(plate->getDisplayedOpacity(), 0);
  }
}

TEST_F(StartSceneTest, ALoginResultFromAnotherThreadStartsTheChecks) {
  acceptAgreement();
  startTitle();
  std::thread java([] { onLoginCallback(7); });
  java.join();
  // No frame has run since the callback, so the value was set on the calling thread itself. The
  // checks follow during the next frames, on the main thread.
  EXPECT_EQ(StartScene::B_LOGINRESULT.load(), 7);
  runSeconds(0.3);
  EXPECT_EQ(countLines("Tap_login_callback.retCode: 7"), 1);
  EXPECT_EQ(store().getString("QuDaoId"), "Tap");
}

TEST_F(StartSceneTest, ALateLoginResultFindsNoTitleAndIsDropped) {
  acceptAgreement();
  startTitle();
  director->replaceScene(engine::Scene::create());
  runFrames(2);
  // Once the title is gone this pointer must be null, since a late login result would otherwise
  // reach a destroyed scene.
  EXPECT_EQ(StartScene::START_SCENE, nullptr);
  onLoginCallback(3);
  runSeconds(0.5);
  // The number is still recorded, but with no title to pick it up there is neither a log line nor
  // a start.
  EXPECT_EQ(StartScene::B_LOGINRESULT.load(), 3);
  EXPECT_EQ(countLines("Tap_login_callback.retCode: 3"), 0);
  EXPECT_FALSE(store().hasKey("QuDaoId"));
}

TEST_F(StartSceneTest, TheAgreementAnswerIsStoredOnTheMainThread) {
  startTitle(false);
  struct Case {
    int value;
    bool stored;
    const char* text;
  };
  // 1 stores "ok", 0 stores an empty string over the old value, and 2 leaves "before" as it was.
  for (Case c : {Case{1, true, "ok"}, Case{0, true, ""}, Case{2, false, "before"}}) {
    store().setString("xieyi", "before");
    std::thread java([v = c.value] { onXieYiAgreeCallback(v); });
    java.join();
    // The other thread has ended, yet the store is unchanged: the answer waits for a frame, so the
    // store is written on the main thread only.
    EXPECT_EQ(store().getString("xieyi"), "before");
    runFrames(1);
    EXPECT_EQ(store().getString("xieyi"), c.text) << c.value;
  }
}

TEST_F(StartSceneTest, TheMinorsPanelShowsItsTextAndClosesOnY) {
  StartScene* title = startTitle();
  title->menuOpenbaohuCallback(nullptr);
  engine::Node* panel = title->getChildByName("baohu_panel");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->getLocalZOrder(), 9101);
  auto* text = dynamic_cast<engine::Text*>(engine::seekNodeByName(panel, "Text_21"));
  ASSERT_NE(text, nullptr);
  // The panel must show the text from the property list and not what the layout file holds.
  EXPECT_EQ(text->getString(), engine::readPropertyListFile("baohu.xml").at("xieyi").asString());
  EXPECT_FLOAT_EQ(text->getPositionY(), 1800);
  runFrames(1);
  tap({360, 600});  // the text, not a button: the panel stays
  EXPECT_NE(title->getChildByName("baohu_panel"), nullptr);
  tap({360, 260});  // the "Y" button
  runFrames(1);
  EXPECT_EQ(title->getChildByName("baohu_panel"), nullptr);
}

TEST_F(StartSceneTest, APanelThatOutlivesTheTitleCallsNobody) {
  StartScene* title = startTitle();
  title->menuOpenbaohuCallback(nullptr);
  // This reference lets the panel live on when the scene lets go of its children.
  engine::RefPtr<MyClass> panel(dynamic_cast<MyClass*>(title->getChildByName("baohu_panel")));
  ASSERT_TRUE(panel);
  director->replaceScene(engine::Scene::create());
  runFrames(3);
  EXPECT_EQ(StartScene::START_SCENE, nullptr);
  // The title has to clear this link when it goes, or the click below would call into a destroyed
  // owner. With the link cleared, the click only records its name.
  EXPECT_EQ(panel->owner, nullptr);
  panel->onClick(panel.get(), "Y");
  EXPECT_EQ(panel->callbackName, "Y");
}

}  // namespace
