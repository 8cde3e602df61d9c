/*
 * Covers the node tree: child order and lookup, removal during callbacks, transforms, cascading
 * colour and opacity, and what happens to timers and actions when a node leaves the stage. Most
 * behaviour is seen from outside, through counters that callbacks raise while runFrames advances
 * the director. Ownership matters throughout: a parent keeps its children alive, so a test that
 * removes a node and goes on using it in later frames must retain it first. Removal with cleanup
 * ends a node's actions and timers, while removal without it only suspends the actions.
 */
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/Sequence.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Node;
using engine::Vec2;

class NodeTree : public testing_support::EngineTest {};

std::vector<std::string> childNames(Node* parent) {
  std::vector<std::string> names;
  engine::DrawList list;
  // Drawing sorts; read the order back through a visit.
  parent->visit(list, {});
  // The child list itself is put in order by the visit, so reading it without one could still show
  // the order of arrival.
  for (Node* child : parent->getChildren()) names.push_back(child->getName());
  return names;
}

TEST_F(NodeTree, ChildrenOrderByZThenArrival) {
  Node* parent = Node::create();
  parent->addChild(Node::create(), 2, "z2");
  parent->addChild(Node::create(), -1, "neg");
  parent->addChild(Node::create(), 0, "first0");
  parent->addChild(Node::create(), 0, "second0");
  // Sorted by z first; the two children at 0 keep the order in which they were added.
  EXPECT_EQ(childNames(parent), (std::vector<std::string>{"neg", "first0", "second0", "z2"}));
  parent->reorderChild(parent->getChildByName("first0"), 0);  // reordering counts as a new arrival
  EXPECT_EQ(childNames(parent), (std::vector<std::string>{"neg", "second0", "first0", "z2"}));
  EXPECT_EQ(parent->getChildByName("z2")->getLocalZOrder(), 2);
}

TEST_F(NodeTree, LookupsReturnFirstMatch) {
  Node* parent = Node::create();
  Node* a = Node::create();
  Node* b = Node::create();
  parent->addChild(a, 0, 7);
  parent->addChild(b, 0, 7);
  a->setName("same");
  b->setName("same");
  // Both children share the tag and the name, and the one added earlier wins.
  EXPECT_EQ(parent->getChildByTag(7), a);
  EXPECT_EQ(parent->getChildByName("same"), a);
  EXPECT_EQ(parent->getChildByTag(8), nullptr);
}

TEST_F(NodeTree, NodeRemovingItselfAndItsParentFromItsCallbackStaysValid) {
  Node* parent = Node::create();
  Node* child = Node::create();
  scene->addChild(parent);
  parent->addChild(child);
  bool ranAfterRemoval = false;
  // The callback runs from an action owned by the very node it removes, so neither the node nor
  // the running sequence may be destroyed under it. The second step must not run, because the
  // removal's cleanup stops the sequence between its steps.
  child->runAction(engine::Sequence::create(engine::CallFunc::create([&] {
                                              child->removeFromParent();
                                              parent->removeFromParent();
                                              // Both still alive until the frame ends.
                                              child->setPosition(1, 2);
                                              // Set only at the end of the callback, so it also
                                              // shows that the calls on removed nodes were
                                              // reached.
                                              ranAfterRemoval = parent->getChildrenCount() == 0;
                                            }),
                                            engine::CallFunc::create([&] { ADD_FAILURE() << "stopped by cleanup"; })));
  runFrames(3);
  EXPECT_TRUE(ranAfterRemoval);
  EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(NodeTree, RemovalWithCleanupDropsActionsAndTimers) {
  Node* node = Node::create();
  scene->addChild(node);
  int ticks = 0;
  node->schedule([&](float) { ++ticks; }, 0.0f, "tick");
  // A one-second delay is 30 frames; the 40 frames run after the removal would reach its callback
  // if the action had survived.
  node->runAction(engine::Sequence::create(engine::DelayTime::create(1), engine::CallFunc::create([&] { ++ticks; })));
  runFrames(1);
  node->retain();  // keep it to check it is quiet
  node->removeFromParent();
  int before = ticks;
  runFrames(40);
  EXPECT_EQ(ticks, before);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
  node->release();
}

TEST_F(NodeTree, TransformsComposeAnchorScaleAndClockwiseRotation) {
  Node* parent = Node::create();
  parent->setPosition(100, 200);
  parent->setScale(2);
  Node* child = Node::create();
  child->setContentSize({10, 20});
  child->setAnchorPoint({0.5f, 0.5f});
  child->setPosition(5, 5);
  child->setRotation(90);
  parent->addChild(child);
  // The child's centre sits at its position.
  Vec2 centre = child->convertToWorldSpace({5, 10});
  // The anchor of a 10 by 20 node is its point (5, 10), which lands on its position (5, 5) in the
  // parent. Doubling that and adding the parent's position gives (110, 210).
  EXPECT_NEAR(centre.x, 110, 1e-3);
  EXPECT_NEAR(centre.y, 210, 1e-3);
  // Clockwise: the child's +x axis points down in the parent.
  Vec2 right = child->convertToWorldSpaceAR({1, 0});
  // Measured from the anchor, (1, 0) turns clockwise into (0, -1), and the parent's scale makes it
  // (0, -2): from (110, 210) to (110, 208).
  EXPECT_NEAR(right.x, 110, 1e-3);
  EXPECT_NEAR(right.y, 208, 1e-3);
  // The inverse path has to undo rotation, scale and both positions to return to the local centre.
  Vec2 back = child->convertToNodeSpace(centre);
  EXPECT_NEAR(back.x, 5, 1e-3);
  EXPECT_NEAR(back.y, 10, 1e-3);
}

// The transform is kept between frames; each geometry setter must make it again. A node that
// read its transform before the change must agree with one that never read it.
TEST_F(NodeTree, KeptTransformFollowsEveryGeometryChange) {
  const std::vector<std::pair<const char*, std::function<void(Node*)>>> changes = {
      {"position", [](Node* n) { n->setPosition(7, -3); }},  {"position x", [](Node* n) { n->setPositionX(9); }},
      {"position y", [](Node* n) { n->setPositionY(-4); }},  {"anchor", [](Node* n) { n->setAnchorPoint({0.25f, 1}); }},
      {"size", [](Node* n) { n->setContentSize({30, 8}); }}, {"scale", [](Node* n) { n->setScale(3); }},
      {"scale x y", [](Node* n) { n->setScale(2, 0.5f); }},  {"scale x", [](Node* n) { n->setScaleX(-1); }},
      {"scale y", [](Node* n) { n->setScaleY(4); }},         {"rotation", [](Node* n) { n->setRotation(30); }},
  };
  // Size and anchor are both non-zero so that each change shows up in the matrix. Resizing to 30
  // by 8 moves the anchor offset from (5, 10) to (15, 4); with an anchor of zero, a new size would
  // move nothing.
  auto prepared = [] {
    Node* node = Node::create();
    node->setContentSize({10, 20});
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition(1, 2);
    return node;
  };
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    Node* read = prepared();
    // This read is what makes the node keep a transform; without it, a setter that forgot to renew
    // it would go unnoticed.
    const engine::AffineTransform before = read->getNodeToParentTransform();
    change(read);
    Node* fresh = prepared();
    change(fresh);
    const engine::AffineTransform kept = read->getNodeToParentTransform(), made = fresh->getNodeToParentTransform();
    // Guards the test itself: a change that left the matrix as it was would make the comparisons
    // below pass for no reason.
    EXPECT_FALSE(kept.a == before.a && kept.b == before.b && kept.c == before.c && kept.d == before.d &&
                 kept.tx == before.tx && kept.ty == before.ty);
    // Exact equality is fair here, as both nodes hold the same inputs and go through the same
    // arithmetic.
    EXPECT_EQ(kept.a, made.a);
    EXPECT_EQ(kept.b, made.b);
    EXPECT_EQ(kept.c, made.c);
    EXPECT_EQ(kept.d, made.d);
    EXPECT_EQ(kept.tx, made.tx);
    EXPECT_EQ(kept.ty, made.ty);
  }
}

