#include "platform/desktop/GameStart.h"

#include "engine/core/Director.h"
#include "engine/io/SearchPaths.h"
#include "platform/desktop/DemoScene.h"

namespace host {

void startGame() {
  engine::Director* director = engine::Director::getInstance();
  director->setClearColor({26, 19, 17, 255});
  director->getView().setDesignResolutionSize(720, 1280, engine::View::Policy::ShowAll);
  director->setDisplayStats(false);
  director->setAnimationInterval(1.0 / 30.0);
  for (const char* folder : {"rootres", "res", "rmbshop", "SQtxt", "fonts"})
    engine::SearchPaths::instance().addSearchPath(folder);
  director->runWithScene(DemoScene::createScene());
}

}  // namespace host
