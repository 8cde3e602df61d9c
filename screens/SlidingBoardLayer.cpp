/*
 * Shows the sliding-block board through scene nodes and forwards its touches to the subclass.
 * addBoardNode makes one container per piece, and the held-piece methods use those containers
 * unchecked, so it has to run before any of them. The board half of the object owns the positions;
 * the containers only copy them or glide to them.
 */
#include "screens/SlidingBoardLayer.h"

#include "engine/actions/IntervalActions.h"
#include "engine/core/Director.h"
#include "engine/input/EventListener.h"
#include "engine/render/Sprite.h"
#include "screens/PuzzleEffects.h"

bool SlidingBoardLayer::init() {
  if (!Layer::init()) return false;
  scheduleUpdate();
  auto* touches = engine::EventListenerTouchOneByOne::create();
  touches->setSwallowTouches(true);
  touches->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchesBegan(touch, event); };
  touches->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) { onTouchesMoved(touch, event); };
  touches->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { onTouchesEnded(touch, event); };
  engine::Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(touches, this);
  return true;
}

void SlidingBoardLayer::addBoardNode(int z) {
  boardNode = engine::Node::create();
  addChild(boardNode, z);
  for (int piece = 0; piece < kPieces; ++piece) {
    auto* container = engine::Sprite::create();
    container->setAnchorPoint(engine::Vec2(0, 0));
    container->setCascadeColorEnabled(true);
    boardNode->addChild(container, 999);
    pieceNodes[piece] = container;
  }
}

SlidingBoard::Frame SlidingBoardLayer::moveHeldPiece() {
  // Read before step, whose commit may end the selection; afterwards the container could no longer
  // be found from selectedPiece.
  const int held = selectedPiece;
  const Frame frame = step();
  if (held < 0) return frame;
  engine::Node* container = pieceNodes[held];
  if (frame.committed) {
    container->runAction(engine::MoveTo::create(0.1f, {frame.glideTo.x, frame.glideTo.y}));
  } else {
    container->setPosition(piecePositions[held].x, piecePositions[held].y);
  }
  return frame;
}

bool SlidingBoardLayer::pickUpPiece(engine::Touch* touch, uint8_t shade) {
  if (!select(puzzle_effects::boardPoint(touch, boardNode))) return false;
  engine::Node* container = pieceNodes[selectedPiece];
  // Ends a glide still running from an earlier commit, which would otherwise keep moving the
  // container against the finger, and then puts it where the board has it.
  container->stopAllActions();
  container->setPosition(piecePositions[selectedPiece].x, piecePositions[selectedPiece].y);
  container->runAction(engine::TintTo::create(0.1f, shade, shade, shade));
  return true;
}

void SlidingBoardLayer::putDownPiece(int held) {
  pieceNodes[held]->stopAllActions();
  pieceNodes[held]->runAction(engine::TintTo::create(0.1f, 255, 255, 255));
}

void SlidingBoardLayer::jolt(engine::Vec2 toward) {
  // Both actions run on the whole layer at the same time. With toward (1, 0) the layer moves
  // through (5, 0) and back to (0, 0).
  runAction(puzzle_effects::moveThrough({toward * 5, {0, 0}}));
  runAction(puzzle_effects::scaleThrough({{1.003f, 0.04f}, {1.0f, 0.08f}}));
}

void SlidingBoardLayer::solvedShake() {
  runAction(puzzle_effects::moveThrough({{35, 35}, {-20, -20}, {18, 18}, {-15, -15}, {8, 8}, {0, 0}}));
}
