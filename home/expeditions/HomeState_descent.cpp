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

constexpr int kPartyPlacesItem = 70;
constexpr int kLamp = 177;
constexpr int kLoadArtefact = 198;
constexpr int kLoadArtefactBonus = 80;
constexpr int kLeader = 10;
constexpr int kBackpackTags = 1000;
constexpr int kWarehouseTags = 4000;
constexpr int kArtefactTags = 5000;
constexpr int64_t kNoLoadLimit = 999999;

// The fewest of these the backpack starts with when the warehouse holds them.
constexpr std::pair<int, int> kPrePacked[] = {{22, 20}, {16, 2}, {17, 1}, {18, 2}, {177, 1}};

// One full item's uses; a table without a maximum counts one use an item.
int usesPerItem(const WuPinDATA& item) {
  return std::max(item.unitsPerStack, 1);
}

}  // namespace

int HomeState::partyPlaces() const {
  return std::clamp(static_cast<int>(count(kPartyPlacesItem)), 0, kPartyPlaces);
}

void HomeState::prepareDescent() {
  XiaMu_RenShu = partyPlaces();
  XM_FZShown = XM_FZ = 0;
  XM_WPList.fill(JiaoYiDATA{-1, 0});
  XM_CKList.fill(JiaoYiDATA{-1, 0});
  XM_SQ.fill(-1);
  XM_SQIndex.fill(-1);

  std::array<int, kDescentRows> previous{};
  bool lampCarried = false;
  int skipped = 0;
  for (const CarriedPair& pair : readCarriedList(save().lastCarriedItems())) {
    if (pair.itemId < 0 || pair.itemId >= kDescentRows || pair.itemId >= WuPinNum) {
      ++skipped;
      continue;
    }
    if (pair.itemId == kLamp && pair.amount > 0) lampCarried = true;
    const WuPinDATA& item = WP_DATA[pair.itemId];
    if (item.type == "R" || pair.amount <= 0) continue;
    const int d = usesPerItem(item);
    previous[pair.itemId] = pair.amount / d + (pair.amount % d > 0 ? 1 : 0);
  }
  if (skipped > 0) engine::log(engine::LogLevel::Warning, "home: %d entries of WP_List_last name no item", skipped);
  for (const auto& [id, fewest] : kPrePacked) previous[id] = std::max(previous[id], fewest);

  int row = 0;
  for (int id : XM_AllowID) {
    if (id < 0 || id >= WuPinNum || count(id) <= 0) continue;
    const float held = count(id);
    float packed = 0;
    if (WP_DATA[id].type != "R") {
      if (previous[id] >= 1) packed = std::floor(std::min(static_cast<float>(previous[id]), held));
    } else if (id == kLamp) {
      packed = lampCarried ? 1 : 0;
    } else {
      packed = held;
    }
    XM_CKList[row] = {id, held - packed};
    XM_WPList[row] = {id, packed};
    ++row;
  }

  int slot = 0;
  for (const ShenQiPair& artefact : readShenQiList(save().artefacts())) {
    if (std::find(XM_SQ.begin(), XM_SQ.end(), artefact.itemId) != XM_SQ.end()) continue;
    for (int k = 0; k < row; ++k) {
      if (XM_CKList[k].id != artefact.itemId || XM_CKList[k].amount < 1) continue;
      XM_CKList[k].amount -= 1;
      XM_SQ[slot] = artefact.itemId;
      XM_SQIndex[slot++] = k;
      break;
    }
  }

  XM_Party.fill(-1);
  XM_RWList.fill(XiaMuCandidate{});
  int listed = 0;
  for (int k = 0; k < kRosterCount; ++k) {
    const int id = RW_order[k];
    if (id >= 0 && id < kRosterRecords && RW_DATA[id].obtained == 1) XM_RWList[listed++] = {id, 0};
  }
  const std::vector<int> last = readPartyList(save().lastParty());
  for (size_t place = 0; place < last.size() && place < kPartyPlaces; ++place) {
    const int id = characterOfNumber(last[place]);
    if (id < 0 || id >= kRosterCount || RW_DATA[id].obtained != 1) continue;
    for (XiaMuCandidate& candidate : XM_RWList) {
      if (candidate.id != id || candidate.picked) continue;
      candidate.picked = 1;
      XM_Party[place] = id;
      break;
    }
  }
}

HomeState::PartyPick HomeState::pickCandidate(int entry) {
  if (entry < 0 || entry >= kRosterListed || XM_RWList[entry].id < 0 || XM_RWList[entry].picked) {
    return PartyPick::Ignored;
  }
  for (int place = 0; place < XiaMu_RenShu; ++place) {
    if (XM_Party[place] != -1) continue;
    XM_Party[place] = XM_RWList[entry].id;
    XM_RWList[entry].picked = 1;
    return PartyPick::Picked;
  }
  return PartyPick::Full;
}

