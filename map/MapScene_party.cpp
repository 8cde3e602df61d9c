#include <algorithm>

#include "catalog/PeopleList.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/render/ProgressTimer.h"
#include "map/MapSave.h"
#include "map/MapScene.h"
#include "map/PartyState.h"

namespace {

constexpr size_t kShownBuffIcons = 4;
constexpr int kFloatingNumberZ = 1000100;

}  // namespace

void MapScene::addBuff(People& member, int buffId) {
  MapState::addBuff(member, buffId);
}

void MapScene::removeBuff(People& member, int buffId) {
  MapState::removeBuff(member, buffId);
}

bool MapScene::initFiveDrugBuff(const People& member, int buffId) const {
  return MapState::initFiveDrugBuff(member, buffId);
}

void MapScene::getPeopleStateByUserDefault() {
  state.loadParty(MapSave::roster(), MapSave::peoplesState());
}

void MapScene::savePeopleStateInUserDefault() {
  MapSave::setPeoplesState(writePartyState(state.peoples));
}

void MapScene::getPeopleStateInHuanjing() {
  state.loadParty(MapSave::huanjList(), MapSave::peoplesStateHuanjing());
}

void MapScene::savePeopleStateInHuanjing() {
  MapSave::setPeoplesStateHuanjing(writePartyState(state.peoples));
}

void MapScene::updatePeoplesShowState(bool save) {
  for (size_t i = 0; i < state.peoples.size(); ++i) {
    const std::string name = engine::format("people_buff_node_%zu", i);
    peopleNode->removeChildByName(name);
    auto* icons = engine::Node::create();
    icons->setAnchorPoint(engine::Vec2(0, 0));
    icons->setPosition(7.7f * static_cast<float>(i) + 111.0f * static_cast<float>(i), 1010);
    peopleNode->addChild(icons, 11, name);
    const std::vector<Buff>& buffs = state.peoples[i]->buffs;
    for (size_t c = 0; c < kShownBuffIcons && c < buffs.size(); ++c) {
      auto* icon = engine::Sprite::create(buffs[buffs.size() - 1 - c].iconPath);
      icon->setAnchorPoint(engine::Vec2(0, 0));
      icon->setPosition(28.0f * static_cast<float>(c) + 10, 0);
      icons->addChild(icon);
    }
  }
  for (size_t slot = 0; slot < peopleBloodBars.size(); ++slot) {
    if (slot >= state.peoples.size()) {
      peopleBloodBars[slot]->setPercentage(0);
      continue;
    }
    People& member = *state.peoples[slot];
    // Nobody dies on the map itself.
    if (member.blood <= 0) member.blood = 1;
    const auto fresh = PeopleList::getPeopleByName(member.id);
    const float maximum = fresh ? fresh->maxBlood : member.maxBlood;
    const float percent = maximum > 0 ? static_cast<float>(member.blood) / maximum * 100 : 0;
    peopleBloodBars[slot]->setPercentage(percent);
    engine::ProgressTimer* trailing = peopleBloodBgBars[slot];
    if (trailing->getPercentage() < percent) {
      trailing->setPercentage(percent);
    } else {
      trailing->setTag(static_cast<int>(percent));
      trailing->setOpacity(150);
      trailing->runAction(engine::Sequence::create(
          engine::FadeTo::create(0.3f, 0),
          engine::CallFuncN::create([this, trailing](engine::Node* node) { jindutiaojian(node, trailing); })));
    }
    if (maximum > 0) {
      peopleBloodBgs[slot]->setScaleX(std::min(1.0f, static_cast<float>(static_cast<int>(member.maxBlood)) / maximum));
    }
  }
  if (save) savePeopleStateInUserDefault();
}

void MapScene::jindutiaojian(engine::Node*, void* data) {
  auto* bar = static_cast<engine::ProgressTimer*>(data);
  bar->setPercentage(static_cast<float>(bar->getTag()));
}

void MapScene::updatePeoplesStateByBuff(bool save) {
  const BuffPass pass = state.passBuffs();
  for (const BuffHit& hit : pass.losses) {
    const float slot = static_cast<float>(hit.slot);
    zhongxianjing(engine::Vec2(7.7f * (slot + 1) + 55.5f + 111.0f * slot, 1139), hit.change);
  }
  for (size_t slot : pass.curseMarks) ZuZhouBaoFa(*state.peoples[slot], 1);
  updatePeoplesShowState(save);
}

void MapScene::zhongxianjing(engine::Vec2 position, int number) {
  auto* label = engine::Label::createWithTTF(engine::format("%d", number), "fonts/arial.ttf", 30);
  label->setTextColor(engine::Color4B(230, 40, 30, 255));
  const float dx = getARandomNumber(0, 30) - 15, dy = getARandomNumber(0, 20) - 10;
  label->setPosition(position + engine::Vec2(dx, dy));
  rootNode->addChild(label, kFloatingNumberZ);
  label->runAction(engine::Sequence::create(
      engine::Spawn::create(engine::MoveBy::create(0.8f, engine::Vec2(0, 40)), engine::FadeTo::create(0.8f, 0)),
      engine::RemoveSelf::create()));
}

void MapScene::ZuZhouBaoFa(People& member, int kind) {
  // The curse mark on the portrait comes with the encounter features; only two characters carry it.
  const int character = peopleCharacter(member.id);
  if (character == 11 || character == 30) {
    engine::log(engine::LogLevel::Info, "map: curse mark %d on character %d", kind, character);
  }
}
