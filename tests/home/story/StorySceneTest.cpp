/*
 * Runs the story inside a real home scene, where the runner tests use a recorder: choice boxes,
 * figures, queued episodes and full-screen notes are checked on the node tree. A test writes
 * stored keys first, opens the home, which reads them, and then advances frames or activates menu
 * items as taps would. Results are read from the node tree, the live state and the store.
 */
#include <gtest/gtest.h>

#include "common/MyClass.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/WidgetFinder.h"
#include "home/story/ChoiceBox.h"
#include "home/story/GhostChildStory.h"
#include "tests/home/HomeSceneFixture.h"

namespace {

// Tag of the direct child of homeUI whose children are the figures counted below.
constexpr int kMapLayerTag = 14785;

class StorySceneTest : public testing_support::HomeSceneFixture {
 protected:
  void SetUp() override {
    HomeSceneFixture::SetUp();
    // Has to follow the base set-up and precede openHome, which starts the episode named by this
    // key.
    defaults().setInt("JuQing_ID", 0);  // no episode runs unless a test starts one
  }
  // The choice item of tag 100 + `choice` in the open box, tapped.
  static void choose(HelloWorld* home, int choice) {
    // ASSERT macros return from the function they stand in, which is why this helper returns void.
    // After such a failure the calling test still goes on.
    ASSERT_NE(home->selectBox, nullptr);
    auto* item = dynamic_cast<engine::MenuItem*>(findByTag(home->selectBox, ChoiceBox::kItemTag + choice));
    ASSERT_NE(item, nullptr) << choice;
    item->activate();
  }
  // Depth first with the root included, returning the first match; a tag used twice in the tree
  // would hide the second node.
  static engine::Node* findByTag(engine::Node* root, int tag) {
    if (root->getTag() == tag) return root;
    for (engine::Node* child : root->getChildren()) {
      if (engine::Node* found = findByTag(child, tag)) return found;
    }
    return nullptr;
  }
  static engine::MenuItem* firstMenuItem(engine::Node* root) {
    if (auto* item = dynamic_cast<engine::MenuItem*>(root)) return item;
    for (engine::Node* child : root->getChildren()) {
      if (engine::MenuItem* found = firstMenuItem(child)) return found;
    }
    return nullptr;
  }
  static int figuresTagged(HelloWorld* home, int tag) {
    int n = 0;
    // Looks at direct children of the map layer, so a tag deeper inside a figure isn't counted.
    for (engine::Node* child : home->homeUI->getChildByTag(kMapLayerTag)->getChildren()) n += child->getTag() == tag;
    return n;
  }
};

TEST_F(StorySceneTest, TheChoiceBoxIsLaidOutForItsItems) {
  HelloWorld* home = openHome();
  home->eventSelectBox("juqing5_xz", 2);
  ASSERT_NE(home->selectBox, nullptr);
  engine::Node* panel = home->selectBox->getChildByName("select_node");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->getContentSize(), (engine::Size{640, 387}));
  EXPECT_EQ(panel->getPosition(), (engine::Vec2{360, 690}));
  // The items' top edges lie 230 and 301 points below the panel's top.
  EXPECT_EQ(findByTag(home->selectBox, 100)->getPositionY(), 387 - 230);
  EXPECT_EQ(findByTag(home->selectBox, 101)->getPositionY(), 387 - 301);
  // Two items take tags 100 and 101; a node tagged 102 would mean the box had built one too many.
  EXPECT_EQ(findByTag(home->selectBox, 102), nullptr);
}

// The same rule as in the runner, reached here through a tap: episode 5 waiting at 336 goes to 999
// and is released. The box must also clear its pointer and leave no item behind in homeUI.
TEST_F(StorySceneTest, ASecondChoiceTurnsAWaitingVisitorAwayAndTheBoxGoes) {
  HelloWorld* home = openHome();
  home->state.story.JuQing_ID = 5;
  home->state.story.JQ_step = 336;
  home->state.story.JQ_pause = true;
  home->eventSelectBox("juqing5_xz", 2);
  choose(home, 1);
  EXPECT_EQ(home->state.story.JQ_step, 999);
  EXPECT_FALSE(home->state.story.JQ_pause);
  EXPECT_EQ(home->selectBox, nullptr);
  EXPECT_EQ(findByTag(home->homeUI, 101), nullptr);
}

