#pragma once

#include "engine/base/Selectors.h"
#include "engine/core/Scene.h"

// The side games a map event opens: the sliding-block puzzle, its timed box-and-lock variant and
// the card-guessing game. Until their boards and rounds are drawn each closes on the next frame
// with the result `nextResult` says (a solved board, a won round by default) and calls its owner.
class MiniGameLayer : public engine::Layer {
 public:
  void setCallBackFunc(engine::Ref* owner, engine::SelCallFuncN callback);

 protected:
  void closeWithResult(bool* flag, bool result);

 private:
  void report();

  engine::Ref* owner_ = nullptr;
  engine::SelCallFuncN callback_ = nullptr;
};

class hrd : public MiniGameLayer {
 public:
  static hrd* create();
  void inithrd(int level, int mode);
  bool isOver = false;
  static bool nextResult;
};

class hrdM : public MiniGameLayer {
 public:
  static hrdM* create();
  void inithrd(int level, int mode);
  bool isOver = false;
  int overTime = 0;  // frames left; the opener sets it after inithrd
  static bool nextResult;
};

class pai : public MiniGameLayer {
 public:
  static pai* create();
  void initpai(float speed);
  bool isWin = false;
  static bool nextResult;
};
