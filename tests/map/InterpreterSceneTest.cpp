/*
 * Runs the scene methods behind script events on an opened map and checks what they draw over
 * time: toasts, a view jump, the rat, the memorandum page, speech, the discussion box and
 * crumbling walls. The set-up opens one map, and each test calls a method on it, runs a counted
 * number of frames and reads opacity, position or presence of nodes found by name. Times are
 * checked on both sides of a change, shortly before and after it. Touch is shared by the toasts
 * and the steps, so tests that care about it pause and resume it themselves and check who holds it
 * afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/io/SearchPaths.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/render/Label.h"
#include "engine/store/Store.h"
#include "engine/ui/Menu.h"
#include "engine/ui/ScrollView.h"
#include "map/Decorations.h"
#include "map/MapFog.h"
#include "map/MapScene.h"
#include "map/animations/ActionSteps.h"
#include "tests/support/MapFixtureTest.h"

namespace {

using engine::Vec2;

// What the script events draw on the demo's first map.
class InterpreterSceneTest : public testing_support::MapFixtureTest {
 protected:
  // The bag is packed before the map opens, and the audio is reset so that played() sees only
  // sounds from the opening onwards. A failed ASSERT here makes gtest skip the test body, so tests
  // may use map without checking it.
  void SetUp() override {
    MapFixtureTest::SetUp();
    useDemoAssets();
    packBag();
    engine::AudioEngine::instance().reset();
    map = openMap();
    ASSERT_NE(map, nullptr);
  }

  // Rounds to the nearest frame at 30 a second and adds none, so waits in a row can be summed:
  // 0.9, 1.0 and 1.7 s run 27 + 30 + 51 = 108 frames, or 3.6 s.
  void runSeconds(float seconds) { runFrames(static_cast<int>(seconds * 30 + 0.5f)); }

  std::vector<engine::Label*> rootLabels(const std::string& words) const {
    std::vector<engine::Label*> found;
    for (engine::Node* child : map->rootNode->getChildren()) {
      auto* label = dynamic_cast<engine::Label*>(child);
      if (label && label->getString() == words) found.push_back(label);
    }
    return found;
  }

  // Matches the start of a recorded line, as rfind from position 0 can only find it there.
  // "stopEffect" therefore matches whatever arguments follow it.
  static bool played(const std::string& line) {
    const std::vector<std::string> lines = engine::AudioEngine::instance().recording()->lines();
    return std::any_of(lines.begin(), lines.end(), [&line](const std::string& l) { return l.rfind(line, 0) == 0; });
  }

  MapScene* map = nullptr;
};

TEST_F(InterpreterSceneTest, TheGoldToastShowsWhateverHoldsTouchAndGivesBackOnlyWhatItTook) {
  // The held round comes first. The toast must show although touch is already paused and must
  // leave that pause in place; in the second round it takes touch itself and has to give it back.
  for (bool heldBefore : {true, false}) {
    if (heldBefore) map->pauseSceneTouch();
    // The last argument is the delay in seconds: the labels are still clear at 0.9 s, visible at
    // 1.9 s and gone at 3.6 s. The toast is made of two labels with the same words at the same
    // point.
    map->showToastForWnd("gold", false, 1);
    std::vector<engine::Label*> labels = rootLabels("gold");
    ASSERT_EQ(labels.size(), 2u) << heldBefore;
    for (engine::Label* label : labels) {
      EXPECT_EQ(label->getPosition(), Vec2(360, 200));
      EXPECT_EQ(label->getColor(), engine::Color3B(213, 170, 0));
      EXPECT_EQ(label->getLocalZOrder(), 1000100);
    }
    EXPECT_TRUE(map->isTouchPaused);
    runSeconds(0.9f);
    EXPECT_EQ(labels[0]->getOpacity(), 0) << "it waits its delay";
    runSeconds(1.0f);
    EXPECT_GT(labels[0]->getOpacity(), 200);
    runSeconds(1.7f);
    EXPECT_TRUE(rootLabels("gold").empty());
    EXPECT_EQ(map->isTouchPaused, heldBefore);
    // Frees touch after the held round, so that the next round starts without a pause.
    map->resumeSceneTouch();
  }
}

TEST_F(InterpreterSceneTest, AViewJumpBuildsTheTilesAndFogAroundItsTarget) {
  const Vec2 target(60, 40);
  MapTile* far = tileAt(map->state.mapTiles, 60, 40);
  ASSERT_NE(far, nullptr);
  // The target must not be built yet, or the checks below would pass without the jump doing
  // anything.
  ASSERT_FALSE(far->hasSprite);
  MyEventLensTransfer lens = MyEventLensTransfer::create();
  lens.target = target;
  lens.fadeTime = 1;
  lens.holdTime = 1;
  map->lensTransfer(lens);
  runSeconds(0.6f);
  // At 0.6 s the layer already stands at the target, before the 1 s given as fade time is over.
  EXPECT_EQ(map->mapNode->getPosition(), mapLayerPositionFor(target));
  int built = 0;
  // The window reaches 10 rows and 5 columns to either side of (60, 40). Node names put the row
  // first, "map_tile_40_60", while grid positions are given column first.
  for (int row = 30; row <= 50; ++row) {
    for (int column = 55; column <= 65; ++column) {
      const MapTile* tile = tileAt(map->state.mapTiles, column, row);
      if (!tile || tile->picture.empty()) continue;
      ++built;
      EXPECT_TRUE(tile->hasSprite) << column << "," << row;
      EXPECT_NE(map->mapNode->getChildByName(engine::format("map_tile_%d_%d", row, column)), nullptr);
      const bool fogged = fogNumber(map->state.fogStates[row][column]) <= 14;
      // A fog tag is made from the cell: column 60, row 40 gives 600000 + 4000 + 4 = 604004. Cells
      // with a fog number of 14 or less have a fog node, those above it have none.
      EXPECT_EQ(map->fogNode->getChildByTag(10000 * column + 100 * row + 4) != nullptr, fogged);
    }
  }
  // Cells without a picture are skipped, so this makes sure the loop checked something.
  EXPECT_GT(built, 0);
  // Cells further out are left for the walk to build.
  const MapTile* outside = tileAt(map->state.mapTiles, 66, 40);
  // Column 66 is the first one past the window. It says nothing if it is off the map or has no
  // picture, hence the guard.
  if (outside && !outside->picture.empty()) {
    EXPECT_FALSE(outside->hasSprite);
  }
}

// A notice asked for while a step holds touch waits for touch to come back, shows once however
// often it was asked for, and the next after it; touch stays free while they show.
TEST_F(InterpreterSceneTest, AToastAskedForWhileTouchIsPausedShowsOnceTouchResumes) {
  map->pauseSceneTouch();
  for (const char* words : {"dark", "dark", "hungry"}) map->showToast(words, false);
  runSeconds(1);
  EXPECT_TRUE(rootLabels("dark").empty()) << "nothing shows over the step";
  map->resumeSceneTouch();
  ASSERT_EQ(rootLabels("dark").size(), 1u);
  // Both labels are built as soon as touch returns; the second waits its turn at opacity 0, so
  // being present does not yet mean being seen.
  ASSERT_EQ(rootLabels("hungry").size(), 1u);
  EXPECT_FALSE(map->isTouchPaused);
  runSeconds(1);
  EXPECT_GT(rootLabels("dark")[0]->getOpacity(), 150);
  EXPECT_EQ(rootLabels("hungry")[0]->getOpacity(), 0) << "the second waits for the first";
  runSeconds(2);
  EXPECT_TRUE(rootLabels("dark").empty());
  EXPECT_GT(rootLabels("hungry")[0]->getOpacity(), 150);
  runSeconds(2);
  EXPECT_TRUE(rootLabels("hungry").empty());
  // A second pause and resume would bring back a notice still kept in the waiting list.
  map->pauseSceneTouch();
  map->resumeSceneTouch();
  EXPECT_TRUE(rootLabels("dark").empty()) << "a held toast shows once";
}

TEST_F(InterpreterSceneTest, TheRatKnocksTheLeadBackAsItRunsPast) {
  map->ratRunsPast();
  EXPECT_NE(map->leadNode->getChildByName("laoshu_sprite"), nullptr);
  runSeconds(0.45f);
  // The lead's animation runs under a fixed action tag, and its start and end frames tell which
  // stretch of the timeline is playing. Here it is 1835 to 1914, played once.
  auto* knocked = dynamic_cast<engine::ActionTimeline*>(map->leadNode->getActionByTag(action_steps::kLeadActionTag));
  ASSERT_NE(knocked, nullptr);
  EXPECT_EQ(knocked->getStartFrame(), 1835);
  EXPECT_EQ(knocked->getEndFrame(), 1914);
  EXPECT_FALSE(knocked->isLoop());
  runSeconds(1.7f);
  EXPECT_EQ(map->leadNode->getChildByName("laoshu_sprite"), nullptr);
}

// The page's letters stand at their own widths apart, and its lines end between words.
TEST_F(InterpreterSceneTest, TheMemorandumPageSetsItsLettersAtTheirOwnWidths) {
  const std::vector<std::string> words = {"i", "l", "l", " ", "w", "i", "l", "l"};
  std::vector<std::string> text;
  // Six times eight letters make 48, numbered 0 to 47. Spaces stand at 3, 11, 19 and so on, so a
  // line may only begin at 4, 12, 20 and so on.
  for (int i = 0; i < 6; ++i) text.insert(text.end(), words.begin(), words.end());
  map->showBwlPage(text);
  engine::Node* page = map->rootNode->getChildByName("special_bwl_tips_bg");
  ASSERT_NE(page, nullptr);
  auto glyph = [&](int i) { return page->getChildByName(engine::format("bwl_char_%d", i)); };
  ASSERT_NE(glyph(47), nullptr);
  EXPECT_FLOAT_EQ(glyph(0)->getPositionX(), 125);
  EXPECT_FLOAT_EQ(glyph(1)->getPositionX(), 125 + glyph(0)->getContentSize().width);
  EXPECT_LT(glyph(1)->getPositionX(), 125 + 30) << "a narrow letter takes less than a full-width cell";
  float right = 0;
  for (int i = 0; i < 48; ++i) {
    // Lines start at 125 and are 450 wide, so no letter may reach past 575; the 0.01 allows for
    // rounding in the added widths.
    EXPECT_LE(glyph(i)->getPositionX() + glyph(i)->getContentSize().width, 125 + 450 + 0.01f) << i;
    // A word starts its line whole: a line's first letter begins a word.
    if (i > 0 && glyph(i)->getPositionY() < glyph(i - 1)->getPositionY()) {
      EXPECT_FLOAT_EQ(glyph(i - 1)->getPositionY() - glyph(i)->getPositionY(), 40) << "lines 40 points apart";
      EXPECT_TRUE(text[static_cast<size_t>(i) - 1] == " ") << "line broken inside a word before " << i;
      // Set only when a line break is found, so it stays 0 if all the text fits on one line, and
      // the last check then fails.
      right = std::max(right, glyph(i - 1)->getPositionX());
    }
  }
  EXPECT_GT(right, 0) << "the text runs to a second line";
}

TEST_F(InterpreterSceneTest, AMemorandumTapFinishesTheWritingAndTheNextClosesThePage) {
  // Thirty characters take 4.5 s to write by themselves.
  map->showBwlPage(std::vector<std::string>(30, "a"));
  engine::Node* page = map->rootNode->getChildByName("special_bwl_tips_bg");
  ASSERT_NE(page, nullptr);
  ASSERT_NE(map->rootNode->getChildByName("bwl_tap_menu"), nullptr);
  runSeconds(1);
  engine::Node* last = page->getChildByName("bwl_char_29");
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->getOpacity(), 0);
  // The first tap finishes the writing and the second, made before the page is ready, must not
  // close it.
  map->PopupBwl();
  map->PopupBwl();  // remembered once
  // This is 3 s after the page opened, short of the 4.5 s the writing needs, so a visible last
  // letter is the tap's doing.
  runSeconds(2);
  EXPECT_EQ(last->getOpacity(), 255) << "the finishing tap shows the rest 1.3 s later";
  EXPECT_TRUE(played("stopEffect")) << "the writing sound stops";
  map->PopupBwl();  // the page is not ready yet
  runSeconds(0.1f);
  EXPECT_NE(map->rootNode->getChildByName("special_bwl_tips_bg"), nullptr);
  // The early tap is dropped, not kept for later: the page is still there, and closing it takes a
  // new tap once it is ready.
  runSeconds(0.6f);
  map->PopupBwl();
  runSeconds(0.4f);
  EXPECT_EQ(map->rootNode->getChildByName("special_bwl_tips_bg"), nullptr);
  EXPECT_EQ(map->rootNode->getChildByName("bwl_tap_menu"), nullptr);
  // The scheduler belongs to the one Director, so a time scale left changed here would also alter
  // the speed of whatever runs next.
  EXPECT_EQ(engine::Director::getInstance()->getScheduler().getTimeScale(), 1);
}

TEST_F(InterpreterSceneTest, EachSpokenLinesPortraitFadesInAndThenPulsesUntilThePageTurns) {
  map->showSpeech({{"first", "battle/people_img/people_img_1.png"}, {"second", "battle/people_img/people_img_2.png"}},
                  true, [] {});
  engine::Node* panel = map->eventNode->getChildByName("event_speak_node");
  ASSERT_NE(panel, nullptr);
  engine::Node* background = panel->getChildByName("bg");
  // Seconds after the line appears, and the portrait's opacity then: in over 1 s, then down to
  // 150 and back up over 1.5 s each, again and again.
  const std::vector<std::pair<float, int>> pulse = {{0.5f, 128}, {1, 255},    {1.75f, 203}, {2.5f, 150},
                                                    {4, 255},    {5.5f, 150}, {7, 255}};
  // Follows one line from the moment it appears. Moments are turned into frame numbers from that
  // start and only the difference is run, so rounding does not add up: 0.5, 1 and 1.75 s are
  // frames 15, 30 and 53.
  auto watch = [&](size_t line) {
    engine::Node* portrait = background->getChildByName(engine::format("people_img_%zu", line));
    engine::Node* label = background->getChildByName(engine::format("label_%zu", line));
    ASSERT_NE(portrait, nullptr);
    int frame = 0;
    for (auto [seconds, opacity] : pulse) {
      const int at = static_cast<int>(seconds * 30 + 0.5f);
      runFrames(at - frame);
      frame = at;
      // Opacity changes evenly: halfway from 255 down to 150 is 202.5, listed as 203. During the
      // fade in one frame is worth 255 / 30 = 8.5, so a tolerance of 9 lets the fade be one frame
      // off.
      EXPECT_NEAR(portrait->getOpacity(), opacity, 9) << "line " << line << " at " << seconds << " s";
      if (seconds >= 1) {
        EXPECT_EQ(label->getOpacity(), 255) << "the text stays once shown";
      }
    }
  };
  watch(0);
  EXPECT_EQ(background->getChildByName("people_img_1")->getOpacity(), 0) << "the next line waits for its tap";
  auto* tap = static_cast<engine::MenuItem*>(panel->getChildByName("menu")->getChildren().front());
  // Turning the page removes the first portrait, and the second line's time starts here, which is
  // why watch(1) follows directly.
  tap->activate();
  EXPECT_EQ(background->getChildByName("people_img_0"), nullptr);
  watch(1);
}

class DiscussionTest : public InterpreterSceneTest {
 protected:
  // Looked up anew on every call, as the node goes away when an answer is taken and a new one is
  // built by the next open(). It is null while no box is open.
  engine::Node* box() const { return map->eventNode->getChildByName("select_node"); }

  // The discussion item by its name, an answer by its value.
  engine::MenuItem* item(const char* name) const {
    return find([name](engine::Node* n) { return n->getName() == name; });
  }
  engine::MenuItem* answer(int value) const {
    return find([value](engine::Node* n) { return n->getTag() == value; });
  }

  template <typename Match>
  engine::MenuItem* find(Match match) const {
    // Items sit two levels down, inside the Menu children of top_node; other children are passed
    // over. The box must be open, since box() is used without a check. Null is returned when
    // nothing matches.
    engine::Node* top = box()->getChildByName("top_node");
    for (engine::Node* child : top->getChildren()) {
      if (!dynamic_cast<engine::Menu*>(child)) continue;
      for (engine::Node* entry : child->getChildren()) {
        if (match(entry)) return dynamic_cast<engine::MenuItem*>(entry);
      }
    }
    return nullptr;
  }

  // Every speaker says the same words under the names name0, name1 and so on, so the length of
  // words sets the height of the list. The answers can be found by their values, 3 and -1.
  void open(int speakers, const std::string& words) {
    std::vector<SpeechLine> discussion;
    for (int j = 0; j < speakers; ++j) discussion.push_back({words, engine::format("name%d", j)});
    std::vector<MyEventSelectBoxItem> answers = {MyEventSelectBoxItem::create("yes", 3),
                                                 MyEventSelectBoxItem::create("no", -1)};
    map->showSelectBox("why", answers, discussion);
  }

  engine::ScrollView* view() const {
    return dynamic_cast<engine::ScrollView*>(box()->getChildByName("discussion_view"));
  }
};

TEST_F(DiscussionTest, TheDiscussionGrowsTheBoxAndShowsTheLastSpeakerFirst) {
  open(3, "short");
  ASSERT_NE(box(), nullptr);
  // The closed box is 142 + 245 + 71 = 458 high. Opening the discussion adds 280, which makes 738,
  // and top_node moves up to that same height.
  EXPECT_EQ(box()->getContentSize().height, 71 * 2 + 245 + 71);
  ASSERT_NE(item("open_discuss"), nullptr);
  item("open_discuss")->activate();
  EXPECT_EQ(box()->getContentSize().height, 71 * 2 + 245 + 71 + 280);
  EXPECT_EQ(box()->getChildByName("top_node")->getPositionY(), 71 * 2 + 245 + 71 + 280);
  EXPECT_FALSE(item("open_discuss")->isEnabled());
  ASSERT_NE(view(), nullptr);
  EXPECT_EQ(view()->getContentSize(), engine::Size(560, 225));
  // The list's labels: name, colon and speech of each speaker, first speaker at the bottom.
  engine::Node* list = view()->getChildren().front();
  // Three speakers with three labels each make 9. Speaker j starts at 3 * j, so the names of the
  // first and last are at 0 and 6.
  ASSERT_EQ(list->getChildren().size(), 9u);
  engine::Node* firstName = list->getChildren()[0];
  engine::Node* lastName = list->getChildren()[6];
  EXPECT_LT(firstName->getPositionY(), lastName->getPositionY());
  runSeconds(1.6f);
  EXPECT_EQ(lastName->getOpacity(), 255) << "the last speaker fades in at once";
  EXPECT_LT(firstName->getOpacity(), 255);
  EXPECT_FALSE(map->isScheduled("eventSelectBoxCallBack2")) << "a short list does not scroll";
}

TEST_F(DiscussionTest, ALongDiscussionScrollsDownAfterThreeSecondsUnlessAnAnswerIsTaken) {
  std::string longWords;
  // Sixty words of five characters give each of the four speakers 300 characters, enough to make
  // the list taller than its view.
  for (int n = 0; n < 60; ++n) longWords += "word ";
  open(4, longWords);
  item("open_discuss")->activate();
  ASSERT_TRUE(map->isScheduled("eventSelectBoxCallBack2"));
  const float top = view()->getInnerContainerPosition().y;
  // Just inside the three seconds of waiting; the next half second ends 0.4 s beyond them.
  runSeconds(2.9f);
  EXPECT_EQ(view()->getInnerContainerPosition().y, top);
  runSeconds(0.5f);
  // A growing y lifts the content, which brings the lower part into view, where the first speaker
  // stands.
  EXPECT_GT(view()->getInnerContainerPosition().y, top) << "it scrolls towards the first speaker";
  answer(-1)->activate();

  open(4, longWords);
  item("open_discuss")->activate();
  ASSERT_TRUE(map->isScheduled("eventSelectBoxCallBack2"));
  // Taken before the three seconds are over. The waiting callback must be cancelled with the box,
  // or it would come due when the view it scrolls is gone.
  answer(3)->activate();
  EXPECT_FALSE(map->isScheduled("eventSelectBoxCallBack2"));
  EXPECT_EQ(map->eventNode->getChildByName("select_node"), nullptr);
}

TEST_F(InterpreterSceneTest, BlastedWallsCrumbleIntoRubbleOpenTowardsTheFloor) {
  // A plain wall above the blasted cell (30, 30), with floor all around both.
  MapGrid& grid = map->state.mapTiles;
  // The 5 by 5 patch is made floor first, so the result does not depend on the demo map's own
  // tiles. The grid is indexed row first, so the wall set below at [31][30] is cell (30, 31).
  for (int row = 28; row <= 32; ++row) {
    for (int column = 28; column <= 32; ++column) {
      MapTile& tile = grid[row][column];
      tile.picture = "1.png";
      tile.collision = 0;
    }
  }
  grid[31][30].picture = "362.png";
  grid[31][30].collision = 1;
  const Vec2 wallCell(30, 31);
  // The reference keeps the old sprite alive after the scene drops it, so its tag and parent can
  // still be read at the end.
  engine::RefPtr<engine::Sprite> wall(engine::Sprite::create("kou1.png"));
  wall->setName(decorationNodeName("d_sprite", wallCell));
  map->state.decorations.push_back(Decoration{});
  // The tag is the decoration's index in the list, so the entry has to be added before the tag is
  // set.
  wall->setTag(static_cast<int>(map->state.decorations.size()) - 1);
  map->mapNode->addChild(wall.get(), 3);
  // The sides in crumblingWalls' mask count 1 above, 2 right, 4 below and 8 left, so a wall open
  // all round has 15.
  map->crumbleWallsAround(Cell{30, 30});
  engine::Node* rubble = map->mapNode->getChildByName(decorationNodeName("d_sprite", wallCell));
  ASSERT_NE(rubble, nullptr);
  // The rubble takes over the wall's name and tag at once, so a search by name already finds the
  // new node while the old wall may still be fading from view.
  EXPECT_NE(rubble, wall.get());
  EXPECT_EQ(rubble->getTag(), wall->getTag());
  EXPECT_EQ(rubble->getPosition(), Vec2(66 * 30 - 50, 66 * 31 - 50));
  // Floor on all four sides, the blasted cell below among them.
  EXPECT_EQ(map->state.decorations.back().state, "150_150");
  // By now the rubble is fully shown and the old wall has left its parent.
  runSeconds(3.1f);
  EXPECT_EQ(rubble->getOpacity(), 255);
  EXPECT_EQ(wall->getParent(), nullptr);
}

}  // namespace