TEST_F(StorySceneTest, TheDescentChoiceStoresTheFifthMapsStartingLevel) {
  HelloWorld* home = openHome();
  // Panel 15 together with the id 0 stored in SetUp is what makes the answer count for the descent
  // rather than for an episode.
  home->state.panels.OpenUI_ID = 15;
  home->state.panels.isOpenUI = true;
  home->eventSelectBox("xm_map5", 3);
  choose(home, 2);
  EXPECT_EQ(engine::Store::select("map5_UserDefault.xml").getInt("begin_level", -1), 10);
}

// A start chosen below the entrance plays first the level after the one it stores, so its words
// must name that level, not the stored one.
TEST_F(StorySceneTest, EachDescentChoiceNamesTheFirstLevelItsRunPlays) {
  constexpr int kChoices = 4;
  // Choice 0 is the entrance itself and is left out, as the rule concerns the deeper starts.
  for (int choice = 1; choice < kChoices; ++choice) {
    HelloWorld* home = openHome();
    home->state.panels.OpenUI_ID = 15;
    home->state.panels.isOpenUI = true;
    home->eventSelectBox("xm_map5", kChoices);
    ASSERT_NE(home->selectBox, nullptr);
    engine::Node* item = findByTag(home->selectBox, ChoiceBox::kItemTag + choice);
    ASSERT_NE(item, nullptr);
    // Read before the tap, because choosing removes the box along with its labels.
    std::string words;
    for (engine::Node* child : item->getChildren()) {
      if (auto* label = dynamic_cast<engine::Label*>(child)) words = label->getString();
    }
    choose(home, choice);
    // Choice 2 stores 10, so its words must contain "level 11". If nothing had been stored, the
    // default of -1 would make the test look for "level 0".
    const int firstLevel = engine::Store::select("map5_UserDefault.xml").getInt("begin_level", -1) + 1;
    EXPECT_NE(words.find("level " + std::to_string(firstLevel)), std::string::npos) << choice << ": " << words;
  }
}

// A tap on the screen-wide catcher ends the story, but not before its time: the first tap changes
// nothing, and the one 545 frames later closes it. Closing grants one of item 200, opens the
// items-gained panel and stores the finish mark, which is still empty while the story shows.
TEST_F(StorySceneTest, TheGhostChildsStoryWaitsItsTimeThenGrantsTheSeal) {
  HelloWorld* home = openHome();
  home->eventStory();
  engine::Node* shown = home->getChildByName(GhostChildStory::kName);
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(home->state.panels.isOpenUI);
  engine::MenuItem* catcher = firstMenuItem(shown);
  ASSERT_NE(catcher, nullptr);
  EXPECT_EQ(defaults().getString("map1_ghost_child_finish"), "");

  catcher->activate();  // too early: the lines are still coming
  EXPECT_EQ(home->getChildByName(GhostChildStory::kName), shown);
  runFrames(18 * 30 + 5);
  catcher->activate();
  // The node is looked up again after one more frame, so its removal needn't happen within the tap
  // itself.
  runFrames(1);
  EXPECT_EQ(home->getChildByName(GhostChildStory::kName), nullptr);
  EXPECT_EQ(home->state.count(200), 1);
  EXPECT_EQ(home->state.panels.OpenUI_ID, 11);
  EXPECT_EQ(defaults().getString("map1_ghost_child_finish"), "a");
}

TEST_F(StorySceneTest, AFigureMadeAnewReplacesTheOldOneUnderItsOwnTag) {
  HelloWorld* home = openHome();
  home->RenWu_Run(18, 102);
  engine::Node* old = home->RW_Node[18];
  ASSERT_NE(old, nullptr);
  // Stocks item 103, the one episode 5 asks for.
  home->SetWuPins(103, 1, "ShiJian");
  home->startEpisode(5, -12);
  runFrames(60);  // past step 1
  EXPECT_EQ(home->state.story.JuQing_ID, 5);
  EXPECT_NE(home->RW_Node[18], old);
  // Figure 18 carries tag 6018. Exactly one may remain: two would mean the old node stayed on the
  // map beside the new one.
  EXPECT_EQ(figuresTagged(home, 6018), 1);
  EXPECT_EQ(figuresTagged(home, 6039), 0);
}

