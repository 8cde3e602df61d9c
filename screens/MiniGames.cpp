/*
 * Runs the side games as placeholders: each opening call logs its arguments and leaves its result
 * to a one-shot callback, which writes the game's flag and then calls the owner's selector.
 */
#include "screens/MiniGames.h"

#include "engine/base/Log.h"
#include "engine/base/Ref.h"

bool hrd::nextResult = true;
bool hrdM::nextResult = true;
bool pai::nextResult = true;

void MiniGameLayer::setCallBackFunc(engine::Ref* owner, engine::SelCallFuncN callback) {
  owner_ = owner;
  callback_ = callback;
}

// The result is taken when the game is opened, so a later change of nextResult does not affect it.
// The delay of 0 puts the close off until after the opening call, leaving the opener time to set
// its callback.
void MiniGameLayer::closeWithResult(bool* flag, bool result) {
  scheduleOnce(
      [this, flag, result](float) {
        *flag = result;
        // Comes after the flag is written, because the owner reads it from inside this call.
        report();
      },
      0, "mini_game_close");
}

void MiniGameLayer::report() {
  if (!owner_ || !callback_) return;
  // The owner removes the game from its callback; keep it until the report is done.
  engine::RefPtr<MiniGameLayer> keep(this);
  (owner_->*callback_)(this);
}

hrd* hrd::create() {
  return engine::createAutoreleased<hrd>();
}

void hrd::inithrd(int level, int mode) {
  engine::log(engine::LogLevel::Info, "hrd: board %d in mode %d", level, mode);
  closeWithResult(&isOver, nextResult);
}

hrdM* hrdM::create() {
  return engine::createAutoreleased<hrdM>();
}

void hrdM::inithrd(int level, int mode) {
  engine::log(engine::LogLevel::Info, "hrdM: board %d in mode %d", level, mode);
  closeWithResult(&isOver, nextResult);
}

pai* pai::create() {
  return engine::createAutoreleased<pai>();
}

void pai::initpai(float speed) {
  engine::log(engine::LogLevel::Info, "pai: a round at speed %g", speed);
  closeWithResult(&isWin, nextResult);
}
