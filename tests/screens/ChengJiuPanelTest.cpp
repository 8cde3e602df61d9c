/*
 * Opens the achievements panel in a running scene and checks its rows, close button, help box and
 * failure to load against the fixture store. The fixture creates the ChengJiu object on top of
 * ChengJiuPanelScene, which supplies the store file and search paths, and the tests then drive it
 * through OpenChengJiu and taps. After a close, panelRoot is expected to be null, so a node that
 * is inspected later is held in a RefPtr first. Owner plays the screen that receives the close
 * callback, and kExpectedRows is the table the opened panel is compared with.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/MyClass.h"
#include "engine/base/Ref.h"
#include "engine/io/SearchPaths.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/Label.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/store/Store.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetFinder.h"
#include "screens/ChengJiu.h"
#include "tests/screens/ChengJiuPanelScene.h"

namespace {

using engine::InputEvent;
using engine::Node;
using testing_support::ChengJiuPanelScene;

// Closes the panel the way the map and home screens do: reads the result, removes the panel.
class Owner : public Node {
 public:
  static Owner* create() { return engine::createAutoreleased<Owner>(); }
  // The result is copied before the removal, because closing also clears the state the panel
  // object keeps about its nodes. A sender of another type ends the method at the assertion, with
  // the call already counted.
  void closed(Node* sender) {
    ++calls;
    auto* cj = dynamic_cast<ChengJiu*>(sender);
    ASSERT_NE(cj, nullptr);
    closedBy = cj->closedBy;
    cj->panelRoot->removeFromParent();
  }
  int calls = 0;
  std::string closedBy;
};

class ChengJiuPanelTest : public ChengJiuPanelScene {
 protected:
  // The base goes first: it points the store and the search paths at the fixtures that the panel
  // object reads.
  void SetUp() override {
    ChengJiuPanelScene::SetUp();
    cj = ChengJiu::create();
    ASSERT_TRUE(cj);
  }
  // The reference is dropped while the engine is still up; the base then tears the scene down and
  // resets the store folder and paths.
  void TearDown() override {
    cj = nullptr;
    ChengJiuPanelScene::TearDown();
  }

  std::string text(Node* row, const char* name) {
    auto* label = row ? row->getChildByName<engine::Label>(name) : nullptr;
    return label ? label->getString() : "<none>";
  }

  // This one-argument form hides the inherited tapButton, hence the qualified call. The assertion
  // leaves only this helper, so a test goes on after it fails.
  void tapButton(const char* name) {
    ASSERT_NE(cj->panelRoot, nullptr);
    testing_support::EngineTest::tapButton(cj->panelRoot, name);
  }

  engine::RefPtr<ChengJiu> cj;
};

// Entries stand in display order, while record indexes rowNodes. The two part after the hidden
// record 3: record 4 is the fourth entry and so sits at y = -140 * 3 = -420.
struct ExpectedRow {
  int record;  // index in the fixture table
  const char* name;
  const char* description;
  const char* progress;
  float percent;
  const char* reward;  // null: no badge
  int opacity;
};

// The fixture store: record 0 started, 1 untouched, 2 past its last threshold, 3 hidden and short
// of its threshold, 4 hidden and reached, 5 at level 10.
const ExpectedRow kExpectedRows[] = {
    {0, "Miner Lv.2", "Ores dug: 30", "12/30", 40, "$9", 150},
    {1, "Idle Lv.1", "Days rested: 10", "0/10", 0, "$5", 255},
    {2, "Done Lv.2", "Doors opened: 30", "32/30", 100, nullptr, 255},
    {4, "Found Out", "Secrets told: 10", "10/10", 100, nullptr, 255},
    {5, "Master Lv.10", "Steps walked: 10", "10/10", 100, nullptr, 255},
};

// Percentages follow from the progress text: 12/30 gives 40, and 32/30 is capped at 100 although
// the text keeps the real count.
TEST_F(ChengJiuPanelTest, OpensWithOneRowPerListedAchievementFromTheStore) {
  cj->OpenChengJiu(scene);
  ASSERT_NE(cj->panelRoot, nullptr);
  EXPECT_EQ(cj->panelRoot->getParent(), scene);
  EXPECT_EQ(cj->panelRoot->getLocalZOrder(), 99999);
  runFrames(1);

  auto* scroll = dynamic_cast<engine::ScrollView*>(engine::seekWidgetByName(cj->panelRoot, "ScrollView_1"));
  ASSERT_NE(scroll, nullptr);
  Node* inner = engine::seekNodeByName(scroll, "Panel_1_9");
  ASSERT_NE(inner, nullptr);
  // An exact count, so an extra row for the hidden record would fail here even if rowNodes did not
  // mention it.
  EXPECT_EQ(inner->getChildrenCount(), std::size(kExpectedRows));
  EXPECT_EQ(cj->rowNodes[3], nullptr) << "a hidden record short of its threshold has no row";

  for (size_t n = 0; n < std::size(kExpectedRows); ++n) {
    const ExpectedRow& want = kExpectedRows[n];
    SCOPED_TRACE(want.name);
    Node* row = cj->rowNodes[want.record];
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getParent(), inner);
    // Rows hang downwards from the inner panel's origin, which is why their y values are zero or
    // negative and the panel itself has to be raised.
    EXPECT_EQ(row->getPosition(), engine::Vec2(20, -140.0f * static_cast<float>(n)));
    EXPECT_EQ(row->getOpacity(), want.opacity);
    EXPECT_EQ(text(row, "name"), want.name);
    EXPECT_EQ(text(row, "description"), want.description);
    EXPECT_EQ(text(row, "progress"), want.progress);
    auto* bar = row->getChildByName<engine::ProgressTimer>("tiao");
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->getPercentage(), want.percent);
    EXPECT_EQ(bar->getLocalZOrder(), 100);
    if (want.reward) {
      EXPECT_EQ(text(row, "reward"), want.reward);
      EXPECT_NE(row->getChildByName("jiangli"), nullptr);
    } else {
      // Both the reward text and its picture must be absent; a badge without a text would be as
      // wrong as the reverse.
      EXPECT_EQ(row->getChildByName("reward"), nullptr);
      EXPECT_EQ(row->getChildByName("jiangli"), nullptr);
    }
  }
  // Five rows: the inner panel stands at 140 * 5 + 145 and the container fits 140 * 5 + 155.
  EXPECT_EQ(inner->getPosition(), engine::Vec2(0, 845));
  EXPECT_EQ(scroll->getInnerContainerSize().width, 660);
  EXPECT_GE(scroll->getInnerContainerSize().height, 855);
}

// The second opening has to read the store again: the rows built the first time showed record 1 at
// 0/10.
TEST_F(ChengJiuPanelTest, ReopeningShowsCountersWrittenInBetween) {
  cj->OpenChengJiu(scene);
  runFrames(1);
  tapButton("X");
  ASSERT_EQ(cj->panelRoot, nullptr);

  // Another screen's object counts record 1 up to its first level.
  engine::RefPtr<ChengJiu> other = ChengJiu::create();
  // The first argument counts from one, so 2 means record 1. Adding 11 to a counter of 0 passes
  // the threshold of 10, which gives the true result, level 2 and the next threshold of 30.
  EXPECT_TRUE(other->addChengJiu(2, 11));
  cj->OpenChengJiu(scene);
  ASSERT_NE(cj->rowNodes[1], nullptr);
  EXPECT_EQ(text(cj->rowNodes[1], "name"), "Idle Lv.2");
  EXPECT_EQ(text(cj->rowNodes[1], "progress"), "11/30");
  EXPECT_EQ(cj->rowNodes[1]->getOpacity(), 150);
}

TEST_F(ChengJiuPanelTest, CloseWithoutACallbackRemovesThePanelItself) {
  cj->OpenChengJiu(scene);
  runFrames(1);
  // This reference keeps the node alive after its removal, so its parent can still be asked for
  // once panelRoot is null.
  engine::RefPtr<MyClass> root = cj->panelRoot;
  tapButton("X");
  EXPECT_EQ(root->getParent(), nullptr);
  EXPECT_EQ(cj->panelRoot, nullptr);
  EXPECT_EQ(cj->rowNodes[0], nullptr);
  EXPECT_EQ(cj->closedBy, "");
}

// With a callback set, the panel is taken off the scene by Owner::closed, and the object must
// still end up with a null panelRoot.
TEST_F(ChengJiuPanelTest, CloseWithACallbackHandsThePanelToItsOwner) {
  engine::RefPtr<Owner> owner = Owner::create();
  scene->addChild(owner.get());
  cj->OpenChengJiu(scene);
  cj->setCallBackFunc(owner.get(), engine::callfuncNSelector(&Owner::closed));
  EXPECT_TRUE(cj->hasCloseCallback);
  runFrames(1);
  engine::RefPtr<MyClass> root = cj->panelRoot;

  tapButton("X");
  EXPECT_EQ(owner->calls, 1);
  EXPECT_EQ(owner->closedBy, "X");
  EXPECT_EQ(root->getParent(), nullptr);
  EXPECT_EQ(cj->panelRoot, nullptr);
  // A later tap where the button stood reaches nothing.
  tap(root->convertToWorldSpace({650, 1180}));
  // The count stays at 1, so the removed button no longer receives touches.
  EXPECT_EQ(owner->calls, 1);
}

// The help box is a child of the panel, so closing it must clear helpRoot alone and leave
// panelRoot in place.
TEST_F(ChengJiuPanelTest, TheHelpButtonOpensTheHelpBoxAndATapClosesIt) {
  cj->OpenChengJiu(scene);
  runFrames(1);
  tapButton("wen");
  ASSERT_NE(cj->helpRoot, nullptr);
  engine::RefPtr<MyClass> help = cj->helpRoot;
  EXPECT_EQ(help->getParent(), cj->panelRoot);
  EXPECT_EQ(help->getLocalZOrder(), 999999);

  // Height 300: the box at (300 - 250) / 2 + 880, the middle stretched by 300 / 250.
  Node* box = engine::seekNodeByName(help.get(), "kuang1");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->getPositionY(), 905);
  EXPECT_FLOAT_EQ(engine::seekNodeByName(box, "kuang2")->getScaleY(), 1.2f);
  EXPECT_EQ(engine::seekNodeByName(box, "kuang3")->getPositionY(), -300);
  auto* name = dynamic_cast<engine::Text*>(engine::seekNodeByName(box, "help_name"));
  auto* body = dynamic_cast<engine::Text*>(engine::seekNodeByName(box, "help_Text"));
  ASSERT_NE(name, nullptr);
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(name->getString(), "About achievements");
  EXPECT_EQ(body->getString(), "Each achievement has up to ten levels.");

  tap({360, 200});
  EXPECT_EQ(help->getParent(), nullptr);
  EXPECT_EQ(cj->helpRoot, nullptr);
  ASSERT_NE(cj->panelRoot, nullptr) << "the panel stays open under the help box";
  EXPECT_EQ(cj->panelRoot->getParent(), scene);
}

// The home decodes these ahead of the panel's first open: they must be the pictures the rows show.
TEST_F(ChengJiuPanelTest, TheRowPicturesAreThoseTheRowsShowEachOnce) {
  // The list is taken before the panel opens, as a caller that loads pictures ahead would need it.
  const std::vector<std::string> listed = cj->rowPictures();
  cj->OpenChengJiu(scene);
  ASSERT_NE(cj->panelRoot, nullptr);
  std::vector<std::string> shown;
  for (Node* row : cj->rowNodes) {
    if (!row) continue;
    auto* background = dynamic_cast<engine::Sprite*>(row);
    ASSERT_NE(background, nullptr);
    // The row node is itself the background sprite; its texture name is the path compared with the
    // list.
    shown.push_back(background->getTexture()->getName());
    for (const char* name : {"icon", "jiangli"})
      if (auto* picture = row->getChildByName<engine::Sprite>(name)) shown.push_back(picture->getTexture()->getName());
  }
  ASSERT_FALSE(shown.empty());
  for (const std::string& picture : shown)
    EXPECT_NE(std::find(listed.begin(), listed.end(), picture), listed.end()) << picture << " shown, not listed";
  // The reverse check: a listed picture must occur once and be in the texture cache after the
  // opening.
  for (const std::string& picture : listed) {
    EXPECT_EQ(std::count(listed.begin(), listed.end(), picture), 1) << picture;
    EXPECT_NE(engine::TextureCache::getInstance()->getTextureForKey(picture), nullptr)
        << picture << " listed, not shown";
  }
}

// The closing tap at the end shows that the key press left the panel working, not just attached.
TEST_F(ChengJiuPanelTest, TheBackKeyLeavesThePanelOpen) {
  cj->OpenChengJiu(scene);
  runFrames(1);
  pressKey(engine::KeyCode::Back);
  ASSERT_NE(cj->panelRoot, nullptr);
  EXPECT_EQ(cj->panelRoot->getParent(), scene);
  tapButton("X");
  EXPECT_EQ(cj->panelRoot, nullptr);
}

TEST_F(ChengJiuPanelTest, LoadtextGivesTheEmptyTextForAMissingKey) {
  EXPECT_EQ(cj->Loadtext("help_chengjiu_name"), "About achievements");
  EXPECT_EQ(cj->Loadtext("help_nothing_name"), "");
}

// The asset folders are taken out of the search paths, and the layout cache is emptied so that no
// layout loaded earlier can stand in for the file. An equal child count shows that nothing half
// built stays in the scene.
TEST_F(ChengJiuPanelTest, AMissingLayoutOpensNothing) {
  engine::SearchPaths::instance().reset();
  engine::SearchPaths::instance().setRoot(panelFixtures());
  engine::LayoutLoader::getInstance().clearCache();
  size_t before = scene->getChildrenCount();
  cj->OpenChengJiu(scene);
  EXPECT_EQ(cj->panelRoot, nullptr);
  EXPECT_EQ(scene->getChildrenCount(), before);
}

}  // namespace