void HomeState::dropPlace(int place) {
  if (place < 0 || place >= kPartyPlaces || XM_Party[place] < 0) return;
  for (int k = 0; k < kRosterCount; ++k) {
    if (XM_RWList[k].id != XM_Party[place]) continue;
    XM_RWList[k].picked = 0;
    break;
  }
  XM_Party[place] = -1;
  XMZhengLi();
}

void HomeState::XMZhengLi() {
  std::stable_partition(XM_Party.begin(), XM_Party.end(), [](int id) { return id != -1; });
}

HomeState::PartyConfirm HomeState::confirmParty() const {
  const int members = static_cast<int>(std::count_if(XM_Party.begin(), XM_Party.end(), [](int id) { return id >= 0; }));
  if (std::find(XM_Party.begin(), XM_Party.end(), kLeader) == XM_Party.end()) return PartyConfirm::NoTen;
  return partyPlaces() <= members ? PartyConfirm::Ready : PartyConfirm::PlacesOpen;
}

bool HomeState::isArtefact(int id) const {
  return id >= 0 && id < kHomeItemRows && WP_DATA[id].type == "S";
}

int HomeState::backpackLoad() const {
  int load = 0;
  for (const JiaoYiDATA& entry : XM_WPList) {
    if (entry.id < 0 || entry.amount <= 0 || isArtefact(entry.id)) continue;
    load += WP_DATA[entry.id].weight * static_cast<int>(entry.amount);
  }
  return load;
}

void HomeState::openBackpack() {
  touchWP = -1;
  isChangAn = false;
  XM_FZShown = XM_FZMax;
  if (std::find(XM_SQ.begin(), XM_SQ.end(), kLoadArtefact) != XM_SQ.end()) XM_FZShown += kLoadArtefactBonus;
  XM_FZ = backpackLoad();
}

HomeState::Move HomeState::BeiXuan_to_XuanZhong(int64_t quantity, int entry) {
  if (entry < 0 || entry >= kDescentRows || XM_CKList[entry].id < 0) return Move::Nothing;
  JiaoYiDATA& home = XM_CKList[entry];
  JiaoYiDATA& pack = XM_WPList[entry];
  if (home.id == kLamp && pack.amount > 0) return Move::OneLampOnly;
  if (isChangAn) return Move::PopupOpen;
  Move move = Move::Nothing;
  if (isArtefact(home.id) && home.amount > 0) {
    // One piece fills one slot, and an artefact is slotted once.
    const auto empty = std::find(XM_SQ.begin(), XM_SQ.end(), -1);
    if (std::find(XM_SQ.begin(), XM_SQ.end(), home.id) != XM_SQ.end()) {
      move = Move::AlreadySlotted;
    } else if (empty == XM_SQ.end()) {
      move = Move::SlotsFull;
    } else {
      const auto k = static_cast<size_t>(empty - XM_SQ.begin());
      XM_SQ[k] = home.id;
      XM_SQIndex[k] = entry;
      home.amount -= 1;
      if (home.id == kLoadArtefact) XM_FZShown = XM_FZMax + kLoadArtefactBonus;
      move = Move::Moved;
    }
  } else if (home.amount > 0) {
    if (XM_FZShown < XM_FZ + quantity * WP_DATA[home.id].weight) {
      move = Move::TooHeavy;
    } else {
      pack.amount += static_cast<float>(quantity);
      home.amount -= static_cast<float>(quantity);
      move = Move::Moved;
    }
  }
  XM_FZ = backpackLoad();
  return move;
}

HomeState::Move HomeState::XuanZhong_to_BeiXuan(int64_t quantity, int entry) {
  if (isChangAn) return Move::PopupOpen;
  if (entry < 0 || entry >= kDescentRows || XM_WPList[entry].id < 0) return Move::Nothing;
  JiaoYiDATA& pack = XM_WPList[entry];
  if (pack.id == 282 || pack.id == 229) return Move::MustStay;
  if (pack.amount <= 0) return Move::Nothing;
  XM_CKList[entry].amount += static_cast<float>(quantity);
  pack.amount -= static_cast<float>(quantity);
  XM_FZ = backpackLoad();
  return Move::Moved;
}

