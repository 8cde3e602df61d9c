// The tomb descent: party and backpack pre-filled from the last descent, the moves between the
// warehouse and the backpack, the quantity popup and the departure's hand-over keys.
#include <algorithm>
#include <cmath>

#include "common/SharedKeys.h"
#include "engine/base/Log.h"
#include "home/HomeSave.h"
#include "home/HomeState.h"
#include "model/HandOverLists.h"

namespace {

// The number held of this item is the number of places in the party.
constexpr int kPartyPlacesItem = 70;
constexpr int kLamp = 177;
constexpr int kLoadArtefact = 198;
constexpr int kLoadArtefactBonus = 80;
constexpr int kLeader = 10;
constexpr int kBackpackTags = 1000;
// Touch tags carry their list in the thousands and the row or slot in the rest; tags below half of
// this belong to the backpack.
constexpr int kWarehouseTags = 4000;
constexpr int kArtefactTags = 5000;
// Stands in for the load limit when an item weighs nothing; the stock still caps the quantity.
constexpr int64_t kNoLoadLimit = 999999;

// The fewest of these the backpack starts with when the warehouse holds them.
constexpr std::pair<int, int> kPrePacked[] = {{22, 20}, {16, 2}, {17, 1}, {18, 2}, {177, 1}};

// One full item's uses; a table without a maximum counts one use an item.
int usesPerItem(const WuPinDATA& item) {
  // At least 1, because the result is used as a divisor.
  return std::max(item.unitsPerStack, 1);
}

}  // namespace

int HomeState::partyPlaces() const {
  return std::clamp(static_cast<int>(count(kPartyPlacesItem)), 0, kPartyPlaces);
}

// Resets the descent and fills it from the last one. Row k of XM_CKList and of XM_WPList name the
// same item, what stays home and what is packed, and the move methods depend on that pairing. The
// rows must exist before the artefacts are slotted, since those are taken from the warehouse side.
void HomeState::prepareDescent() {
  descent.XiaMu_RenShu = partyPlaces();
  descent.XM_FZShown = descent.XM_FZ = 0;
  descent.XM_WPList.fill(JiaoYiDATA{-1, 0});
  descent.XM_CKList.fill(JiaoYiDATA{-1, 0});
  descent.XM_SQ.fill(-1);
  descent.XM_SQIndex.fill(-1);

  std::array<int, kDescentRows> previous{};
  bool lampCarried = false;
  int skipped = 0;
  for (const CarriedPair& pair : readCarriedList(save().lastCarriedItems())) {
    if (pair.itemId < 0 || pair.itemId >= kDescentRows || pair.itemId >= WuPinNum) {
      ++skipped;
      continue;
    }
    // Noted before the type R skip: a lamp of that type is packed by whether one was carried, not
    // by its amount.
    if (pair.itemId == kLamp && pair.amount > 0) lampCarried = true;
    const WuPinDATA& item = WP_DATA[pair.itemId];
    if (item.type == "R" || pair.amount <= 0) continue;
    const int d = usesPerItem(item);
    // The saved amounts are uses, rounded up to items: 12 uses at 5 an item make 2 full ones and a
    // started one, so 3.
    previous[pair.itemId] = pair.amount / d + (pair.amount % d > 0 ? 1 : 0);
  }
  if (skipped > 0) engine::log(engine::LogLevel::Warning, "home: %d entries of WP_List_last name no item", skipped);
  for (const auto& [id, fewest] : kPrePacked) previous[id] = std::max(previous[id], fewest);

  int row = 0;
  for (int id : descent.XM_AllowID) {
    // Items not held get no row, which keeps the rows in use together at the front.
    if (id < 0 || id >= WuPinNum || count(id) <= 0) continue;
    const float held = count(id);
    float packed = 0;
    if (WP_DATA[id].type != "R") {
      // Capped by the stock: with 20 wanted and 12 held, 12 are packed.
      if (previous[id] >= 1) packed = std::floor(std::min(static_cast<float>(previous[id]), held));
    } else if (id == kLamp) {
      packed = lampCarried ? 1 : 0;
    } else {
      // Other items of type R go along in full.
      packed = held;
    }
    descent.XM_CKList[row] = {id, held - packed};
    descent.XM_WPList[row] = {id, packed};
    ++row;
  }

  int slot = 0;
  for (const ShenQiPair& artefact : readShenQiList(save().artefacts())) {
    if (std::find(descent.XM_SQ.begin(), descent.XM_SQ.end(), artefact.itemId) != descent.XM_SQ.end()) continue;
    for (int k = 0; k < row; ++k) {
      // A saved artefact is slotted again only if the warehouse side still has one. XM_SQIndex
      // keeps the row so that takeArtefactOut can return the piece there.
      if (descent.XM_CKList[k].id != artefact.itemId || descent.XM_CKList[k].amount < 1) continue;
      descent.XM_CKList[k].amount -= 1;
      descent.XM_SQ[slot] = artefact.itemId;
      descent.XM_SQIndex[slot++] = k;
      break;
    }
  }

  descent.XM_Party.fill(-1);
  descent.XM_RWList.fill(XiaMuCandidate{});
  int listed = 0;
  for (int k = 0; k < kRosterCount; ++k) {
    const int id = RW_order[k];
    if (id >= 0 && id < kRosterRecords && RW_DATA[id].obtained == 1) descent.XM_RWList[listed++] = {id, 0};
  }
  const std::vector<int> last = readPartyList(save().lastParty());
  // A member who can't come leaves the place at -1, which pickCandidate fills first.
  for (size_t place = 0; place < last.size() && place < kPartyPlaces; ++place) {
    const int id = characterOfNumber(last[place]);
    if (id < 0 || id >= kRosterCount || RW_DATA[id].obtained != 1) continue;
    for (XiaMuCandidate& candidate : descent.XM_RWList) {
      // The picked test keeps a character named twice in the saved party from taking two places.
      if (candidate.id != id || candidate.picked) continue;
      candidate.picked = 1;
      descent.XM_Party[place] = id;
      break;
    }
  }
}

