#include "screens/Memorandum.h"

#include "common/UiSounds.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Director.h"
#include "engine/input/EventListener.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/store/Store.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

std::unique_ptr<Memorandum> Memorandum::createMemorandum() {
  return std::make_unique<Memorandum>();
}

engine::Node* Memorandum::init(const std::string& tab) {
  panel_ = engine::Node::create();
  panel_->setContentSize(engine::Size(720, 1280));
  panel_->setName("memorandum_" + tab);
  auto* cover = engine::Sprite::create("memorandum/memorandum_bg.png");
  cover->setPosition(360, 640);
  panel_->addChild(cover);
  auto* close =
      engine::MenuItemImage::create("memorandum/memorandum_close.png", "memorandum/memorandum_close.png",
                                    [this](engine::Ref* sender) { this->close(dynamic_cast<engine::Node*>(sender)); });
  close->setName("memorandum_close");
  close->setPosition(640, 1180);
  auto* menu = engine::Menu::create(close);
  menu->setPosition(0, 0);
  panel_->addChild(menu, 1);
  auto* taps = engine::EventListenerTouchOneByOne::create();
  taps->setSwallowTouches(true);
  taps->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
  engine::Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(taps, panel_);
  return panel_;
}

void Memorandum::setCallBackFunc(engine::Ref* owner, engine::SelCallFuncN callback) {
  owner_ = owner;
  callback_ = callback;
}

void Memorandum::close(engine::Node* control) {
  engine::AudioEngine::instance().playEffect(kButtonSound);
  if (panel_) panel_->removeFromParentAndCleanup(true);
  panel_ = nullptr;
  if (owner_ && callback_) (owner_->*callback_)(control);
}

void Memorandum::setRemindingNode(engine::Node* button) {
  if (!button || engine::Store::select().getString("bwl_weidu", "1") != "0") return;
  auto* dot = engine::Sprite::create("memorandum/memorandum_reminding.png");
  dot->setName("lvdian");
  dot->setAnchorPoint(engine::Vec2(0, 1));
  dot->setPosition(0, button->getContentSize().height);
  button->addChild(dot);
  dot->runAction(engine::RepeatForever::create(
      engine::Sequence::create(engine::FadeTo::create(0.5f, 125), engine::FadeTo::create(0.5f, 255))));
}

void Memorandum::updateBwlState(const std::string& key, const std::vector<std::string>& keys, bool first, bool show) {
  for (const std::string& listed : keys) engine::Store::select().setString(listed, "1");
  recorded_.push_back({key, keys, first, show});
}
