/*
 * Shows the film and leaves for the loading scene. init builds the layout and the skip button and
 * sets two timers: startCG sets film and music going after 0.1 s, and loading ends them at 98 s.
 * The timer and the button both leave through menuSkillCallback.
 */
#include "app/CG.h"

#include "common/SceneRouter.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Director.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/Sprite.h"
#include "engine/store/Store.h"
#include "engine/ui/Menu.h"

using namespace engine;

namespace {

constexpr const char* kCutScene = "res/kaichangdonghua/kaichangdonghua.csb";

}  // namespace

Scene* CG::createScene() {
  return Scene::createWith(CG::create());
}

CG* CG::create() {
  return createAutoreleased<CG>();
}

bool CG::init() {
  if (!Layer::init()) return false;
  setName("CG");
  layout = LayoutLoader::getInstance().createNode(kCutScene);
  layout->setPosition(337, 525);
  addChild(layout, 0, "kaichangdonghua");
  scheduleOnce(scheduleSelector(&CG::startCG), 0.1f);
  scheduleOnce(scheduleSelector(&CG::loading), 98);
  Sprite* skipHint = Sprite::create("du_img/tiaoguo.png");
  skipHint->setPosition(45, 1235);
  addChild(skipHint, 10000);
  MenuItem* skip = MenuItemImage::create("an2.png", "an2.png", this, menuSelector(&CG::menuSkillCallback));
  skip->setPosition(0, 1280);
  skip->setName("skip");
  Menu* menu = Menu::create(skip);
  menu->setPosition(0, 0);
  addChild(menu, -1, "menu");
  return true;
}

void CG::startCG(float) {
  ActionTimeline* timeline = LayoutLoader::getInstance().createTimeline(kCutScene);
  layout->runAction(timeline);
  // The timeline loops over frames 0 to 4000, so it does not end the scene itself; the 98 s timer
  // does.
  timeline->gotoFrameAndPlay(0, 4000, true);
  engine::AudioEngine& audio = engine::AudioEngine::instance();
  audio.stopMusic();
  audio.playMusic(kMusic, false);
}

void CG::loading(float) {
  menuSkillCallback(nullptr);
}

void CG::menuSkillCallback(Ref*) {
  // LoadingScene::init opens the cut-scene again unless it finds 1 here, so this is stored before
  // the scene changes.
  Store::named().setInt("CG_ok", 1);
  SceneRouter::replaceScene(SceneRouter::Destination::Loading);
}
