#pragma once

#include <array>

#include "screens/SlidingBoardLayer.h"

namespace engine {
class Label;
class MenuItem;
class Sprite;
}  // namespace engine

// The sliding-block picture puzzle: drag the pieces until the board matches its target; a watched
// rewarded advert counts as solved. Mode 0 reads "hrd/h<level>.xml" and must match exactly; modes 1
// ("hrd/p") and 2 ("hrd/s", axes locked) match the target pattern anywhere.
class hrd : public SlidingBoardLayer {
 public:
  static hrd* create();
  void update(float dt) override;

  void inithrd(int level, int mode);

  bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;
  void onTouchesMoved(engine::Touch* touch, engine::Event* event) override;
  void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;

  void menureplayCallback(engine::Ref* sender);
  void closeCallback(engine::Ref* sender);
  void looklook(engine::Ref* sender);
  void showPuzzleAD(engine::Ref* sender);
  void AutoLoadAD(float dt);
  void PuzzleADCallBack(float dt);
  void outsj();
  void Callsound(int n);

  // The advert's outcome as the Java side reports it, on any thread: handed to the main thread.
  static void onPuzzleAdCallback(int code);

  int level = 0;
  int mode = 0;
  bool replayLock = false;
  std::array<engine::Node*, kPieces> pieceInnerNodes{};
  engine::Sprite* ringSprite = nullptr;
  engine::Label* currentText = nullptr;
  engine::Label* targetText = nullptr;
  engine::MenuItem* adButton = nullptr;
  static int AD_SHOW_RETCODE;

 private:
  void addMenu();
  void addBackground();
  void loadPictureFrames();
  void addPieces();
  void addCellPictures(int piece, int index, Cell cell);
  void solved(float wait, bool withSound);
  void parkAdButton();
};
