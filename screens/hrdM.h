#pragma once

#include <array>

#include "screens/SlidingBoardLayer.h"

namespace engine {
class Label;
class ProgressTimer;
class Sprite;
}  // namespace engine

// The box-and-lock puzzle: slide the blocks (0 to 9 across, 10 to 39 up and down, 40 to 49 fixed)
// until the key pattern of "hrd/s<level>.xml" stands, then slide the bolt open. Mode 2 is the
// map's untimed skin; any other mode runs down the frame budget `overTime` that the owner sets and
// loses when it reaches 500.
class hrdM : public SlidingBoardLayer {
 public:
  static constexpr int kFullBudget = 3600;
  static constexpr int kBudgetEnd = 500;

  static hrdM* create();
  void update(float dt) override;

  void inithrd(int level, int mode);

  bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;
  void onTouchesMoved(engine::Touch* touch, engine::Event* event) override;
  void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;

  void menureplayCallback(engine::Ref* sender);
  void closeCallback(engine::Ref* sender);
  void overplay(int result);
  void outsj();
  void Callsound(int n);

  int level = 0;
  int mode = 0;
  int overTime = 0;
  bool isEnded = false;
  bool replayLock = false;
  bool boltDragging = false;
  std::array<engine::Node*, kPieces> pieceInnerNodes{};
  std::array<engine::Node*, kPieces> pieceShadowNodes{};
  engine::Sprite* keyBlock = nullptr;
  engine::Sprite* lockBolt = nullptr;
  engine::Sprite* lockSwitch = nullptr;
  engine::ProgressTimer* timeBar = nullptr;
  engine::Sprite* timeBarHead = nullptr;
  engine::Label* currentText = nullptr;

 private:
  bool timed() const { return mode != 2; }
  void addTimeBar();
  void addPieces();
  void addPiecePictures(int piece);
  void runDownBudget();
  void moveSwitch();
  void moveBolt(engine::Vec2 touch);
  void shakeSwitch();
  void boardSolved();
  void win();
};
