/*
 * Builds node trees from layout files and from text, and checks the nodes, their callbacks, their
 * timelines and the lines logged for bad input. The fixture points the search paths at the layout
 * fixtures and registers a reader that makes a TestOwner for the custom class. While building, the
 * loader asks that owner for a callback by name, and touches injected through the director then
 * end up as entries in its reports. The loader, search paths, texture cache and log sink are
 * shared by the process, so setup clears what earlier tests may have left in the loader and paths.
 */
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/io/SearchPaths.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/layout/NodeReader.h"
#include "engine/layout/WidgetCallbackHandler.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "engine/ui/WidgetFinder.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestPaths.h"

namespace {

using engine::InputEvent;
using engine::LayoutLoader;
using engine::Node;
using engine::Widget;

// A custom-class root that records what its layout's widgets report, as screens do.
class TestOwner : public Node, public engine::WidgetCallbackHandler {
 public:
  static TestOwner* create() { return engine::createAutoreleased<TestOwner>(); }

  // Gives back a callback that writes "name:type", so a press on "X" becomes "X:0". The numbers
  // seen in these tests are 0 for began, 1 for moved, 2 for ended and 3 for a release off the
  // widget. The name is captured by value because the callback is called long after this function
  // returns, and the bare this means it must not be called once the owner is gone.
  Widget::TouchCallback onLocateTouchCallback(const std::string& name) override {
    return [this, name](engine::Ref*, Widget::TouchEventType type) {
      reports.push_back(name + ":" + std::to_string(static_cast<int>(type)));
    };
  }
  Widget::ClickCallback onLocateClickCallback(const std::string& name) override {
    return [this, name](engine::Ref*) { reports.push_back(name + ":click"); };
  }
  Widget::EventCallback onLocateEventCallback(const std::string& name) override {
    // Only this one name gets an event callback; a null result stands for a name the owner does
    // not know.
    if (name != "onEvent") return nullptr;
    return [this](engine::Ref*, int type) { reports.push_back("event:" + std::to_string(type)); };
  }

  // Entries stay in order of arrival, and the tests compare the whole list, so an extra or
  // misplaced report fails too.
  std::vector<std::string> reports;
};

// Makes the custom root: the reader creates the node and then applies the common properties from
// the layout data, which a custom node would otherwise lack.
class TestOwnerReader : public engine::NodeReader {
 public:
  // One static reader serves all tests, so the pointer the loader gets stays valid after a fixture
  // is gone.
  static TestOwnerReader* getInstance() {
    static TestOwnerReader reader;
    return &reader;
  }
  Node* createNodeWithData(const engine::LayoutNodeData& data) override {
    TestOwner* node = TestOwner::create();
    applyNodeProperties(node, data);
    return node;
  }
};

class LayoutLoaderTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::SearchPaths::instance().reset();
    engine::SearchPaths::instance().setRoot(std::string(GRAVELIGHT_FIXTURES) + "/layout");
    // The loader outlives each test, so anything it kept from an earlier one is dropped before the
    // files are read again.
    LayoutLoader::getInstance().clearCache();
    LayoutLoader::getInstance().registerReader("TestOwnerReader", [] { return TestOwnerReader::getInstance(); });
    // The sink writes into this fixture's logLines; TearDown removes it before the fixture is
    // destroyed.
    engine::setLogSink([this](engine::LogLevel, std::string_view line) { logLines.emplace_back(line); });
  }
  void TearDown() override {
    engine::setLogSink(nullptr);
    engine::SearchPaths::instance().reset();
    EngineTest::TearDown();
  }

  // Presses and releases at the same point, then runs one frame before the caller looks at the
  // reports. With no move in between, a touch button reports only 0 and 2.
  void tapAt(float x, float y) {
    director->injectInput(InputEvent::touch(InputEvent::Type::TouchDown, {x, y}));
    director->injectInput(InputEvent::touch(InputEvent::Type::TouchUp, {x, y}));
    runFrames(1);
  }

  std::vector<std::string> logLines;
};

using Lines = std::vector<std::string>;

