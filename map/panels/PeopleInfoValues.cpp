/*
 * Works out the figures and buff texts that the information panel shows for one member.
 * derivePeopleInfo sums rounded percentages of the base values, so bonuses never compound with
 * each other. buffRowFor picks text keys from the buff's id and lets its later cases replace the
 * text of earlier ones. Both read artefact levels from the carried list, the first among a limited
 * number of entries and the second in the whole list.
 */
#include "map/panels/PeopleInfoValues.h"

#include <cmath>
#include <cstdint>

#include "catalog/PeopleList.h"
#include "catalog/ShenQiTable.h"
#include "engine/base/Log.h"
#include "map/panels/ShenQiText.h"

namespace {

// The panel reads an artefact's level among the first eight entries of the list.
constexpr size_t kLevelEntries = 8;

int H(float x) {
  return PeopleList::sishewuru(x);
}

struct ArtefactBuff {
  BuffId buff;
  int artefact;
};
constexpr ArtefactBuff kArtefactBuffs[] = {{806, 192}, {817, 186}, {818, 187}, {819, 188}, {823, 193},
                                           {824, 194}, {825, 195}, {826, 196}, {827, 197}, {828, 200}};

bool isWoundOrDark(BuffId id) {
  return id == 318 || id == 319 || id == 320 || id == 323;
}

}  // namespace

PeopleInfoValues derivePeopleInfo(const People& member, const std::vector<Prop>& artefacts,
                                  const std::string& carried) {
  PeopleInfoValues v;
  const int M = static_cast<int>(member.maxBlood);
  v.attack = member.attack;
  // Integer division drops the remainder: a speed of 70 gives 42. A speed of 0 gives 0 instead of
  // dividing by zero.
  v.rate = member.speed != 0 ? 3000 / member.speed : 0;
  v.dodge = member.dodge;
  v.carry = member.carryWeight;
  v.food = member.foodPerMeal;
  const float A = static_cast<float>(v.attack);
  int penalty = 0, boost = 0, artefactAttack = 0;
  for (const Buff& buff : member.buffs) {
    if (!listedOnPanel(buff)) continue;
    const float q = static_cast<float>(buff.explain.attackValue);
    // The absolute value lets the table hold either sign: attack 50 with -20 gives a penalty of
    // 10, subtracted at the end.
    if (isWoundOrDark(buff.id)) penalty += H(A * std::fabs(q / 100));
    if (buff.id == 179) boost += H(A * q / 100);
  }
  // The leading "_" lets the first entry match the same "_id" search as the later ones.
  const std::string search = "_" + carried;
  for (const Prop& artefact : artefacts) {
    const int a = artefact.id;
    if (search.find(engine::format("_%d", a)) == std::string::npos) continue;
    const float value = shenQiBonus(a, shenQiLevel(carried, a, kLevelEntries));
    switch (a) {
      case 187:
        v.rateBonus = H(static_cast<float>(v.rate) * value / 100);
        break;
      case 188:
        v.dodgeBonus = H(static_cast<float>(v.dodge) * value / 100);
        break;
      case 189:
        // This artefact gives a fixed tenth of the attack, whatever its level.
        artefactAttack += H(A * 0.1f);
        break;
      case 192:
        // The maximum already contains the bonus, so the share is found by dividing it back out:
        // 120 with a value of 20 gives 120 - 120 / 1.2 = 20, and shownBlood becomes 100.
        v.bloodBonus = H(static_cast<float>(M) - static_cast<float>(M) / (value / 100 + 1));
        break;
      case 182:
        artefactAttack += H(A * value / 100);
        break;
      default:
        break;
    }
  }
  v.shownBlood = v.bloodBonus > 0 ? M - v.bloodBonus : M;
  v.attackModifier = artefactAttack + boost - penalty;
  return v;
}

BuffRow buffRowFor(const Buff& buff, const std::string& carried,
                   const std::function<std::string(const std::string&)>& text) {
  BuffRow row;
  if (buff.poison == 1) {
    row.nameKey = "315_name";
    if (buff.id == 110) {
      row.text = text("315_content1");
    } else if (buff.id >= 3004 && buff.id <= 3008) {
      row.text = text("315_content2");
    } else {
      // The sign is turned so that a loss stored as -5 reads as 5%.
      row.text = engine::format("%s%d%%%s%d%s", text("315_content").c_str(), -buff.explain.bloodValue,
                                text("315_1_content").c_str(), buff.amountCount, text("huihe").c_str());
    }
  } else {
    row.nameKey = engine::format("%d_name", buff.id);
    row.text = text(engine::format("%d_content", buff.id));
  }
  if (buff.id == 808 || buff.id == 809 || buff.id == 810) {
    row.text = engine::format("%s%d%s", text(engine::format("%d_content", buff.id)).c_str(), buff.amountCount,
                              text("huihe").c_str());
  }
  // Runs last, so an artefact's buff ends with its own content text, the number filled in from the
  // artefact's current level.
  for (const ArtefactBuff& entry : kArtefactBuffs) {
    if (entry.buff != buff.id) continue;
    const std::string key = engine::format("%d_content", buff.id);
    row.text = formatOneNumber(text(key), shenQiBonus(entry.artefact, shenQiLevel(carried, entry.artefact, SIZE_MAX)));
  }
  return row;
}
