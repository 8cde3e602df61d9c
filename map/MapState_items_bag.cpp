/*
 * Works out what using an item from the bag does, and copies the item table to and from the bag's
 * slots. bagUseOf picks the kind of use; for items that need a member, useMemberItem applies the
 * buffs, healing and cures, and useOnePiece lowers a count as a step of its own. fillBag and
 * takeBag pair slot and item by index, so the slots must keep their order between the two calls.
 */
#include <algorithm>
#include <iterator>

#include "catalog/PeopleList.h"
#include "map/MapItems.h"
#include "map/MapState.h"

namespace {

constexpr int kReturnHomeItem = 177;
constexpr int kHomeBlockers[] = {59, 280};

struct BagRow {
  int first, last;  // the ids from first to last
  MapState::BagUse use;
};

// These ranges have to agree with the tables that carry the items out: kMemberItems here,
// kFoodItems and kDrugBuffs in map/MapState_food.cpp. Item 346 is used on one member, hence the
// gap in the buff drugs.
constexpr BagRow kBagRows[] = {
    {26, 26, MapState::BagUse::ChooseMember},   {49, 51, MapState::BagUse::ChooseMember},
    {83, 83, MapState::BagUse::ChooseMember},   {342, 343, MapState::BagUse::ChooseMember},
    {346, 346, MapState::BagUse::ChooseMember}, {356, 364, MapState::BagUse::ChooseMember},
    {334, 337, MapState::BagUse::FoodDrug},     {340, 340, MapState::BagUse::FoodDrug},
    {355, 355, MapState::BagUse::FoodDrug},     {338, 339, MapState::BagUse::BloodDrug},
    {341, 341, MapState::BagUse::BloodDrug},    {344, 345, MapState::BagUse::BuffDrug},
    {347, 354, MapState::BagUse::BuffDrug},
};

// A member-choice item besides the two care items: the buffs it gives, the group of buffs of
// which the member keeps only the given one, and whether it heals and cures too.
struct MemberItem {
  int id;
  int buffs[2];  // 0: none
  int groupFirst, groupLast;
  bool restores;  // full blood and no harmful buff but the darkness and starving
  int sound;
};

constexpr MemberItem kMemberItems[] = {
    {49, {808}, 0, 0, false, 28},         {50, {809}, 0, 0, false, 28},         {51, {810}, 0, 0, false, 28},
    {342, {4002}, 0, 0, true, 28},        {343, {4003}, 0, 0, true, 28},        {346, {4004}, 0, 0, false, 0},
    {356, {4007}, 4007, 4012, false, 28}, {357, {4008}, 4007, 4012, false, 28}, {358, {4009}, 4007, 4012, false, 28},
    {359, {4010}, 4007, 4012, false, 28}, {360, {4011}, 4007, 4012, false, 28}, {361, {4012}, 4007, 4012, false, 28},
    {362, {4013, 4053}, 0, 0, false, 0},  {363, {4014, 4054}, 0, 0, false, 28}, {364, {4015, 4055}, 0, 0, false, 28},
};

constexpr int kCareSound = 27;

const MemberItem* memberItem(int id) {
  const auto row =
      std::find_if(std::begin(kMemberItems), std::end(kMemberItems), [id](const MemberItem& m) { return m.id == id; });
  return row == std::end(kMemberItems) ? nullptr : row;
}

void restore(People& member) {
  // Blood already above the maximum is kept, not lowered.
  member.blood = std::max(member.blood, static_cast<int>(member.maxBlood));
  // Erasing re-examines the entry that moved into the freed place.
  std::erase_if(member.buffs,
                [](const Buff& b) { return b.harmful && b.id != kDarknessBuff && b.id != kStarvingBuff; });
}

}  // namespace