TEST_F(LayoutLoaderTest, CustomRootGetsItsButtonsReportsByCallbackName) {
  Node* root = LayoutLoader::getInstance().createNode("owner_panel.csb");
  // The cast fails unless the custom class in the file really chose TestOwnerReader, so it checks
  // the registration as well.
  auto* owner = dynamic_cast<TestOwner*>(root);
  ASSERT_NE(owner, nullptr);
  scene->addChild(root);
  runFrames(1);

  tapAt(600, 100);  // "X", a touch button
  tapAt(100, 100);  // "wen", a click button
  tapAt(300, 100);  // an event widget: a tap is no event
  tapAt(5, 5);      // the bar itself takes no touches
  // Four taps leave three entries: two from the touch button, one from the click button, and none
  // from the event widget or the bar.
  EXPECT_EQ(owner->reports, (Lines{"X:0", "X:2", "wen:click"}));
  EXPECT_TRUE(logLines.empty());
}

TEST_F(LayoutLoaderTest, TapOnALayoutButtonReachesTheOwnerWithItsCallbackName) {
  Node* root = LayoutLoader::getInstance().createNode("owner_buttons.csb");
  auto* owner = dynamic_cast<TestOwner*>(root);
  ASSERT_NE(owner, nullptr);
  scene->addChild(root);
  runFrames(1);

  tapAt(600, 1200);  // "X" (touch): began and ended
  tapAt(100, 1200);  // "wen" (click)
  tapAt(360, 1200);  // "off" is disabled
  // A press that leaves the button: the move to (610, 1205) and the one to (700, 700) both report
  // 1, and the release out there reports 3 instead of 2.
  director->injectInput(InputEvent::touch(InputEvent::Type::TouchDown, {600, 1200}));
  director->injectInput(InputEvent::touch(InputEvent::Type::TouchMove, {610, 1205}));
  director->injectInput(InputEvent::touch(InputEvent::Type::TouchMove, {700, 700}));  // slid off
  director->injectInput(InputEvent::touch(InputEvent::Type::TouchUp, {700, 700}));
  runFrames(1);
  EXPECT_EQ(owner->reports, (Lines{"X:0", "X:2", "wen:click", "X:0", "X:1", "X:1", "X:3"}));

  // Emptied so that the slider's reports are compared on their own.
  owner->reports.clear();
  tapAt(360, 600);  // the slider's middle: ball down, 30 -> 50 percent, ball up
  // The numbers follow the steps above: 1 for the ball going down, 0 for the changed percentage, 2
  // for the ball coming up.
  EXPECT_EQ(owner->reports, (Lines{"event:1", "event:0", "event:2"}));
  EXPECT_TRUE(logLines.empty());
}

TEST_F(LayoutLoaderTest, WidgetsTakeTheirOwnAttributes) {
  // Attributes are applied during the build, so they can be read without adding the root to a
  // scene or running a frame.
  Node* root = LayoutLoader::getInstance().createNode("owner_buttons.csb");
  auto* x = root->getChildByName<engine::Button>("X");
  ASSERT_NE(x, nullptr);
  EXPECT_EQ(x->getContentSize(), engine::Size(100, 40));
  EXPECT_EQ(x->getTitleText(), "close");
  EXPECT_EQ(x->getTitleColor(), (engine::Color3B{10, 20, 30}));
  EXPECT_FALSE(root->getChildByName<engine::Button>("off")->isEnabled());
  EXPECT_EQ(root->getChildByName<engine::Slider>("Slider_1")->getPercent(), 30);
  auto* text = root->getChildByName<engine::Text>("Text_n");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->getString(), "1");
  EXPECT_EQ(text->getTextColor(), (engine::Color4B{214, 195, 175, 255}));
  auto* bar = root->getChildByName<engine::LoadingBar>("bar");
  EXPECT_FLOAT_EQ(bar->getPercent(), 50);
  EXPECT_EQ(bar->getDirection(), engine::LoadingBar::Direction::Right);
  EXPECT_TRUE(root->getChildByName<engine::CheckBox>("box")->isSelected());
  auto* field = root->getChildByName<engine::TextField>("field");
  EXPECT_EQ(field->getMaxLength(), 8);
  EXPECT_TRUE(field->isPasswordEnabled());
  // Password mode is on, yet the text displayed at this point is readable and not masked.
  EXPECT_EQ(field->getDisplayedText(), "code");
}