// Puts the candidate in the first free place among the first XiaMu_RenShu. A blank or already
// picked entry is ignored, and Full leaves both lists as they were.
HomeState::PartyPick HomeState::pickCandidate(int entry) {
  if (entry < 0 || entry >= kRosterListed || descent.XM_RWList[entry].id < 0 || descent.XM_RWList[entry].picked) {
    return PartyPick::Ignored;
  }
  for (int place = 0; place < descent.XiaMu_RenShu; ++place) {
    if (descent.XM_Party[place] != -1) continue;
    descent.XM_Party[place] = descent.XM_RWList[entry].id;
    descent.XM_RWList[entry].picked = 1;
    return PartyPick::Picked;
  }
  return PartyPick::Full;
}

// Frees the candidate for picking and closes the gap, so later members move up: 10, 3, 7 without
// place 1 becomes 10, 7. Place numbers read before the call are stale after it.
void HomeState::dropPlace(int place) {
  if (place < 0 || place >= kPartyPlaces || descent.XM_Party[place] < 0) return;
  for (int k = 0; k < kRosterCount; ++k) {
    if (descent.XM_RWList[k].id != descent.XM_Party[place]) continue;
    descent.XM_RWList[k].picked = 0;
    break;
  }
  descent.XM_Party[place] = -1;
  XMZhengLi();
}

void HomeState::XMZhengLi() {
  // The stable form keeps the members in the order they were picked.
  std::stable_partition(descent.XM_Party.begin(), descent.XM_Party.end(), [](int id) { return id != -1; });
}

// The missing leader is reported before open places: three members for four places give PlacesOpen
// only if character 10 is among them.
HomeState::PartyConfirm HomeState::confirmParty() const {
  const int members =
      static_cast<int>(std::count_if(descent.XM_Party.begin(), descent.XM_Party.end(), [](int id) { return id >= 0; }));
  if (std::find(descent.XM_Party.begin(), descent.XM_Party.end(), kLeader) == descent.XM_Party.end())
    return PartyConfirm::NoTen;
  return partyPlaces() <= members ? PartyConfirm::Ready : PartyConfirm::PlacesOpen;
}

