/*
 * Puts buffs on members and the monster, takes them off, and releases the pictures that announce
 * them. addBuff rolls the chance, finds the holder from targetKind, applies instant effects and
 * refusals, then stores a copy in the holder's list. Stun buffs also set a frame counter on the
 * holder, which has to stay in step with that list. Pictures wait in toastQueue until
 * releaseToasts lets them rise at intervals.
 */
#include <algorithm>

#include "battle/BattleState.h"
#include "battle/BattleTables.h"
#include "engine/base/Log.h"
#include "model/BuffList.h"

namespace {

constexpr int kHolderMonster = 5;
constexpr int kHolderCaster = 7;
// This code means the passed target, but addBuff falls back to the monster when the target is
// null.
constexpr int kHolderTarget = 13;

// Holding 701 keeps out 102, 103 and 104; holding 807 keeps out any buff whose poison field is 1.
bool refused(const std::vector<Buff>& held, const Buff& b) {
  auto has = [&held](BuffId id) {
    return std::any_of(held.begin(), held.end(), [id](const Buff& h) { return h.id == id; });
  };
  const bool blocked = b.id == 102 || b.id == 103 || b.id == 104;
  return (has(701) && blocked) || (has(807) && b.poison == 1);
}

struct DrugRow {
  const char* word;
  std::pair<BuffId, int> tests[4];
};
constexpr DrugRow kDrugRows[] = {
    {"shou", {{4009, 25}, {4010, 60}, {4011, 25}, {4012, 60}}},
    {"chong", {{4007, 25}, {4008, 60}, {4011, 25}, {4012, 60}}},
    {"gui", {{4009, 25}, {4010, 60}, {4007, 25}, {4008, 60}}},
};

}  // namespace

void BattleState::addBuff(Buff buff, People* caster, People* target) {
  const bool forMember = (buff.targetKind == kHolderTarget && target) || (buff.targetKind == kHolderCaster && caster);
  // The roll runs from 1 to 100, so chance 30 passes on 1 to 30. It is drawn before the holder is
  // known, so even a buff without a holder uses up a draw.
  if (getARandomNumber(1, 101) > buff.chance) return;
  People* holder = nullptr;
  if (buff.targetKind == kHolderTarget && target) holder = target;
  if (buff.targetKind == kHolderCaster && caster) holder = caster;
  const bool onMonster = buff.targetKind == kHolderMonster || (buff.targetKind == kHolderTarget && !target);
  if (!forMember && !onMonster) {
    engine::logOnce(engine::LogLevel::Info, "battle_buff_holder", "battle: buff %d has no holder here", buff.id);
    return;
  }
  if (onMonster) {
    Monster& m = *currentMonster;
    // Buff 703 only empties the gauge and is never stored; the member branch treats it the same
    // way.
    if (buff.id == 703) {
      m.gauge = 0;
      return;
    }
    // attack_m reads this id to redirect the monster's blows. Taking 704 off when 705 arrives
    // leaves just one of the two in charge.
    if (buff.id == 704 || buff.id == 705) buff.explain.attackValue = caster ? caster->id : 0;
    if (buff.id == 705) removeBuffFromMonster(m, 704);
    auto same = std::find_if(m.buffs.begin(), m.buffs.end(), [&](const Buff& b) { return b.id == buff.id; });
    if (same != m.buffs.end()) removeBuffFromMonster(m, buff.id);
    if (refused(m.buffs, buff)) return;
    // Set after the refusal test, so a refused stun does not freeze the monster.
    if (buff.id == 702) m.stunFrames = buff.frameCount;
    m.buffs.push_back(buff);
    return;
  }
  People& p = *holder;
  // Queued ahead of the checks below, so the picture also rises for 703, which is not stored.
  queueToast(p.id, engine::format("qzr_donghua/new_combat/buff_id/buff_id_%d.png", buffPictureNumber(buff.id)));
  if (buff.id == 703) {
    p.gauge = 0;
    return;
  }
  if (refused(p.buffs, buff)) return;
  if (buff.id == 702 || buff.id == 900) p.stunFrames = buff.frameCount;
  if (buff.id == 835) p.dazeFrames = buff.frameCount;
  auto same = std::find_if(p.buffs.begin(), p.buffs.end(), [&](const Buff& b) { return b.id == buff.id; });
  // A renewed buff is overwritten in its place, which keeps one entry for each id and restarts its
  // counts. Returning here means a renewed 709 does not hand out 836 again.
  if (same != p.buffs.end()) {
    *same = buff;
    return;
  }
  p.buffs.push_back(buff);
  if (buff.id != 709) return;
  const int slot = slotOf(p);
  for (int s : {slot - 1, slot + 1}) {
    // The s >= 0 test is needed beside the row test, since -1 / 3 is 0 in C++ and would match the
    // front row. From slot 2, slot 1 qualifies and slot 3 does not.
    const bool sameRow = s >= 0 && s < static_cast<int>(party.size()) && s / 3 == slot / 3;
    if (sameRow && party[s]->blood > 0) addBuff(BuffList::getBuffById(836), party[s], party[s]);
  }
}

