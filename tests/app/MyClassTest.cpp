/*
 * Feeds touches into a loaded button layout and checks what its root hands on to an owner. The
 * fixture puts an owner and the layout root into one scene and joins them by a callback; the tests
 * then inject input, run a frame and compare the collected strings or the root's own fields. Other
 * cases call the root's event lookup directly, detach the owner, or let the callback take the root
 * out of the scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/MyClass.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/WidgetFinder.h"
#include "tests/app/AppTest.h"
#include "tests/support/TestPaths.h"

namespace {

using app_testing::AppTest;
using Down = engine::InputEvent;

// An owner as every layout screen is: it notes each report.
class Owner : public engine::Node {
 public:
  static Owner* create() { return engine::createAutoreleased<Owner>(); }
  // The argument is the layout root and not the pressed button, so name and phase come from the
  // root's fields: a touch down on button A is noted as "A:1".
  void onButton(engine::Node* node) {
    auto* root = static_cast<MyClass*>(node);
    reports.push_back(root->callbackName + ":" + std::to_string(root->eventCode));
  }
  std::vector<std::string> reports;
};

class MyClassTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    // Comes before createNode so that the loader knows the reader when it meets the root; the cast
    // below demands a MyClass.
    engine::LayoutLoader::getInstance().registerReader("MyClassReader", [] { return MyClassReader::getInstance(); });
    owner = Owner::create();
    scene->addChild(owner);
    root = dynamic_cast<MyClass*>(
        engine::LayoutLoader::getInstance().createNode(std::string(GRAVELIGHT_FIXTURES) + "/app/buttons.csb"));
    ASSERT_NE(root, nullptr);
    scene->addChild(root);
    root->setCallBackFunc(owner, engine::callfuncNSelector(&Owner::onButton));
    runFrames(1);
  }

  void touch(Down::Type type, engine::Vec2 point) {
    director->injectInput(Down::touch(type, point));
    runFrames(1);
  }

  Owner* owner = nullptr;
  MyClass* root = nullptr;
};

TEST_F(MyClassTest, AFreshNodeHoldsNothing) {
  MyClass* fresh = MyClass::create();
  EXPECT_EQ(fresh->eventCode, 0);
  EXPECT_EQ(fresh->callbackName, "");
  EXPECT_EQ(fresh->owner, nullptr);
  EXPECT_EQ(MyClassReader::getInstance(), MyClassReader::getInstance());
}

TEST_F(MyClassTest, ATouchButtonReportsEveryPhase) {
  touch(Down::Type::TouchDown, {100, 100});
  touch(Down::Type::TouchMove, {105, 100});
  touch(Down::Type::TouchUp, {105, 100});
  EXPECT_EQ(owner->reports, (std::vector<std::string>{"A:1", "A:6", "A:8"}));
  owner->reports.clear();
  touch(Down::Type::TouchDown, {100, 100});
  // The finger leaves the button before it is lifted, so the touch ends with 9 where a release on
  // the button gave 8.
  touch(Down::Type::TouchMove, {300, 700});
  touch(Down::Type::TouchUp, {300, 700});
  EXPECT_EQ(owner->reports.back(), "A:9");
}

TEST_F(MyClassTest, AClickReportsOnceAndKeepsTheLastPhase) {
  tap({400, 100});
  EXPECT_EQ(owner->reports, (std::vector<std::string>{"B:0"}));
  EXPECT_EQ(countLines("onClick"), 1);
  // The tap on A leaves 8 in eventCode. A click sets no phase of its own, so B now reports 8 where
  // it first reported the initial 0.
  tap({100, 100});
  tap({400, 100});
  EXPECT_EQ(owner->reports.back(), "B:8");
}

TEST_F(MyClassTest, OnlyTheOnEventNameGetsAnEventHandlerAndItOnlyLogs) {
  EXPECT_TRUE(root->onLocateEventCallback("onEvent"));
  EXPECT_FALSE(root->onLocateEventCallback("other"));
  root->onLocateEventCallback("onEvent")(root, 3);
  EXPECT_EQ(countLines("onEvent"), 1);
  EXPECT_TRUE(owner->reports.empty());
}

TEST_F(MyClassTest, WithoutAnOwnerReportsAreOnlyRecorded) {
  root->setCallBackFunc(nullptr, nullptr);
  tap({400, 100});
  EXPECT_EQ(root->callbackName, "B");
  EXPECT_TRUE(owner->reports.empty());
}

TEST_F(MyClassTest, AnOwnerMayCloseTheScreenFromItsCallback) {
  struct Closer : engine::Node {
    void close(engine::Node* node) { node->removeFromParent(); }
  };
  auto* closer = engine::createAutoreleased<Closer>();
  scene->addChild(closer);
  root->setCallBackFunc(closer, engine::callfuncNSelector(&Closer::close));
  // The callback takes the root out of its parent, so this reference keeps the node alive for the
  // checks below.
  engine::RefPtr<MyClass> keep(root);
  tap({400, 100});
  runFrames(2);
  EXPECT_EQ(root->getParent(), nullptr);
  EXPECT_EQ(root->callbackName, "B");
}

}  // namespace
