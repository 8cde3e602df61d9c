#include <algorithm>

#include "engine/base/Log.h"
#include "map/MapScene.h"
#include "model/BuffList.h"

void MapScene::addBuff(People& member, int buffId) {
  member.buffs.push_back(BuffList::getBuffById(buffId));
}

void MapScene::removeBuff(People& member, int buffId) {
  std::erase_if(member.buffs, [buffId](const Buff& b) { return b.id == buffId; });
}

bool MapScene::initFiveDrugBuff(const People& member, int buffId) const {
  return std::any_of(member.buffs.begin(), member.buffs.end(), [buffId](const Buff& b) { return b.id == buffId; });
}

std::string MapScene::text(const std::string& key) const {
  return stringDict.at(key).asString();
}

void MapScene::showToast(const std::string& textKey) {
  // The toast panel comes with the interpreter's features; the text reaches the log meanwhile.
  engine::log(engine::LogLevel::Info, "map toast: %s", text(textKey).c_str());
}

void MapScene::seekScript(engine::Vec2) {
  // The script search belongs to the event interpreter, which builds on this scene.
}

void MapScene::seekFrontScript() {}

bool MapScene::judgmentBattle() {
  // Random encounters arrive with the encounter features; until then no step starts a battle.
  return false;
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