TEST_F(LayoutLoaderTest, TimelinePictureKeyFramesChangeTheSprite) {
  Node* root = LayoutLoader::getInstance().createNode("owner_buttons.csb");
  scene->addChild(root);
  Node* door = root->getChildByName("door");
  ASSERT_NE(door, nullptr);
  // The sprite takes its size from its picture, so the size tells which picture is shown: 100 x 40
  // at first, 200 x 20 after the key frame.
  EXPECT_EQ(door->getContentSize(), engine::Size(100, 40));
  engine::ActionTimeline* timeline = LayoutLoader::getInstance().createTimeline("owner_buttons.csb");
  root->runAction(timeline);
  timeline->gotoFrameAndPlay(0, 10, false);
  // The old picture has to hold through the fourth game frame and give way on the fifth; a picture
  // switches at its key frame and is not blended.
  runFrames(4);
  EXPECT_EQ(door->getContentSize(), engine::Size(100, 40));
  runFrames(1);
  EXPECT_EQ(door->getContentSize(), engine::Size(200, 20));
}

TEST_F(LayoutLoaderTest, NodesKeepTheirPropertiesAndAreFoundByName) {
  Node* root = LayoutLoader::getInstance().createNode("owner_panel.csb");
  Node* x = engine::seekWidgetByName(root, "X");
  ASSERT_NE(x, nullptr);
  EXPECT_EQ(x->getTag(), 7);
  EXPECT_EQ(x->getPosition(), engine::Vec2(600, 100));
  EXPECT_EQ(x->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));

  auto* scroll = root->getChildByName<engine::ScrollView>("ScrollView_1");
  ASSERT_NE(scroll, nullptr);
  EXPECT_EQ(scroll->getInnerContainerSize(), engine::Size(700, 1200));
  EXPECT_NE(scroll->getChildByName("Panel_1_9"), nullptr);

  auto* list = root->getChildByName<engine::ListView>("list");
  ASSERT_NE(list, nullptr);
  // Has to stop the test on failure, because getItem(1) below needs a second item.
  ASSERT_EQ(list->getItems().size(), 2u);
  EXPECT_EQ(list->getItem(1)->getName(), "item1");
  // Items are stacked from the top down, so the second one's place is taken off 200: 200 - 50 - 10
  // - 50 leaves 90.
  EXPECT_FLOAT_EQ(list->getItem(1)->getPositionY(), 200 - 50 - 10 - 50);
}

// A layout can place another file as a node. The nested root takes its position from the outer
// file, while the callback names of its widgets are looked up on the outer root, so the tap is
// reported by the TestOwner above it.
TEST_F(LayoutLoaderTest, NestedFileWidgetsAnswerToTheOuterCustomClass) {
  Node* root = LayoutLoader::getInstance().createNode("owner_panel.csb");
  auto* owner = dynamic_cast<TestOwner*>(root);
  scene->addChild(root);
  Node* nested = root->getChildByName("nested");
  ASSERT_NE(nested, nullptr);
  EXPECT_EQ(nested->getPosition(), engine::Vec2(360, 640));
  ASSERT_NE(nested->getChildByName("kuang1"), nullptr);
  runFrames(1);
  tapAt(350, 630);
  EXPECT_EQ(owner->reports, (Lines{"help_close:click"}));
}

// Failure gives a childless node and one log line, not null, so a caller can go on using the
// result.
TEST_F(LayoutLoaderTest, MissingOrUnreadableFilesLogOnceAndGiveAnEmptyNode) {
  for (const char* file : {"no_such_file.csb", "truncated.csb"}) {
    // Cleared in each round, because the count below is for one file alone.
    logLines.clear();
    Node* node = LayoutLoader::getInstance().createNode(file);
    ASSERT_NE(node, nullptr) << file;
    EXPECT_EQ(node->getChildrenCount(), 0u) << file;
    EXPECT_EQ(logLines.size(), 1u) << file;
  }
  // From the top: no text at all, a layout without a node, the wrong outer element, a node without
  // a type, and a position that is not a number. A fault in the root node gives up the whole
  // layout, unlike one in a child.
  struct Case {
    const char* text;
  } texts[] = {{""},
               {"<layout/>"},
               {"<notalayout><node type=\"Node\"/></notalayout>"},
               {"<layout><node/></layout>"},
               {"<layout><node type=\"Node\" position=\"x\"/></layout>"}};
  for (const Case& c : texts) {
    logLines.clear();
    Node* node = LayoutLoader::getInstance().createNodeFromText(c.text, "text");
    ASSERT_NE(node, nullptr) << c.text;
    EXPECT_EQ(node->getChildrenCount(), 0u) << c.text;
    EXPECT_EQ(logLines.size(), 1u) << c.text;
  }
}