bool HomeState::takeArtefactOut(int slot) {
  if (slot < 0 || slot >= kArtefactSlots || XM_SQ[slot] < 0) return false;
  if (XM_SQ[slot] == kLoadArtefact) XM_FZShown = XM_FZMax;
  const int entry = XM_SQIndex[slot];
  if (entry >= 0 && entry < kDescentRows) XM_CKList[entry].amount += 1;
  XM_SQ[slot] = -1;
  XM_SQIndex[slot] = -1;
  XM_FZ = backpackLoad();
  return true;
}

int HomeState::touchedItem() const {
  if (touchWP >= kArtefactTags) {
    const int slot = touchWP - kArtefactTags;
    return slot < kArtefactSlots ? XM_SQ[slot] : -1;
  }
  const int entry = touchWP % 1000;
  return touchWP >= 0 && entry < kDescentRows ? XM_CKList[entry].id : -1;
}

bool HomeState::openQuantityPopup() {
  if (touchWP < 0) return false;
  tcNum = 1;
  tcIndex = touchWP % 1000;
  const int item = touchedItem();
  if (item < 0) return false;
  if (touchWP < kWarehouseTags / 2) {
    if (tcIndex >= kDescentRows) return false;
    tcMax = static_cast<int64_t>(XM_WPList[tcIndex].amount);
    tcMode = 1;
  } else if (touchWP < kArtefactTags) {
    if (tcIndex >= kDescentRows) return false;
    const int w = WP_DATA[item].weight;
    tcMax = w < 1 ? kNoLoadLimit : (XM_FZShown - XM_FZ) / w;
    tcMax = std::min(tcMax, static_cast<int64_t>(XM_CKList[tcIndex].amount));
    tcMode = 4;
  } else {
    if (tcIndex >= kArtefactSlots) return false;
    tcMax = 1;
    tcMode = 5;
  }
  if (item == kLamp) tcMax = 1;
  isChangAn = tcMax > 0;
  return isChangAn;
}

void HomeState::stepQuantity(int delta) {
  tcNum = std::clamp<int64_t>(tcNum + delta, 1, std::max<int64_t>(tcMax, 1));
}

int HomeState::quantityPercent() const {
  return tcMax > 1 ? static_cast<int>((tcNum - 1) * 100 / (tcMax - 1)) : 0;
}

void HomeState::setQuantityPercent(int percent) {
  tcNum = (tcMax - 1) * percent / 100 + 1;
}

HomeState::Move HomeState::confirmQuantity() {
  isChangAn = false;
  switch (tcMode) {
    case 1:
      return XuanZhong_to_BeiXuan(tcNum, tcIndex);
    case 4:
      return BeiXuan_to_XuanZhong(tcNum, tcIndex);
    case 5:
      return takeArtefactOut(tcIndex) ? Move::Moved : Move::Nothing;
    default:
      return Move::Nothing;
  }
}

std::string HomeState::artefactText() const {
  std::vector<ShenQiPair> slotted;
  for (int id : XM_SQ) {
    if (id >= 0) slotted.push_back({id, WP_DATA[id].level});
  }
  return shenQiListText(slotted);
}

HomeState::Departure HomeState::checkDeparture(int* artefact) const {
  if (XM_FZShown < XM_FZ) return Departure::TooHeavy;
  const bool packed = std::any_of(XM_WPList.begin(), XM_WPList.end(),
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

void HomeState::depart() {
  save().setDescentArtefacts(artefactText());
  deliverAllHauls();
  std::string party;
  for (int id : XM_Party) {
    if (id < 0) continue;
    RenWuDATA& r = RW_DATA[id];
    r.place = 5;
    r.TanSuo_ID = -1;
    r.post = -1;
    save().setCharacterSite(id, -1);
    party += engine::format(party.empty() ? "%d" : "_%d", id + 1 + 100 * r.level);
  }
  save().setParty(party);
  // The map keeps no more money than the home stores; a count of 2^31 and more is no int.
  const double money = count(kMoneyItem);
  save().setCarriedMoney(money > 0 ? static_cast<int>(std::min(money, static_cast<double>(kMaxStoredCount))) : 0);
  std::string items;
  for (const JiaoYiDATA& entry : XM_WPList) {
    if (entry.id < 0 || entry.amount <= 0) continue;
    const WuPinDATA& item = WP_DATA[entry.id];
    const int d = usesPerItem(item);
    int spent = 0;
    if (!isArtefact(entry.id)) {
      SetWuPins(entry.id, -static_cast<int64_t>(entry.amount), "XiaMu");
      if (item.durability > 0) {
        spent = d - item.durability;
        SetWuPinNJ(entry.id, 0);
      }
    }
    const double uses = static_cast<double>(entry.amount) * d - spent;
    items += engine::format(items.empty() ? "%d,%.0f" : "_%d,%.0f", entry.id, uses);
  }
  save().setDeparture(items, XM_MapName);
}
