#include "platform/desktop/GameStart.h"

#include "engine/core/Director.h"
#include "platform/desktop/DemoScene.h"

namespace host {

void startGame() {
  engine::Director* director = engine::Director::getInstance();
  director->setClearColor({26, 19, 17, 255});
  director->getView().setDesignResolutionSize(720, 1280, engine::View::Policy::ShowAll);
  director->setDisplayStats(false);
  director->setAnimationInterval(1.0 / 30.0);
  // TODO(search paths): "rootres", "res", "rmbshop", "SQtxt", "fonts" once the file layer lands.
  director->runWithScene(DemoScene::createScene());
}

}  // namespace host
