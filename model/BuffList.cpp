/*
 * Builds a Buff from its table row. getBuffById() begins with a complete default, returns it as it
 * is when no row has the id, and otherwise overwrites the icon, target, mode, flags and chance
 * before applyEffect() folds each effect into the explain block. Each call searches the rows anew
 * and returns a separate value, so a caller can change its counters without touching the table.
 */
#include "model/BuffList.h"

#include <algorithm>

#include "model/tables/BuffTable.h"

namespace {

// Writes one effect into its field; a second effect for the same slot replaces the first value,
// except that controls add up.
void applyEffect(BuffExplain& e, const BuffEffect& effect) {
  // The eight per-type slots leave this as it is, so they are listed as TypeBonus.
  BuffExplainType type = BuffExplainType::TypeBonus;
  switch (effect.slot) {
    case BuffSlot::None:
      return;
    case BuffSlot::Blood:
      e.bloodValue = effect.value;
      type = BuffExplainType::Blood;
      break;
    case BuffSlot::Reduction:
      e.reductionValue = effect.value;
      type = BuffExplainType::Reduction;
      break;
    case BuffSlot::Attack:
      e.attackValue = effect.value;
      type = BuffExplainType::Attack;
      break;
    case BuffSlot::Speed:
      e.speedValue = effect.value;
      type = BuffExplainType::Speed;
      break;
    case BuffSlot::Dodge:
      e.dodgeValue = effect.value;
      type = BuffExplainType::Dodge;
      break;
    case BuffSlot::Extra:
      e.extraValue = effect.value;
      type = BuffExplainType::Extra;
      break;
    case BuffSlot::AttackVsType1:
      e.attackVsType1 = effect.value;
      break;
    case BuffSlot::AttackVsType2:
      e.attackVsType2 = effect.value;
      break;
    case BuffSlot::AttackVsType4:
      e.attackVsType4 = effect.value;
      break;
    case BuffSlot::AttackVsType3:
      e.attackVsType3 = effect.value;
      break;
    case BuffSlot::ReductionVsType1:
      e.reductionVsType1 = effect.value;
      break;
    case BuffSlot::ReductionVsType2:
      e.reductionVsType2 = effect.value;
      break;
    case BuffSlot::ReductionVsType4:
      e.reductionVsType4 = effect.value;
      break;
    case BuffSlot::ReductionVsType3:
      e.reductionVsType3 = effect.value;
      break;
    case BuffSlot::Control:
      type = BuffExplainType::Control;
      // A value of 0 adds no control, yet the Control type can still be listed below.
      if (effect.value != 0) e.controls.push_back(static_cast<BuffControlType>(effect.value));
      break;
  }
  // The value is stored either way; the flag decides only whether the kind appears in types.
  if (effect.listed) e.types.push_back(type);
}

Buff defaultBuff(BuffId id) {
  Buff b;
  b.iconPath = "battle/buff/meitu.png";
  b.id = id;
  b.setConsumptionMode(BuffConsumptionMode::Actions, 0);
  b.targetKind = 13;
  b.chance = 100;
  b.inBattle = true;
  return b;
}

}  // namespace

Buff BuffList::getBuffById(BuffId id) {
  Buff b = defaultBuff(id);
  auto rows = buffRows();
  auto row = std::find_if(rows.begin(), rows.end(), [id](const BuffRow& r) { return r.id == id; });
  if (row == rows.end()) return b;

  // An empty icon name gives an empty path rather than "battle/buff/.png".
  b.iconPath = row->icon[0] == '\0' ? std::string() : std::string("battle/buff/") + row->icon + ".png";
  b.targetKind = row->targetKind;
  if (row->mode == BuffConsumptionMode::Once || row->mode == BuffConsumptionMode::Lasting) {
    // This overload leaves the counters alone, so they keep the zeros from defaultBuff().
    b.setConsumptionMode(row->mode);
    // A lasting blood buff with a count changes blood only on every (count + 1)-th map update.
    if (row->mode == BuffConsumptionMode::Lasting) b.actionCount = row->count;
  } else {
    b.setConsumptionMode(row->mode, row->count);
  }
  b.inBattle = (row->flags & kBuffInBattle) != 0;
  b.keptAfterBattle = (row->flags & kBuffKept) != 0;
  b.harmful = (row->flags & kBuffHarmful) != 0;
  b.poison = (row->flags & kBuffPoison) != 0 ? 1 : 0;
  b.atBattleStart = (row->flags & kBuffAtStart) != 0 ? 1 : 0;
  b.chance = row->chance;

  b.explain = BuffExplain::create();
  for (const BuffEffect& effect : row->effects) applyEffect(b.explain, effect);
  return b;
}
