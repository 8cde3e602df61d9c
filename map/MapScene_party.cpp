#include <algorithm>

#include "catalog/PeopleList.h"
#include "engine/base/Log.h"
#include "engine/render/ProgressTimer.h"
#include "map/MapItems.h"
#include "map/MapSave.h"
#include "map/MapScene.h"
#include "map/MapText.h"
#include "map/PartyState.h"
#include "model/BuffList.h"
#include "model/BuffMath.h"

namespace {

constexpr int kCurseBuff = 3500;

}  // namespace

void MapScene::addBuff(People& member, int buffId) {
  member.buffs.push_back(BuffList::getBuffById(buffId));
}

void MapScene::removeBuff(People& member, int buffId) {
  std::erase_if(member.buffs, [buffId](const Buff& b) { return b.id == buffId; });
}

bool MapScene::initFiveDrugBuff(const People& member, int buffId) const {
  return std::any_of(member.buffs.begin(), member.buffs.end(), [buffId](const Buff& b) { return b.id == buffId; });
}

void MapScene::getPeopleStateByUserDefault() {
  const std::string roster = MapSave::roster();
  if (roster.empty()) return;
  const std::vector<std::string> ids = split(roster, "_");
  const std::vector<SavedMemberState> states = readPartyState(MapSave::peoplesState());
  for (size_t i = 0; i < ids.size(); ++i) {
    if (i >= peoples.size()) {
      if (!isIntegerText(ids[i])) continue;
      auto member = PeopleList::getPeopleByName(textToInt(ids[i]));
      if (!member) continue;
      peoples.push_back(std::move(member));
    }
    if (i >= states.size()) continue;
    People& member = *peoples[i];
    if (states[i].hasBlood) member.blood = states[i].blood;
    for (const SavedMemberState::HeldBuff& held : states[i].buffs) {
      Buff buff = BuffList::getBuffById(held.id);
      buff.amountCount = held.amountCount;
      if (buff.id == kStarvingBuff) isStarving = true;
      member.buffs.push_back(buff);
    }
  }
}

void MapScene::savePeopleStateInUserDefault() {
  MapSave::setPeoplesState(writePartyState(peoples));
}

void MapScene::updatePeoplesShowState(bool save) {
  for (size_t k = 0; k < peopleBloodBars.size() && k < peopleBloodBgBars.size(); ++k) {
    float percent = 0;
    if (k < peoples.size()) {
      People& member = *peoples[k];
      // Nobody dies on the map itself.
      if (member.blood < 1) member.blood = 1;
      percent = member.maxBlood > 0 ? 100 * static_cast<float>(member.blood) / member.maxBlood : 0;
      peopleBloodBgBars[k]->setPercentage(percent);
    }
    peopleBloodBars[k]->setPercentage(percent);
  }
  if (save) savePeopleStateInUserDefault();
}

void MapScene::updatePeoplesStateByBuff(bool save) {
  for (size_t i = 0; i < peoples.size(); ++i) {
    People& member = *peoples[i];
    const bool poisonBlocked =
        std::any_of(member.buffs.begin(), member.buffs.end(), [](const Buff& b) { return b.poison == 1; });
    for (size_t k = 0; k < member.buffs.size(); ++k) {
      const Buff buff = member.buffs[k];
      for (BuffExplainType kind : buff.explain.types) {
        if (kind != BuffExplainType::Blood) continue;
        if (buff.consumptionMode == BuffConsumptionMode::Lasting && member.buffs[k].actionCount > 0) {
          member.buffs[k].actionCount -= 1;
          continue;
        }
        if (buff.consumptionMode == BuffConsumptionMode::Lasting) {
          member.buffs[k].actionCount = BuffList::getBuffById(buff.id).actionCount;
        }
        const int change = buffBloodChange(buff.explain.bloodValue, PeopleList::getPeopleByName3(member.id).maxBlood);
        if (change < 0) {
          TqHz(change, engine::Vec2(7.7f * static_cast<float>(i + 1) + 55.5f + 111.0f * static_cast<float>(i), 1139));
        }
        if (buff.id == kFullBuff && mapName == "map5") continue;
        if (!isHuanjing && !(buff.id == kFullBuff && poisonBlocked)) member.updateBlood(change);
        if (buff.id == kCurseBuff) ZuZhouBaoFa(member, 1);
        if (member.blood <= 0) member.blood = 1;
      }
      if (buff.consumptionMode == BuffConsumptionMode::Amount || buff.consumptionMode == BuffConsumptionMode::Once) {
        member.buffs[k].amountCount -= 1;
        if (member.buffs[k].amountCount <= 0) {
          member.buffs.erase(member.buffs.begin() + static_cast<std::ptrdiff_t>(k));
          --k;
        }
      }
    }
  }
  updatePeoplesShowState(save);
}

void MapScene::ZuZhouBaoFa(People& member, int kind) {
  // The curse mark on the portrait comes with the encounter features; only two characters carry it.
  const int character = peopleCharacter(member.id);
  if (character == 11 || character == 30) {
    engine::log(engine::LogLevel::Info, "map: curse mark %d on character %d", kind, character);
  }
}
