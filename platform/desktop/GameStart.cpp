#include "platform/desktop/GameStart.h"

#include "app/AppDelegate.h"

namespace host {

void startGame() {
  // As on a phone: the native entry makes the application object, which then sets up the
  // screen and the search paths and runs the title.
  nativeInit(nullptr, nullptr);
  AppDelegate::getInstance()->applicationDidFinishLaunching();
}

}  // namespace host
