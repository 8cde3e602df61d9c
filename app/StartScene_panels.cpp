/*
 * Shows the start scene's rising messages, fading eye pictures and one panel read from a layout
 * file, and answers some of its menu items. Messages share lastMessage, so a new one replaces the
 * one before. menuOpenbaohuCallback and CallBack_baohu share baohuPanel: the first stores the open
 * panel and hooks up its callback, the second unhooks and removes it.
 */
#include <algorithm>

#include "app/StartScene.h"
#include "app/StartSceneElements.h"
#include "common/MyClass.h"
#include "common/UploadUserdata.h"
#include "common/WeiXinShare.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/io/PropertyList.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/store/Store.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetFinder.h"

using namespace engine;

namespace {

// The floating messages' plate: the banner picture the home's messages slide in on.
constexpr const char* kMessagePlate = "du_img/msgbox.png";
constexpr Size kPlatePadding{48, 28};
// Caps the plate's width but not its height: words 700 wide would need 700 + 48 = 748 and get 716.
constexpr float kPlateMostWidth = 716;

}  // namespace

// The label is not removed when it has faded out; it stays as a transparent child until the next
// call takes it down through lastMessage.
void StartScene::ERR_Text(const std::string& text, const Vec2& position, float delay) {
  if (lastMessage) lastMessage->removeFromParent();
  TTFConfig config;
  config.fontFilePath = UploadUserdata::getInstance()->getFontname();
  config.fontSize = 32;
  config.outlineSize = 2;
  lastMessage = Label::createWithTTF(config, text, TextHAlignment::Center, 720);
  lastMessage->enableOutline({0, 0, 0, 255}, 2);
  lastMessage->setTextColor({255, 255, 255, 255});
  lastMessage->setOpacity(0);
  lastMessage->setPosition(position);
  // The message reads on a plate of its own rather than straight over the door's artwork; the
  // plate rises and fades with it.
  if (Sprite* plate = Sprite::create(kMessagePlate)) {
    const Size words = lastMessage->getContentSize();
    const Size picture = plate->getContentSize();
    plate->setScale(std::min(words.width + kPlatePadding.width, kPlateMostWidth) / picture.width,
                    (words.height + kPlatePadding.height) / picture.height);
    plate->setPosition(words.width / 2, words.height / 2);
    lastMessage->addChild(plate, -1);
    // Passes the label's opacity on to the plate; without it the plate would stay opaque while the
    // words fade.
    lastMessage->setCascadeOpacityEnabled(true);
  }
  addChild(lastMessage, 99910000, "err_text");
  // Long messages stay a little longer so that they can be read.
  float extra = text.size() > 30 ? static_cast<float>(text.size()) * 0.02f : 0;
  // The size is in bytes, so 50 bytes add 1 s and the label climbs 80 units in 2.5 s. Both actions
  // wait the same delay and run side by side; the fade-out ends 0.1 s after the climb.
  lastMessage->runAction(Sequence::create(DelayTime::create(delay), MoveBy::create(1.5f + extra, {0, 80})));
  lastMessage->runAction(
      Sequence::create(DelayTime::create(delay), FadeIn::create(0.1f), FadeOut::create(1.5f + extra)));
}

void StartScene::Yanjing(float) {
  float offsets[6];
  for (int i = 0; i < 3; ++i) {
    const StartEye& eye = kStartEyes[i];
    offsets[2 * i] = getARandomNumber(eye.xLow, eye.xHigh);
    offsets[2 * i + 1] = getARandomNumber(eye.yLow, eye.yHigh);
  }
  float delays[3];
  // Cut to whole seconds: 3.7 becomes 3.
  for (float& delay : delays) delay = static_cast<float>(static_cast<int>(getARandomNumber(1, 5)));
  for (int i = 0; i < 3; ++i) {
    const StartEye& eye = kStartEyes[i];
    Sprite* sprite = Sprite::create("qzr_donghua/startgame/yanjing.png");
    sprite->setPosition(eye.baseX + static_cast<int>(offsets[2 * i]), eye.baseY + static_cast<int>(offsets[2 * i + 1]));
    sprite->setScale(eye.scale);
    sprite->setOpacity(0);
    addChild(sprite, -1, format("yanjing_%d", i));
    sprite->runAction(Sequence::create(DelayTime::create(delays[i]), FadeTo::create(2, 255), DelayTime::create(1.5f),
                                       FadeTo::create(1.35f, 0)));
  }
}

void StartScene::menuOpenxieyiCallback(Ref*) {
  WeiXinShare::OpenLicense();
}

void StartScene::menuOpenyinsiCallback(Ref*) {
  WeiXinShare::OpenPrivacy();
}

void StartScene::menuOpenkefuCallback(Ref*) {
  ERR_Text(Loadtext("text_sorry_danji"), {360, 800}, 0);
}

void StartScene::menuCloseGaozhiCallback(Ref*) {
  if (!gaozhi) return;
  // Pushed out of view rather than removed, so gaozhi still points to its node.
  gaozhi->setPositionX(5000);
  if (Store::named().getString("xieyi") != "ok") WeiXinShare::OpenXieYi();
}

void StartScene::menuOpenbaohuCallback(Ref*) {
  LayoutLoader& loader = LayoutLoader::getInstance();
  registerMyClassReader();
  Node* root = loader.createNode("res/baohu.csb");
  addChild(root, 9101, "baohu_panel");
  // An older panel must lose its callback before the pointer moves on, or its call would act on
  // the new panel through CallBack_baohu.
  if (baohuPanel) baohuPanel->setCallBackFunc(nullptr, nullptr);
  baohuPanel = dynamic_cast<MyClass*>(root);
  if (baohuPanel) baohuPanel->setCallBackFunc(this, callfuncNSelector(&StartScene::CallBack_baohu));

  ValueMap baohu = readPropertyListFile("baohu.xml");
  std::string text = baohu.at("xieyi").asString();
  Node* scroll = seekNodeByName(root, "ScrollView_1");
  Node* textNode = scroll ? seekNodeByName(scroll, "Text_21") : nullptr;
  if (!textNode) return;
  if (Text* widget = dynamic_cast<Text*>(textNode)) widget->setString(text);
  // Raises the layout's own height after dropping the fraction: 250.6 becomes 1250.
  textNode->setPositionY(static_cast<float>(static_cast<int>(textNode->getPositionY()) + 1000));
}

void StartScene::CallBack_baohu(Node*) {
  if (!baohuPanel || baohuPanel->callbackName != "Y") return;
  // Unhooked first, as the removal may destroy the panel.
  baohuPanel->setCallBackFunc(nullptr, nullptr);
  baohuPanel->removeFromParent();
  baohuPanel = nullptr;
}
