#pragma once

#include <array>
#include <cstdint>

#include "screens/MiniGameLayer.h"
#include "screens/SlidingBoard.h"

namespace engine {
class Event;
class Touch;
}  // namespace engine

// What both sliding-block layers share: the board and its piece containers, the touch listener
// that swallows every touch, and the per-frame follow that moves the held piece's container.
class SlidingBoardLayer : public MiniGameLayer, public SlidingBoard {
 public:
  bool init() override;

  virtual bool onTouchesBegan(engine::Touch* touch, engine::Event* event) = 0;
  virtual void onTouchesMoved(engine::Touch* touch, engine::Event* event) = 0;
  virtual void onTouchesEnded(engine::Touch* touch, engine::Event* event) = 0;

  engine::Node* boardNode = nullptr;
  std::array<engine::Node*, kPieces> pieceNodes{};

 protected:
  // The board node and its 50 empty containers, anchored bottom-left and passing their colour on.
  void addBoardNode(int z);
  // One frame of the board: the held piece's container follows it, a committed piece glides to
  // its rest. The frame tells whether a commit happened.
  Frame moveHeldPiece();
  // Selects the piece under the touch and shades its container; false when there is none.
  bool pickUpPiece(engine::Touch* touch, uint8_t shade);
  // The held piece's container back to its own colour.
  void putDownPiece(int held);
  // The board's nudge when a thrown piece struck another: a step toward `toward` and back.
  void jolt(engine::Vec2 toward);
  // The solved board's shake, the same in both puzzles.
  void solvedShake();
};