MapState::BagUse MapState::bagUseOf(int itemId) const {
  if (itemId == kReturnHomeItem) {
    // Only this item must be carried to get its use; ids in kBagRows are matched whatever their
    // count, so useMemberItem tests the count itself.
    const bool carried = static_cast<size_t>(itemId) < props.size() && props[itemId].count >= 1;
    return carried ? BagUse::ReturnHome : BagUse::Nothing;
  }
  for (const BagRow& row : kBagRows) {
    if (itemId >= row.first && itemId <= row.last) return row.use;
  }
  return BagUse::Nothing;
}

void MapState::fillBag(std::vector<WuPinDATA>& slots) {
  for (size_t id = 0; id < props.size() && id < slots.size(); ++id) {
    Prop& p = props[id];
    // Written into the item table itself, before propStackCount reads the item.
    if (p.stackSize == 0) p.stackSize = 1;
    WuPinDATA& slot = slots[id];
    slot.count = static_cast<float>(propStackCount(p));
    slot.key = p.code;
    slot.name = p.name;
    slot.description = p.description;
    slot.type = p.kindLetter;
    slot.longText = p.effectText;
    slot.infoText = p.extraText;
    slot.merchant[0].stockMin = p.extraValue;
  }
}

void MapState::takeBag(const std::vector<WuPinDATA>& slots) {
  for (size_t id = 0; id < props.size() && id < slots.size(); ++id) {
    Prop& p = props[id];
    const WuPinDATA& slot = slots[id];
    // For a stacked item the slot holds stacks, not pieces, so copying it back would turn 3 stacks
    // of 5 into 3 pieces; its count is left alone.
    if (p.stackSize <= 1) p.count = std::max(0, static_cast<int>(slot.count));
    p.code = slot.key;
    p.name = slot.name;
    p.description = slot.description;
    p.kindLetter = slot.type;
  }
}

MapState::HomeRefusal MapState::homeRefusal(int script1004Done, int script1037Done) const {
  // Tested first, so a party held back for both reasons gets StorySection.
  if (script1004Done == 1 && script1037Done == 0 && mapName == "map1") return HomeRefusal::StorySection;
  for (int blocker : kHomeBlockers) {
    if (static_cast<size_t>(blocker) < props.size() && props[blocker].count >= 1) return HomeRefusal::CarriesRelic;
  }
  return HomeRefusal::None;
}

bool MapState::useMemberItem(People& member, int itemId) {
  // An item not carried returns true without touching the member, as does an id missing from
  // kMemberItems.
  if (itemId < 0 || static_cast<size_t>(itemId) >= props.size() || props[itemId].count < 1) return true;
  if (itemId == 26 || itemId == 83) return useCareItem(member, itemId);
  const MemberItem* item = memberItem(itemId);
  if (!item) return true;
  for (int buff : item->buffs) {
    if (buff != 0) addBuff(member, buff);
  }
  if (item->restores) restore(member);
  // Item 357 gives 4008 and clears 4007 and 4009 to 4012. The inner loop repeats so that a buff
  // held more than once goes completely. A groupFirst of 0 skips the whole pass.
  for (int other = item->groupFirst; item->groupFirst != 0 && other <= item->groupLast; ++other) {
    if (other == item->buffs[0]) continue;
    while (initFiveDrugBuff(member, other)) removeBuff(member, other);
  }
  return true;
}

int MapState::memberItemSound(int itemId) {
  if (itemId == 26 || itemId == 83) return kCareSound;
  const MemberItem* item = memberItem(itemId);
  return item ? item->sound : 0;
}

int MapState::useOnePiece(int itemId) {
  if (itemId < 0 || static_cast<size_t>(itemId) >= props.size()) return 0;
  const int count = std::max(0, props[itemId].count - 1);
  props[itemId].count = count;
  return count;
}

float MapState::bloodPercent(const People& member) {
  // The catalogue's maximum wins over the member's own, which serves only when the id isn't found.
  const auto fresh = PeopleList::getPeopleByName(member.id);
  const float maximum = fresh ? fresh->maxBlood : member.maxBlood;
  return maximum > 0 ? static_cast<float>(member.blood) / maximum * 100 : 0;
}
