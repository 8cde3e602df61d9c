/*
 * Changes a party member's buff list and blood when a buff comes or goes. giveBuff() checks for
 * the curse buffs first, then walks the held buffs through against(), whose first reaction ends
 * the giving; only a buff that passes them all is appended and has its blood effect applied.
 * takeBuff() removes one entry and is also how giveBuff() clears the one-at-a-time group.
 */
#include "model/BuffRules.h"

#include <algorithm>

#include "model/BuffList.h"
#include "model/BuffMath.h"

namespace {

constexpr BuffId kWound1 = 318, kWound2 = 319, kWound3 = 320;
constexpr BuffId kShield = 807;
constexpr BuffId kStarving = 801;
constexpr BuffId kExtraBlood = 806;
constexpr BuffId kCurse = 3500, kCurseStrike = 4027;
// A member holds at most one of these; 918 is taken first.
constexpr BuffId kOneAtATime[] = {918, 908, 909, 910, 911};

bool isCharacterOfTheCurse(const People& member) {
  const int character = peopleCharacter(member.id);
  return character == 11 || character == 30;
}

bool inOneAtATimeGroup(BuffId id) {
  return std::find(std::begin(kOneAtATime), std::end(kOneAtATime), id) != std::end(kOneAtATime);
}

enum class Walk { Next, Stop, Refreshed };

// One held buff e against the new buff: wounds deepen, a held id refreshes.
Walk against(Buff& held, const Buff& buff) {
  const BuffId id = buff.id;
  if (held.id == kShield && buff.poison == 1) return Walk::Stop;
  // Tested before the equal-id case below, so a second 318 deepens to 319 instead of refreshing;
  // 319 or 320 on a held 318 gives 320 at once.
  if (held.id == kWound1 && (id == kWound1 || id == kWound2 || id == kWound3)) {
    held = BuffList::getBuffById(id == kWound1 ? kWound2 : kWound3);
    return Walk::Stop;
  }
  if (held.id == kWound2 && (id == kWound1 || id == kWound2 || id == kWound3)) {
    held = BuffList::getBuffById(kWound3);
    return Walk::Stop;
  }
  // A given 320 is left to the equal-id case, which refreshes its amount.
  if (held.id == kWound3 && (id == kWound1 || id == kWound2)) return Walk::Stop;
  if (held.id == id) {
    held.amountCount = buff.amountCount;
    return Walk::Refreshed;
  }
  return Walk::Next;
}

void applyFreshBuff(People& member, BuffId id, float extraBloodArtefact) {
  if (id == kStarving) {
    // With maximum 300 and blood 200, both end at 150; takeBuff() later doubles the maximum but
    // leaves blood alone.
    member.maxBlood /= 2;
    const int cap = static_cast<int>(member.maxBlood);
    if (member.blood > cap) member.blood = cap;
  } else if (id == kExtraBlood) {
    const int whole = static_cast<int>(member.maxBlood);
    member.maxBlood = static_cast<float>(whole + roundStatAmount(extraBloodArtefact * whole / 100));
  }
}

}  // namespace

BuffGiving giveBuff(People& member, const Buff& buff, float extraBloodArtefact) {
  BuffGiving giving;
  if (buff.id == kCurse || buff.id == kCurseStrike) {
    giving.curseMarked = true;
    if (!isCharacterOfTheCurse(member)) return giving;
  }
  if (buff.id == kCurseStrike) {
    // Of a maximum of 250 this takes 87: blood 200 falls to 113, while blood of 87 or less becomes
    // 1, so the strike never kills.
    const int strike = static_cast<int>(0.35 * member.maxBlood);
    member.blood = member.blood > strike ? member.blood - strike : 1;
    giving.curseOutbreak = 0;
    return giving;
  }
  if (buff.id == kCurse) giving.curseOutbreak = 1;

  std::vector<Buff>& held = member.buffs;
  for (size_t i = 0; i < held.size(); ++i) {
    const Walk walk = against(held[i], buff);
    if (walk != Walk::Next) return giving;
    if (i + 1 < held.size()) continue;
    // Reached only once the last held buff has let the new one pass, since takeBuff() erases from
    // the very vector being walked.
    if (inOneAtATimeGroup(buff.id)) {
      for (BuffId id : kOneAtATime) takeBuff(member, id);
      giving.groupReplaced = true;
    }
    break;
  }
  held.push_back(buff);
  giving.added = true;
  applyFreshBuff(member, buff.id, extraBloodArtefact);
  return giving;
}

bool takeBuff(People& member, BuffId id) {
  auto it = std::find_if(member.buffs.begin(), member.buffs.end(), [id](const Buff& b) { return b.id == id; });
  if (it == member.buffs.end()) return false;
  member.buffs.erase(it);
  if (id == kStarving) member.maxBlood *= 2;
  return true;
}