bool HomeState::isArtefact(int id) const {
  return id >= 0 && id < kHomeItemRows && WP_DATA[id].type == "S";
}

// Summed afresh from the backpack rows after each move, so the load can't drift from the list.
// Artefacts weigh nothing here, and a fraction of an item is dropped.
int HomeState::backpackLoad() const {
  int load = 0;
  for (const JiaoYiDATA& entry : descent.XM_WPList) {
    if (entry.id < 0 || entry.amount <= 0 || isArtefact(entry.id)) continue;
    load += WP_DATA[entry.id].weight * static_cast<int>(entry.amount);
  }
  return load;
}

// XM_FZShown is the limit in force, the base XM_FZMax plus the artefact's bonus: a base of 200
// becomes 280 with item 198 slotted. XM_FZ is the load measured against it.
void HomeState::openBackpack() {
  descent.touchWP = -1;
  descent.isChangAn = false;
  descent.XM_FZShown = descent.XM_FZMax;
  if (std::find(descent.XM_SQ.begin(), descent.XM_SQ.end(), kLoadArtefact) != descent.XM_SQ.end())
    descent.XM_FZShown += kLoadArtefactBonus;
  descent.XM_FZ = backpackLoad();
}

// Moves from the warehouse row to the backpack row of the same index, or to a slot for an
// artefact, where quantity is ignored. For other items quantity must not exceed the stock, which
// isn't compared here.
HomeState::Move HomeState::BeiXuan_to_XuanZhong(int64_t quantity, int entry) {
  if (entry < 0 || entry >= kDescentRows || descent.XM_CKList[entry].id < 0) return Move::Nothing;
  JiaoYiDATA& home = descent.XM_CKList[entry];
  JiaoYiDATA& pack = descent.XM_WPList[entry];
  if (home.id == kLamp && pack.amount > 0) return Move::OneLampOnly;
  // Direct moves wait while the quantity popup is open, as its tcMax was worked out from the
  // current amounts.
  if (descent.isChangAn) return Move::PopupOpen;
  Move move = Move::Nothing;
  if (isArtefact(home.id) && home.amount > 0) {
    // One piece fills one slot, and an artefact is slotted once.
    const auto empty = std::find(descent.XM_SQ.begin(), descent.XM_SQ.end(), -1);
    if (std::find(descent.XM_SQ.begin(), descent.XM_SQ.end(), home.id) != descent.XM_SQ.end()) {
      move = Move::AlreadySlotted;
    } else if (empty == descent.XM_SQ.end()) {
      move = Move::SlotsFull;
    } else {
      const auto k = static_cast<size_t>(empty - descent.XM_SQ.begin());
      descent.XM_SQ[k] = home.id;
      descent.XM_SQIndex[k] = entry;
      home.amount -= 1;
      if (home.id == kLoadArtefact) descent.XM_FZShown = descent.XM_FZMax + kLoadArtefactBonus;
      move = Move::Moved;
    }
  } else if (home.amount > 0) {
    // Reaching the limit exactly is allowed: at 90 of 100, three items of weight 3 fit with 99,
    // and four are refused with 102.
    if (descent.XM_FZShown < descent.XM_FZ + quantity * WP_DATA[home.id].weight) {
      move = Move::TooHeavy;
    } else {
      pack.amount += static_cast<float>(quantity);
      home.amount -= static_cast<float>(quantity);
      move = Move::Moved;
    }
  }
  descent.XM_FZ = backpackLoad();
  return move;
}

HomeState::Move HomeState::XuanZhong_to_BeiXuan(int64_t quantity, int entry) {
  if (descent.isChangAn) return Move::PopupOpen;
  if (entry < 0 || entry >= kDescentRows || descent.XM_WPList[entry].id < 0) return Move::Nothing;
  JiaoYiDATA& pack = descent.XM_WPList[entry];
  // These two items can't be unpacked once they are in the backpack.
  if (pack.id == 282 || pack.id == 229) return Move::MustStay;
  if (pack.amount <= 0) return Move::Nothing;
  descent.XM_CKList[entry].amount += static_cast<float>(quantity);
  pack.amount -= static_cast<float>(quantity);
  descent.XM_FZ = backpackLoad();
  return Move::Moved;
}

