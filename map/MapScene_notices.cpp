#include "common/SceneRouter.h"
#include "common/WeiXinShare.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/Label.h"
#include "map/MapSave.h"
#include "map/MapScene.h"

namespace {

constexpr int kToastZ = 1000100;
constexpr const char* kBrushFont = "fonts/hwkt.ttf";
constexpr const char* kPlainFont = "fonts/arial.ttf";

}  // namespace

std::string MapScene::text(const std::string& key) const {
  return stringDict.at(key).asString();
}

void MapScene::pauseSceneTouch() {
  isTouchPaused = true;
}

void MapScene::showToast(const std::string& words, bool force, float delay) {
  if (!force && isTouchPaused) return;
  pauseSceneTouch();
  auto* label = engine::Label::createWithTTF(words, kBrushFont, 26);
  label->setOpacity(0);
  label->setAnchorPoint(engine::Vec2(0.5f, 1));
  label->setPosition(360, 540);
  rootNode->addChild(label, kToastZ);
  label->runAction(engine::Sequence::create(
      engine::DelayTime::create(delay), engine::FadeTo::create(0.5f, 200), engine::DelayTime::create(1.5f),
      engine::FadeTo::create(0.5f, 0), engine::CallFuncN::create([this](engine::Node* node) { removeToast3(node); })));
}

void MapScene::removeToast3(engine::Node* node) {
  resumeSceneTouch();
  node->removeFromParent();
}

void MapScene::TqHz(int number, engine::Vec2 position) {
  auto* label = engine::Label::createWithTTF(engine::format("%d", number), kPlainFont, 26);
  label->setPosition(position);
  rootNode->addChild(label, kToastZ);
  label->runAction(engine::Sequence::create(
      engine::Spawn::create(engine::MoveBy::create(0.8f, engine::Vec2(0, 30)), engine::FadeTo::create(0.8f, 0)),
      engine::RemoveSelf::create()));
}

void MapScene::runHungerLabelAction() {
  if (hungerLabel) hungerLabel->runAction(engine::Blink::create(2, 4));
}

void MapScene::torchBurnoutCallBack(int burnt) {
  if (burnt != 1) return;
  state.isTorchBurnout = true;
  stand(0);
  // A moment of darkness while the next torch is lit.
  replaceLightingByNum(kNoLight);
  runAction(engine::Sequence::create(engine::DelayTime::create(1), engine::CallFunc::create([this] {
                                       replaceLightingByNum(kTorchLight);
                                       state.isTorchBurnout = false;
                                     })));
}

void MapScene::torchBurnoutCallBack2() {
  pauseSceneTouch();
  replaceLightingByNum(kNoLight);
  runAction(
      engine::Sequence::create(engine::DelayTime::create(1), engine::CallFunc::create([this] { resumeSceneTouch(); })));
}

void MapScene::ChengJiuMsgbox(float delay) {
  scheduleOnce(
      [this](float) {
        float y = 900;
        for (int slot = 0; slot < ChengJiu::kNoticeSlots; ++slot) {
          std::string& notice = chengJiu->noticeTexts[slot];
          if (notice.empty()) continue;
          auto* banner = engine::Sprite::create("du_img/msgbox.png");
          banner->setPosition(360, 1400);
          auto* words = engine::Label::createWithTTF(notice, kPlainFont, 22);
          words->setPosition(banner->getContentSize().width / 2, banner->getContentSize().height / 2);
          banner->addChild(words);
          rootNode->addChild(banner, kToastZ);
          banner->runAction(engine::Sequence::create(engine::MoveTo::create(0.3f, engine::Vec2(360, y)),
                                                     engine::DelayTime::create(2), engine::FadeTo::create(0.3f, 0),
                                                     engine::RemoveSelf::create()));
          notice.clear();
          y -= 90;
        }
      },
      delay, "ChengJiuMsgbox");
}

void MapScene::ShowUserGuide(int step) {
  // No encounter cuts a guide step short.
  state.skipNextBattle = true;
  // The tutorial layout comes with the map's panels.
  engine::log(engine::LogLevel::Info, "map: tutorial %d of %s", step, guideCsbName.c_str());
}

void MapScene::teammateSpeak(const MyEvent& speech) {
  // Teammates speak through the dialogue panel, which comes with the interpreter.
  if (!speech.speak.items.empty()) {
    engine::log(engine::LogLevel::Info, "map: a teammate says %s", text(speech.speak.items[0].text).c_str());
  }
}

void MapScene::ChenMiTimer(float) {
  if (MapSave::isAdult()) {
    unschedule("ChenMiTimer");
    return;
  }
  if (WeiXinShare::GetRemainingTimeInMinutes() < 1) {
    unschedule("ChenMiTimer");
    changeScene(SceneRouter::Destination::Title);
  }
}

void MapScene::onKeyReleased(engine::KeyCode key, engine::Event*) {
  if (key != engine::KeyCode::Back) return;
  // The exit dialog comes with the map's panels.
  engine::log(engine::LogLevel::Info, "map: back key");
}

void MapScene::openShop(engine::Ref*) {
  engine::log(engine::LogLevel::Info, "map: the shop opens with the map's panels");
}

void MapScene::openHonor(engine::Ref*) {
  engine::log(engine::LogLevel::Info, "map: the achievements open with the map's panels");
}

void MapScene::soundButtonCallback(engine::Ref*) {
  engine::log(engine::LogLevel::Info, "map: the options open with the map's panels");
}

void MapScene::showPeopleInfo(engine::Ref* sender) {
  const auto* slot = dynamic_cast<const engine::Node*>(sender);
  engine::log(engine::LogLevel::Info, "map: party slot %d opens with the map's panels", slot ? slot->getTag() : -1);
}
