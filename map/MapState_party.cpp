/*
 * Gives, takes and looks up buffs on party members, heals the party on a step, and runs the pass
 * in which buffs change blood. addBuff and removeBuff wrap giveBuff and takeBuff to add what the
 * map itself must do: raise isZuzhou for a curse, or bring darkness when a ward goes and no torch
 * is left. passBuffs works on the buff lists directly and reports blood losses and curse marks to
 * its caller by party index.
 */
#include <algorithm>

#include "catalog/PeopleList.h"
#include "map/MapItems.h"
#include "map/MapState.h"
#include "model/BuffList.h"
#include "model/BuffMath.h"

namespace {

constexpr int kCurseBuff = 3500;
constexpr int kFiveDrugBuffA = 4002;
constexpr int kFiveDrugBuffB = 4003;

}  // namespace

BuffGiving MapState::addBuff(People& member, const Buff& buff) {
  const BuffGiving giving = giveBuff(member, buff, getShenQiData(kExtraBlood));
  // The flag is only raised here; a later buff without a curse leaves it as it was.
  if (giving.curseMarked) isZuzhou = true;
  return giving;
}

BuffGiving MapState::addBuff(People& member, int buffId) {
  return addBuff(member, BuffList::getBuffById(buffId));
}

void MapState::removeBuff(People& member, int buffId) {
  takeBuff(member, buffId);
  // A table too short to hold the torch counts as no torch; the size test has to come before the
  // index.
  const bool noTorch = props.size() <= static_cast<size_t>(kTorchItem) || props[kTorchItem].count <= 0;
  if (buffId == kFiveDrugDarkWard && noTorch && getShenQiData(kEverlastingTorch) <= 0) {
    addBuff(member, kDarknessBuff);
  }
}

bool MapState::initFiveDrugBuff(const People& member, int buffId) {
  return std::any_of(member.buffs.begin(), member.buffs.end(), [buffId](const Buff& b) { return b.id == buffId; });
}

bool MapState::initFiveDrugBuff(const People& member) {
  return initFiveDrugBuff(member, kFiveDrugBuffA) || initFiveDrugBuff(member, kFiveDrugBuffB);
}

bool MapState::initFiveDrugBuff(int buffId) const {
  return std::any_of(peoples.begin(), peoples.end(), [buffId](const auto& m) { return initFiveDrugBuff(*m, buffId); });
}

void MapState::addBuffToAll(int buffId) {
  for (auto& member : peoples) addBuff(*member, buffId);
}

void MapState::removeBuffFromAll(int buffId) {
  for (auto& member : peoples) removeBuff(*member, buffId);
}

void MapState::healOnStep() {
  if (getShenQiData(kHealingJade) <= 0) return;
  for (auto& member : peoples) {
    // The 5 percent is taken from the catalogue's maximum, not the member's own: a catalogue
    // maximum of 200 heals 10.
    member->updateBlood(PeopleList::sishewuru(5 * PeopleList::getPeopleByName3(member->id).maxBlood / 100));
  }
}

BuffPass MapState::passBuffs() {
  BuffPass pass;
  for (size_t i = 0; i < peoples.size(); ++i) {
    People& member = *peoples[i];
    // Settled before the buffs are walked, so a poison that runs out during this pass still blocks
    // the full buff's healing.
    const bool poisonBlocked =
        std::any_of(member.buffs.begin(), member.buffs.end(), [](const Buff& b) { return b.poison == 1; });
    for (size_t k = 0; k < member.buffs.size(); ++k) {
      // A copy, because the entry in the list is counted down and may be erased below.
      const Buff buff = member.buffs[k];
      for (BuffExplainType kind : buff.explain.types) {
        if (kind != BuffExplainType::Blood) continue;
        // A lasting buff waits while its counter is above 0, then acts and reloads it from the
        // catalogue. With one blood effect and a count of 3, three passes only count down and the
        // fourth acts.
        if (buff.consumptionMode == BuffConsumptionMode::Lasting && member.buffs[k].actionCount > 0) {
          member.buffs[k].actionCount -= 1;
          continue;
        }
        if (buff.consumptionMode == BuffConsumptionMode::Lasting) {
          member.buffs[k].actionCount = BuffList::getBuffById(buff.id).actionCount;
        }
        const int change = buffBloodChange(buff.explain.bloodValue, PeopleList::getPeopleByName3(member.id).maxBlood);
        // Recorded before the checks below, so a loss is reported even where isHuanjing keeps the
        // blood unchanged.
        if (change < 0) pass.losses.push_back(BuffHit{i, change});
        if (buff.id == kFullBuff && mapName == "map5") continue;
        if (!isHuanjing && !(buff.id == kFullBuff && poisonBlocked)) member.updateBlood(change);
        if (buff.id == kCurseBuff) pass.curseMarks.push_back(i);
        // Blood is lifted back to 1, so a loss from a buff here does not leave a member at 0.
        if (member.blood <= 0) member.blood = 1;
      }
      if (buff.consumptionMode == BuffConsumptionMode::Amount || buff.consumptionMode == BuffConsumptionMode::Once) {
        // Uses are counted per pass, whether or not the buff touches blood.
        member.buffs[k].amountCount -= 1;
        if (member.buffs[k].amountCount <= 0) {
          member.buffs.erase(member.buffs.begin() + static_cast<std::ptrdiff_t>(k));
          // Steps back so the buff that moved into this slot is not skipped. At k = 0 the unsigned
          // value wraps round, and the loop's ++k brings it back to 0.
          --k;
        }
      }
    }
  }
  return pass;
}