// Gives the piece back to the row it came from. Taking out item 198 lowers the limit and may leave
// the load above it; checkDeparture then refuses to leave.
bool HomeState::takeArtefactOut(int slot) {
  if (slot < 0 || slot >= kArtefactSlots || descent.XM_SQ[slot] < 0) return false;
  if (descent.XM_SQ[slot] == kLoadArtefact) descent.XM_FZShown = descent.XM_FZMax;
  const int entry = descent.XM_SQIndex[slot];
  if (entry >= 0 && entry < kDescentRows) descent.XM_CKList[entry].amount += 1;
  descent.XM_SQ[slot] = -1;
  descent.XM_SQIndex[slot] = -1;
  descent.XM_FZ = backpackLoad();
  return true;
}

// A tag of 4012 means row 12 and 5001 means artefact slot 1. Backpack tags can be looked up in
// XM_CKList too, because both lists share their rows.
int HomeState::touchedItem() const {
  if (descent.touchWP >= kArtefactTags) {
    const int slot = descent.touchWP - kArtefactTags;
    return slot < kArtefactSlots ? descent.XM_SQ[slot] : -1;
  }
  const int entry = descent.touchWP % 1000;
  return descent.touchWP >= 0 && entry < kDescentRows ? descent.XM_CKList[entry].id : -1;
}

// Sets the range and the direction for confirmQuantity: mode 1 unpacks, 4 packs and 5 empties an
// artefact slot. The popup counts as open only if at least one piece can move.
bool HomeState::openQuantityPopup() {
  if (descent.touchWP < 0) return false;
  descent.tcNum = 1;
  descent.tcIndex = descent.touchWP % 1000;
  const int item = touchedItem();
  if (item < 0) return false;
  if (descent.touchWP < kWarehouseTags / 2) {
    if (descent.tcIndex >= kDescentRows) return false;
    descent.tcMax = static_cast<int64_t>(descent.XM_WPList[descent.tcIndex].amount);
    descent.tcMode = 1;
  } else if (descent.touchWP < kArtefactTags) {
    if (descent.tcIndex >= kDescentRows) return false;
    const int w = WP_DATA[item].weight;
    // The room left divided by the weight: 10 left at weight 3 allows 3, and a stock of 2 then
    // lowers that to 2. A weight below 1 is kept out of the division.
    descent.tcMax = w < 1 ? kNoLoadLimit : (descent.XM_FZShown - descent.XM_FZ) / w;
    descent.tcMax = std::min(descent.tcMax, static_cast<int64_t>(descent.XM_CKList[descent.tcIndex].amount));
    descent.tcMode = 4;
  } else {
    if (descent.tcIndex >= kArtefactSlots) return false;
    descent.tcMax = 1;
    descent.tcMode = 5;
  }
  if (item == kLamp) descent.tcMax = 1;
  descent.isChangAn = descent.tcMax > 0;
  return descent.isChangAn;
}

void HomeState::stepQuantity(int delta) {
  // The inner maximum keeps the upper bound from falling below 1, which std::clamp does not
  // permit.
  descent.tcNum = std::clamp<int64_t>(descent.tcNum + delta, 1, std::max<int64_t>(descent.tcMax, 1));
}

// Maps 1 to tcMax onto 0 to 100: 3 of 5 is 50. A maximum of 1 gives 0, since the divisor would be
// zero.
int HomeState::quantityPercent() const {
  return descent.tcMax > 1 ? static_cast<int>((descent.tcNum - 1) * 100 / (descent.tcMax - 1)) : 0;
}

// The inverse, rounded down: 60 percent of a maximum of 5 gives 3, which quantityPercent reads
// back as 50.
void HomeState::setQuantityPercent(int percent) {
  descent.tcNum = (descent.tcMax - 1) * percent / 100 + 1;
}

