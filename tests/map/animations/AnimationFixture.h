/*
 * Builds the small map scene that the animation tests run on. SetUp hangs the host layer on the
 * running scene, puts a root with the map node and the lead under it, and places the target on one
 * of the map's tiles. Tests look entries up against these nodes, step time with runSeconds and
 * compare the tree through countNodes or the named tiles.
 */
#pragma once

#include <map>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "map/animations/ObjectActionHost.h"
#include "tests/support/EngineTest.h"

// A map scene layer as the animations see it: the layer, its root node with the map node, the
// lead with its torch flame, a few tile sprites and one target on tile (20, 14).
class AnimationHost : public engine::Layer, public ObjectActionHost {
 public:
  static AnimationHost* create() { return engine::createAutoreleased<AnimationHost>(); }

  engine::Node* specialLayer() override { return this; }
  bool specialIpadLayout() const override { return ipad; }
  // Keeps just the latest state for each index, so a later call replaces an earlier one.
  void setDecorationState(int index, const std::string& state) override { states[index] = state; }

  bool ipad = false;
  std::map<int, std::string> states;
};

class AnimationTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    host = AnimationHost::create();
    scene->addChild(host);
    root = engine::Node::create();
    host->addChild(root);
    mapNode = engine::Node::create();
    // Shifts the map so that tile (20, 14), at (1320, 924) in map pixels, lands on (360, 640),
    // where the lead stands.
    mapNode->setPosition({360 - 66 * 20, 640 - 66 * 14});
    root->addChild(mapNode, 0, "map_node");
    // Each tile's name carries its pixel position, and the tests find it by that name: (98, 20)
    // becomes "d_sprite_6468_1320".
    for (auto [x, y] : {std::pair{20, 14}, {20, 23}, {98, 20}, {38, 95}, {45, 94}}) {
      engine::Sprite* tile = engine::Sprite::create();
      tile->setPosition({66.0f * x, 66.0f * y});
      mapNode->addChild(tile, 1, "d_sprite_" + std::to_string(66 * x) + "_" + std::to_string(66 * y));
    }
    lead = engine::Node::create();
    lead->setPosition({360, 640});
    lead->setScale(1.5f);
    root->addChild(lead, 9, "lead");
    flame = engine::ParticleSystem::createWithTotalParticles(1);
    flame->setPosition({-7, 16});
    lead->addChild(flame, 10, 10);
    target = engine::Sprite::create();
    target->setContentSize({66, 66});
    target->setTag(3);
    target->addChild(engine::Node::create(), 0, "ProjectNode_2");
    engine::Node* glow = engine::Node::create();
    glow->setContentSize({66, 66});
    target->addChild(glow, 0, "huid11_31");
    mapNode->getChildByName("d_sprite_1320_924")->addChild(target, 2);
    runFrames(1);
  }

  // Counts the node itself as well, so a leaf gives 1.
  static size_t countNodes(const engine::Node* node) {
    size_t count = 1;
    for (const engine::Node* child : node->getChildren()) count += countNodes(child);
    return count;
  }

  // Takes 30 frames as a second and adds one after rounding down: 0.5 s runs 16 frames.
  void runSeconds(float seconds) { runFrames(static_cast<int>(seconds * 30) + 1); }

  // These pointers only borrow: the tree holds the nodes, so don't use one after its node has been
  // removed.
  AnimationHost* host = nullptr;
  engine::Node* root = nullptr;
  engine::Node* mapNode = nullptr;
  engine::Node* lead = nullptr;
  engine::ParticleSystem* flame = nullptr;
  engine::Sprite* target = nullptr;
};