// Erases the first match and ignores an absent id. Erasing invalidates iterators into p.buffs, so
// a loop that may lead here has to walk a copy.
void BattleState::removeBuffFromPeople(People& p, BuffId id) {
  if (peopleCharacter(p.id) == 22 && id == 310) {
    buff310Removed = true;
    view.buff310Lost(p);
  }
  auto found = std::find_if(p.buffs.begin(), p.buffs.end(), [id](const Buff& b) { return b.id == id; });
  if (found != p.buffs.end()) p.buffs.erase(found);
}

void BattleState::removeBuffFromMonster(Monster& m, BuffId id) {
  auto found = std::find_if(m.buffs.begin(), m.buffs.end(), [id](const Buff& b) { return b.id == id; });
  if (found != m.buffs.end()) m.buffs.erase(found);
}

// Clears the buff and its frame counter together. The result tells the caller whether to count the
// blow 1.5 times, and a second call in the same blow returns false.
bool BattleState::endBreakableStun(People& p) {
  if (p.dazeFrames <= 0) return false;
  removeBuffFromPeople(p, 835);
  p.dazeFrames = 0;
  return true;
}

// Later skills move up after the erase, so an index or reference into p.skills kept across this
// call goes stale.
void BattleState::removeSkill_p(People& p, SkillId id) {
  auto found = std::find_if(p.skills.begin(), p.skills.end(), [id](const Skill& s) { return s.id == id; });
  if (found != p.skills.end()) p.skills.erase(found);
}

// The first held buff in row order decides and values are not summed: for "shou", holding 4010 and
// 4011 gives 60. An unknown word gives 0.
int BattleState::initFiveDrugBuffSingle(const std::string& word, const People& p) {
  for (const DrugRow& row : kDrugRows) {
    if (word != row.word) continue;
    for (const auto& [id, percent] : row.tests) {
      if (buffHaveJudgment(p, id)) return percent;
    }
  }
  return 0;
}

bool BattleState::initFiveDrugBuff(BuffId id) const {
  return std::any_of(party.begin(), party.end(), [id](const People* p) { return buffHaveJudgment(*p, id); });
}

void BattleState::queueToast(PeopleName holderId, const std::string& picture) {
  toastQueue.push_back({holderId, picture});
}

void BattleState::releaseToasts() {
  if (toastQueue.empty()) return;
  // The countdown moves only while something is queued. From 15 it holds back sixteen calls and
  // releases on the seventeenth, with at most one picture per member each time.
  const int before = toastInterval--;
  if (before >= 0) return;
  for (People* p : party) {
    auto entry =
        std::find_if(toastQueue.begin(), toastQueue.end(), [p](const QueuedToast& t) { return t.holderId == p->id; });
    if (entry == toastQueue.end()) continue;
    toastInterval = 15;
    view.releaseToast(entry->picture, p->battlePos);
    toastQueue.erase(entry);
  }
}