// Character 0 joining and the withered king's gate in one descent ask for episodes 2 and 6: the
// second must follow the first on the same visit, or the second tomb stays shut until the home
// is started again.
TEST_F(StorySceneTest, AnEpisodeWaitingBehindAnotherPlaysWhenThatOneEnds) {
  defaults().setInt("JuQing_ID", 2);
  defaults().setString("JuQing_wait", ",6,");
  HelloWorld* home = openHome();
  ASSERT_EQ(home->state.story.JuQing_ID, 2);
  // Each loop runs up to 6000 frames and stops as soon as the id changes, so the brief stay at 0
  // between the two episodes is caught in steps of ten frames.
  for (int i = 0; i < 600 && home->state.story.JuQing_ID == 2; ++i) runFrames(10);
  // The first one's deed notice is read before the second one speaks under it.
  EXPECT_EQ(home->state.story.JuQing_ID, 0);
  for (int i = 0; i < 600 && home->state.story.JuQing_ID == 0; ++i) runFrames(10);
  EXPECT_EQ(home->state.story.JuQing_ID, 6);
  // The waiting key is gone once episode 6 has started, so a restart wouldn't queue it again. The
  // default "(none)" tells a removed key from an empty one.
  EXPECT_EQ(defaults().getString("JuQing_wait", "(none)"), "(none)");
  for (int i = 0; i < 600 && home->state.story.JQ_run; ++i) runFrames(10);
  EXPECT_FALSE(home->state.story.JQ_run);
  EXPECT_EQ(defaults().getInt("Map_JD", 1), 2);
}

// The buildings go for an episode; the top menu stays in sight, and its taps wait for the end.
TEST_F(StorySceneTest, AnEpisodeHidesTheBuildingsButNotTheTopMenu) {
  defaults().setInt("JuQing_ID", 2);
  HelloWorld* home = openHome();
  ASSERT_TRUE(home->state.story.JQ_run);
  EXPECT_FALSE(engine::seekNodeByName(home->homeUI, "an_Node")->isVisible());
  engine::Node* top = engine::seekNodeByName(home->homeUI, "Node_top");
  ASSERT_NE(top, nullptr);
  EXPECT_TRUE(top->isVisible());
  for (const char* name : {"Button_hd", "Button_phb", "Button_cj", "Button_sd", "Button_yxg"}) {
    engine::Node* button = top->getChildByName(name);
    ASSERT_NE(button, nullptr) << name;
    EXPECT_TRUE(button->isVisible()) << name;
  }
  // The button is visible, yet its tap must open no panel while JQ_run is set.
  tapButton(home->homeUI, "Button_yxg");
  EXPECT_FALSE(home->state.panels.isOpenUI);
}

TEST_F(StorySceneTest, NothingWaitingLeavesTheHomeQuietAfterAnEpisode) {
  defaults().setInt("JuQing_ID", 2);
  HelloWorld* home = openHome();
  for (int i = 0; i < 600 && home->state.story.JQ_run; ++i) runFrames(10);
  // Leaves time for a queued episode to start by mistake before the quiet is checked.
  runFrames(30);
  EXPECT_FALSE(home->state.story.JQ_run);
  // With -5 as the default, the 0 must really have been stored by the episode.
  EXPECT_EQ(defaults().getInt("JuQing_ID", -5), 0);
}

TEST_F(StorySceneTest, TheCooksNoteFillsTheScreenItIsTappedOn) {
  HelloWorld* home = openHome();
  home->showNote();
  engine::Node* full = engine::seekNodeByName(home->homeUI, "Button_quanping");
  ASSERT_NE(full, nullptr);
  engine::Node* paper = nullptr;
  // Keeps the last sprite among the button's children.
  for (engine::Node* child : full->getChildren())
    if (dynamic_cast<engine::Sprite*>(child)) paper = child;
  ASSERT_NE(paper, nullptr);
  // The bounding box is in the button's own coordinates and includes scaling, so origin (0, 0) and
  // equal sizes mean the paper covers the whole tappable area.
  const engine::Rect box = paper->getBoundingBox();
  EXPECT_EQ(box.origin, (engine::Vec2{0, 0}));
  EXPECT_EQ(box.size, full->getContentSize());
  EXPECT_EQ(full->getContentSize(), (engine::Size{720, 1280}));
}

}  // namespace