TEST_F(NodeTree, OpacityAndColourCascadeOnlyWhenEnabled) {
  Node* parent = Node::create();
  Node* child = Node::create();
  parent->addChild(child);
  parent->setOpacity(128);
  parent->setColor({255, 0, 128});
  child->setOpacity(128);
  // Without cascading, the child shows just its own opacity, whatever the parent has.
  EXPECT_EQ(child->getDisplayedOpacity(), 128);
  parent->setCascadeOpacityEnabled(true);
  parent->setCascadeColorEnabled(true);
  // The two opacities multiply as fractions of 255: 128 * 128 / 255 is 64.25, kept as 64. The
  // child's own colour is never set, so the parent's comes through unchanged.
  EXPECT_EQ(child->getDisplayedOpacity(), 64);
  EXPECT_EQ(child->getDisplayedColor(), (engine::Color3B{255, 0, 128}));
}

TEST_F(NodeTree, PushedSceneUnderneathPausesAndResumes) {
  Node* node = Node::create();
  scene->addChild(node);
  int ticks = 0;
  node->schedule([&](float) { ++ticks; }, 0.0f, "tick");
  director->pushScene(engine::Scene::create());
  // These frames let the push take effect before the count is taken, so a tick in the frame of the
  // change does no harm.
  runFrames(2);
  int during = ticks;
  runFrames(5);
  EXPECT_EQ(ticks, during);
  director->popScene();
  runFrames(3);
  EXPECT_GT(ticks, during);
  EXPECT_EQ(director->getRunningScene(), scene);
}

// A node taken out of the scene without cleanup keeps its actions, still until it comes back;
// whether the action was run before the node first entered or while it stood in the scene.
TEST_F(NodeTree, ActionsWaitOffStageAndGoOnWhenTheNodeComesBack) {
  for (bool runBeforeEntering : {true, false}) {
    SCOPED_TRACE(runBeforeEntering ? "run before entering" : "run in the scene");
    Node* node = Node::create();
    int steps = 0;
    auto* counting = engine::RepeatForever::create(engine::CallFunc::create([&] { ++steps; }));
    if (runBeforeEntering) node->runAction(counting);
    scene->addChild(node);
    if (!runBeforeEntering) node->runAction(counting);
    runFrames(3);
    EXPECT_GT(steps, 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    // The scene's hold on the node ends with the removal, so this one carries it until it is added
    // again.
    node->retain();
    node->removeFromParentAndCleanup(false);
    const int offStage = steps;
    runFrames(3);
    EXPECT_EQ(steps, offStage);
    scene->addChild(node);
    node->release();
    runFrames(2);
    EXPECT_GT(steps, offStage);
    // This removal cleans up, which ends the endless action. It counts into a variable local to
    // this pass of the loop, so it must not run on into the next pass.
    node->removeFromParent();
  }
}

}  // namespace
