#pragma once

#include "engine/store/Store.h"
#include "home/HelloWorld.h"
#include "tests/support/ScreenFixtureTest.h"

namespace testing_support {

class HomeSceneFixture : public ScreenFixtureTest {
 protected:
  // Builds the home as the loading scene does and lets its cover fade and its menu come in.
  HelloWorld* openHome() {
    engine::Scene* built = HelloWorld::createScene();
    director->replaceScene(built);
    runFrames(80);
    return dynamic_cast<HelloWorld*>(built->getChildren()[0]);
  }
  static engine::Store& defaults() { return engine::Store::select(); }
};

}  // namespace testing_support
