#include "catalog/PeopleList.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/render/ProgressTimer.h"
#include "map/MapSave.h"
#include "map/MapScene.h"
#include "map/PartyState.h"

void MapScene::addBuff(People& member, int buffId) {
  showBuffGiving(member, state.addBuff(member, buffId));
}

void MapScene::removeBuff(People& member, int buffId) {
  state.removeBuff(member, buffId);
}

void MapScene::showBuffGiving(People& member, const BuffGiving& giving) {
  if (giving.curseOutbreak >= 0) ZuZhouBaoFa(member, giving.curseOutbreak);
  if (!giving.groupReplaced || !state.showBuffToast) return;
  // The notice waits two seconds of the monotonic clock after the last one.
  const auto now = static_cast<int64_t>(engine::Clock::secondsSinceBoot());
  if (now <= state.lastClickTime + 2) return;
  state.lastClickTime = now;
  showToast(text("script_3299_text_1"), false);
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

void MapScene::updatePeoplesShowState(bool save) {
  for (size_t k = 0; k < peopleBloodBars.size() && k < peopleBloodBgBars.size(); ++k) {
    float percent = 0;
    if (k < state.peoples.size()) {
      People& member = *state.peoples[k];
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
  const BuffPass pass = state.passBuffs();
  for (const BuffHit& hit : pass.losses) {
    const float slot = static_cast<float>(hit.slot);
    TqHz(hit.change, engine::Vec2(7.7f * (slot + 1) + 55.5f + 111.0f * slot, 1139));
  }
  for (size_t slot : pass.curseMarks) ZuZhouBaoFa(*state.peoples[slot], 1);
  updatePeoplesShowState(save);
}

void MapScene::ZuZhouBaoFa(People& member, int kind) {
  // The curse mark on the portrait comes with the encounter features; only two characters carry it.
  const int character = peopleCharacter(member.id);
  if (character == 11 || character == 30) {
    engine::log(engine::LogLevel::Info, "map: curse mark %d on character %d", kind, character);
  }
}