// A bad child costs only itself and a log line. The good ones keep their order, and "alsoGood"
// still gets its own opacity and visibility.
TEST_F(LayoutLoaderTest, BadNodesInsideAreLeftOutWithALineEach) {
  Node* root = LayoutLoader::getInstance().createNode("bad_nodes.csb");
  std::vector<std::string> names;
  for (Node* child : root->getChildren()) names.push_back(child->getName());
  EXPECT_EQ(names, (Lines{"good", "alsoGood"}));
  EXPECT_EQ(logLines.size(), 5u);
  Node* alsoGood = root->getChildByName("alsoGood");
  EXPECT_EQ(alsoGood->getOpacity(), 128);
  EXPECT_FALSE(alsoGood->isVisible());
}

// The first file holds "b", and "b" would hold the first file again. The build stops at that
// second visit, so "b" exists without an "a" inside, and one line is logged.
TEST_F(LayoutLoaderTest, FilesThatNestThemselvesStop) {
  Node* root = LayoutLoader::getInstance().createNode("loop_a.csb");
  ASSERT_NE(root, nullptr);
  Node* b = root->getChildByName("b");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->getChildByName("a"), nullptr);
  EXPECT_EQ(logLines.size(), 1u);
}

// A panel's pictures are decoded ahead from this list: it names each picture file a build loads,
// nested files' too, once, and no sheet frame.
TEST_F(LayoutLoaderTest, PicturesListsEachFileABuildLoadsOnce) {
  // The order counts too, since the lists are compared whole. A file that nests itself and a file
  // that does not exist both give an empty list.
  struct Case {
    const char* file;
    Lines pictures;
  } cases[] = {
      {"owner_buttons.csb", {"button.png", "button_pressed.png", "bar.png", "ball.png"}},
      {"pictures_outer.csb", {"bar.png", "button.png", "button_pressed.png", "ball.png"}},
      {"loop_a.csb", {}},
      {"no_such_file.csb", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // Emptied for each file, so a texture found below was not left behind by an earlier case,
    // several of which share pictures.
    engine::TextureCache::getInstance()->removeAllTextures();
    EXPECT_EQ(LayoutLoader::getInstance().pictures(c.file), c.pictures);
    scene->addChild(LayoutLoader::getInstance().createNode(c.file));
    for (const std::string& picture : c.pictures)
      EXPECT_NE(engine::TextureCache::getInstance()->getTextureForKey(picture), nullptr) << picture << " not loaded";
  }
}

// With no reader for "Nobody" the node is made from its type instead: still a Layout, still named
// "p", with one line logged.
TEST_F(LayoutLoaderTest, UnregisteredCustomClassFallsBackToItsType) {
  Node* node = LayoutLoader::getInstance().createNodeFromText(
      "<layout><node type=\"Panel\" name=\"p\" class=\"Nobody\"/></layout>", "text");
  EXPECT_NE(dynamic_cast<engine::Layout*>(node), nullptr);
  EXPECT_EQ(node->getName(), "p");
  EXPECT_EQ(logLines.size(), 1u);
}

TEST_F(LayoutLoaderTest, RegisteredReadersMakeNewNodeTypes) {
  // Leaves its own address in the node's user data, which later proves that this reader made the
  // node.
  struct MarkerReader : engine::NodeReader {
    Node* createNodeWithData(const engine::LayoutNodeData& data) override {
      Node* node = Node::create();
      applyNodeProperties(node, data);
      node->setUserData(this);
      return node;
    }
  };
  // Static because the registered function hands out its address, and the loader lives longer than
  // this test.
  static MarkerReader reader;
  // The node type "Particle" is looked up with "Reader" added to it, so registering under this
  // name takes over that type.
  LayoutLoader::getInstance().registerReader("ParticleReader", [] { return &reader; });
  Node* root = LayoutLoader::getInstance().createNodeFromText(
      "<layout><node type=\"Node\"><node type=\"Particle\" name=\"fx\" file=\"a.plist\"/></node></layout>", "text");
  Node* fx = root->getChildByName("fx");
  ASSERT_NE(fx, nullptr);
  EXPECT_EQ(fx->getUserData(), &reader);
  // Replaced by null again, since setup does not reset this name and later tests share the loader.
  LayoutLoader::getInstance().registerReader("ParticleReader", nullptr);
}

}  // namespace