HomeState::Move HomeState::confirmQuantity() {
  // Cleared first, because both move methods answer PopupOpen while it is set.
  descent.isChangAn = false;
  switch (descent.tcMode) {
    case 1:
      return XuanZhong_to_BeiXuan(descent.tcNum, descent.tcIndex);
    case 4:
      return BeiXuan_to_XuanZhong(descent.tcNum, descent.tcIndex);
    case 5:
      return takeArtefactOut(descent.tcIndex) ? Move::Moved : Move::Nothing;
    default:
      return Move::Nothing;
  }
}

// Pairs the slotted artefacts with their levels; checkDeparture takes an empty text to mean that
// none is slotted.
std::string HomeState::artefactText() const {
  std::vector<ShenQiPair> slotted;
  for (int id : descent.XM_SQ) {
    if (id >= 0) slotted.push_back({id, WP_DATA[id].level});
  }
  return shenQiListText(slotted);
}

// The first obstacle found is the one returned. The artefact pointer is written only with
// ArtefactLeftBehind, which names the first held one in the range when no slot is filled.
HomeState::Departure HomeState::checkDeparture(int* artefact) const {
  if (descent.XM_FZShown < descent.XM_FZ) return Departure::TooHeavy;
  const bool packed = std::any_of(descent.XM_WPList.begin(), descent.XM_WPList.end(),
                                  [](const JiaoYiDATA& entry) { return entry.id >= 0 && entry.amount > 0; });
  if (!packed) return Departure::Empty;
  if (artefactText().empty()) {
    for (int id = kFirstHandedArtefact; id <= kLastHandedArtefact; ++id) {
      if (count(id) <= 0) continue;
      *artefact = id;
      return Departure::ArtefactLeftBehind;
    }
  }
  return Departure::Go;
}

// Commits the descent: the party leaves its sites, the packed items leave the warehouse, and the
// save receives the lists. It does no checks of its own, so checkDeparture comes first.
void HomeState::depart() {
  save().setDescentArtefacts(artefactText());
  // The hauls are settled before the party's sites are cleared and before the money is counted.
  deliverAllHauls();
  std::string party;
  for (int id : descent.XM_Party) {
    if (id < 0) continue;
    RenWuDATA& r = RW_DATA[id];
    r.place = 5;
    r.TanSuo_ID = -1;
    r.post = -1;
    save().setCharacterSite(id, -1);
    // Number and level share one figure: id 10 at level 3 is written as 311.
    party += engine::format(party.empty() ? "%d" : "_%d", id + 1 + 100 * r.level);
  }
  save().setParty(party);
  // The map keeps no more money than the home stores; a count of 2^31 and more is no int.
  const double money = count(kMoneyItem);
  save().setCarriedMoney(money > 0 ? static_cast<int>(std::min(money, static_cast<double>(kMaxStoredCount))) : 0);
  std::string items;
  for (const JiaoYiDATA& entry : descent.XM_WPList) {
    if (entry.id < 0 || entry.amount <= 0) continue;
    const WuPinDATA& item = WP_DATA[entry.id];
    const int d = usesPerItem(item);
    int spent = 0;
    // Slotted artefacts travel through artefactText; an artefact in a backpack row is listed
    // without being taken from the warehouse.
    if (!isArtefact(entry.id)) {
      SetWuPins(entry.id, -static_cast<int64_t>(entry.amount), "XiaMu");
      // A started item goes along with the uses it has left: 3 items of 10 uses, one with 4 left,
      // make 30 - 6 = 24. The durability is read before it is reset, and those left at home then
      // have no started item.
      if (item.durability > 0) {
        spent = d - item.durability;
        SetWuPinNJ(entry.id, 0);
      }
    }
    const double uses = static_cast<double>(entry.amount) * d - spent;
    items += engine::format(items.empty() ? "%d,%.0f" : "_%d,%.0f", entry.id, uses);
  }
  save().setDeparture(items, descent.XM_MapName);
}
