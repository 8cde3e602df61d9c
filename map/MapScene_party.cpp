/*
 * Keeps the party's buffs, blood bars and saved condition in step on the map. Changes are made in
 * state, which reports what happened, and the methods here turn that report into outbreaks,
 * floating numbers and toasts. updatePeoplesShowState then redraws the bars and, where
 * shownBuffIcons no longer matches, the icon rows. The ordinary party and the Huanjing party are
 * loaded from and saved to separate entries.
 */
#include <algorithm>
#include <string>

#include "catalog/PeopleList.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/render/ProgressTimer.h"
#include "map/MapSave.h"
#include "map/MapScene.h"
#include "map/PartyState.h"

namespace {

constexpr size_t kShownBuffIcons = 4;
constexpr int kFloatingNumberZ = 1000100;

// The slot number in the name lets a row be found, checked and replaced later without keeping a
// pointer to it.
std::string buffRowName(size_t slot) {
  return "people_buff_node_" + std::to_string(slot);
}

}  // namespace

void MapScene::addBuff(People& member, int buffId) {
  showBuffGiving(member, state.addBuff(member, buffId));
}

void MapScene::removeBuff(People& member, int buffId) {
  state.removeBuff(member, buffId);
}

void MapScene::showBuffGiving(People& member, const BuffGiving& giving) {
  // A negative curseOutbreak means none. The outbreak is shown whether or not the toast below is.
  if (giving.curseOutbreak >= 0) ZuZhouBaoFa(member, giving.curseOutbreak);
  if (!giving.groupReplaced || !state.showBuffToast) return;
  // The notice waits two seconds of the monotonic clock after the last one.
  const auto now = engine::Clock::wholeSecondsSinceBoot();
  // With the last mark at 20 the notice is dropped up to 22 and shown from 23 on. The mark is
  // shared with the panel openers, so a tap there silences the notice as well.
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

void MapScene::getPeopleStateInHuanjing() {
  state.loadParty(MapSave::huanjList(), MapSave::peoplesStateHuanjing());
}

void MapScene::savePeopleStateInHuanjing() {
  MapSave::setPeoplesStateHuanjing(writePartyState(state.peoples));
}

// Compares the remembered pictures with the newest buffs, latest first: of six buffs, numbers 5,
// 4, 3 and 2 should be on show.
bool MapScene::buffIconsShown() const {
  if (shownBuffIcons.size() != state.peoples.size()) return false;
  for (size_t i = 0; i < state.peoples.size(); ++i) {
    const std::vector<Buff>& buffs = state.peoples[i]->buffs;
    const std::vector<std::string>& shown = shownBuffIcons[i];
    if (shown.size() != std::min(kShownBuffIcons, buffs.size())) return false;
    for (size_t c = 0; c < shown.size(); ++c)
      if (shown[c] != buffs[buffs.size() - 1 - c].iconPath) return false;
    // The party's slots are made anew (and their rows with them) when the party changes.
    if (!peopleNode->getChildByName(buffRowName(i))) return false;
  }
  return true;
}

void MapScene::showBuffIcons() {
  shownBuffIcons.assign(state.peoples.size(), {});
  for (size_t i = 0; i < state.peoples.size(); ++i) {
    const std::string name = buffRowName(i);
    peopleNode->removeChildByName(name);
    auto* icons = engine::Node::create();
    icons->setAnchorPoint(engine::Vec2(0, 0));
    // Slots are 118.7 apart, so the third row starts at 237.4. Within a row the icons stand at 10,
    // 38, 66 and 94.
    icons->setPosition(7.7f * static_cast<float>(i) + 111.0f * static_cast<float>(i), 1010);
    peopleNode->addChild(icons, 11, name);
    const std::vector<Buff>& buffs = state.peoples[i]->buffs;
    for (size_t c = 0; c < kShownBuffIcons && c < buffs.size(); ++c) {
      const std::string& picture = buffs[buffs.size() - 1 - c].iconPath;
      auto* icon = engine::Sprite::create(picture);
      icon->setAnchorPoint(engine::Vec2(0, 0));
      icon->setPosition(28.0f * static_cast<float>(c) + 10, 0);
      icons->addChild(icon);
      shownBuffIcons[i].push_back(picture);
    }
  }
}

void MapScene::updatePeoplesShowState(bool save) {
  // Made again only when a row would change: every step asks, and most steps change no buff.
  if (!buffIconsShown()) showBuffIcons();
  for (size_t slot = 0; slot < peopleBloodBars.size(); ++slot) {
    // There can be more bars than members; a spare bar is emptied.
    if (slot >= state.peoples.size()) {
      peopleBloodBars[slot]->setPercentage(0);
      continue;
    }
    People& member = *state.peoples[slot];
    // Nobody dies on the map itself.
    if (member.blood <= 0) member.blood = 1;
    const auto fresh = PeopleList::getPeopleByName(member.id);
    // The catalogue's maximum is the full bar. With 45 blood, a member's maximum of 90 and a
    // catalogue maximum of 120, the bar stands at 37.5% and its ground is scaled to 0.75.
    const float maximum = fresh ? fresh->maxBlood : member.maxBlood;
    const float percent = maximum > 0 ? static_cast<float>(member.blood) / maximum * 100 : 0;
    peopleBloodBars[slot]->setPercentage(percent);
    engine::ProgressTimer* trailing = peopleBloodBgBars[slot];
    // When blood rises the trailing bar jumps along. Otherwise it keeps its old length while it
    // fades, and jindutiaojian then sets it to the tag, a whole number: 37.5 becomes 37.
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

// passBuffs runs first, since the bars drawn at the end must show the blood it leaves. Losses and
// curse marks name members by slot, so the party must not change in between.
void MapScene::updatePeoplesStateByBuff(bool save) {
  const BuffPass pass = state.passBuffs();
  for (const BuffHit& hit : pass.losses) {
    zhongxianjing(portraitPoint(hit.slot), hit.change);
  }
  for (size_t slot : pass.curseMarks) ZuZhouBaoFa(*state.peoples[slot], 1);
  updatePeoplesShowState(save);
}
