// The party-and-tools panel's lists: characters moved between home and a site, tools pending.
#include "engine/base/Log.h"
#include "home/HomeSave.h"
#include "home/HomeState.h"

// Splits the obtained characters into those at site TS_ID and the rest, in roster order, and sets
// up the tool slots. TS_ID must be a valid site, as it indexes TS_WP. Calling it again drops
// uncommitted changes to these lists.
void HomeState::fillSiteLists() {
  sites.TS_RW_jia.fill(-1);
  sites.TS_RW_wai.fill(-1);
  int home = 0, site = 0;
  for (int k = 0; k < kRosterCount; ++k) {
    const int id = RW_order[k];
    if (id < 0 || id >= kRosterRecords || RW_DATA[id].obtained != 1) continue;
    if (RW_DATA[id].TanSuo_ID == sites.TS_ID) {
      sites.TS_RW_wai[site++] = id;
    } else {
      // This list also takes characters working at other sites, which is why commitSite checks the
      // site before calling one home.
      sites.TS_RW_jia[home++] = id;
    }
  }
  for (int slot = 0; slot < kToolSlots; ++slot) {
    const int tool = sites.TS_WP[sites.TS_ID][slot].id;
    const float held = tool >= 0 && tool < kHomeItemRows ? WP_DATA[tool].count : 0;
    sites.TS_OwnWP[slot] = {held > 0 ? tool : -1, held};
    sites.TS_AddWP[slot] = {tool, 0};
  }
}

// Closes the gaps in place: 4, -1, 7 becomes 4, 7, -1. The write position can't pass the read
// position, so no id is lost.
void HomeState::TSZhengLi() {
  for (auto* list : {&sites.TS_RW_jia, &sites.TS_RW_wai}) {
    int next = 0;
    for (int id : *list) {
      if (id != -1) (*list)[next++] = id;
    }
    for (int k = next; k < kRosterRecords; ++k) (*list)[k] = -1;
  }
}

// Owned tools are counted in pieces and pending ones in seconds: one piece with a toolTime of 600
// adds 600. The warehouse itself isn't charged until commitSite.
bool HomeState::addPendingTool(int ownedSlot) {
  if (ownedSlot < 0 || ownedSlot >= kToolSlots) return false;
  JiaoYiDATA& owned = sites.TS_OwnWP[ownedSlot];
  if (owned.id < 0 || owned.amount <= 0) return false;
  for (int j = 0; j < kToolSlots; ++j) {
    // Takes the first slot that is empty or already holds this tool.
    if (sites.TS_AddWP[j].id != -1 && sites.TS_AddWP[j].id != owned.id) continue;
    owned.amount -= 1;
    sites.TS_AddWP[j].id = owned.id;
    sites.TS_WP[sites.TS_ID][j].id = owned.id;
    sites.TS_AddWP[j].amount += static_cast<float>(WP_DATA[owned.id].toolTime);
    return true;
  }
  return false;
}

bool HomeState::takeBackPendingTool(int slot, bool* working) {
  *working = false;
  if (slot < 0 || slot >= kToolSlots) return false;
  JiaoYiDATA& pending = sites.TS_AddWP[slot];
  // With nothing pending there is nothing to give back; working tells the caller that the slot's
  // tool still has seconds to run.
  if (pending.amount <= 0) {
    *working = sites.TS_WP[sites.TS_ID][slot].secondsLeft > 0;
    return false;
  }
  for (JiaoYiDATA& owned : sites.TS_OwnWP) {
    if (owned.id != pending.id) continue;
    owned.amount += 1;
    break;
  }
  pending.amount -= static_cast<float>(WP_DATA[pending.id].toolTime);
  return true;
}

// Makes the panel's lists real. The first time tools are pending it marks the tip as shown and
// returns false with nothing changed, so the caller has to commit again.
bool HomeState::commitSite() {
  bool pendingTools = false;
  for (const JiaoYiDATA& pending : sites.TS_AddWP) pendingTools = pendingTools || pending.amount > 0;
  if (pendingTools && !save().toolTipShown()) {
    save().markToolTipShown();
    return false;
  }
  for (int id : sites.TS_RW_wai) {
    if (id < 0) continue;
    RenWuDATA& r = RW_DATA[id];
    r.TanSuo_ID = sites.TS_ID;
    save().setCharacterSite(id, sites.TS_ID);
    r.stationedAt = -1;
    // The post is the destination; TanSuoAdd sees that it differs from the place and starts the
    // walk.
    r.post = 6;
  }
  for (int id : sites.TS_RW_jia) {
    if (id < 0 || RW_DATA[id].TanSuo_ID != sites.TS_ID) continue;
    // Delivered while the character still belongs to the site, before the link is cleared.
    deliverHaul(id);
    RW_DATA[id].TanSuo_ID = -1;
    save().setCharacterSite(id, -1);
    RW_DATA[id].post = 0;
  }
  for (int slot = 0; slot < kToolSlots; ++slot) {
    const JiaoYiDATA& pending = sites.TS_AddWP[slot];
    TanSuoTool& tool = sites.TS_WP[sites.TS_ID][slot];
    tool.secondsLeft += pending.amount;
    if (pending.amount == 0 || pending.id < 0) continue;
    save().setToolSeconds(sites.TS_ID, slot, static_cast<int>(tool.secondsLeft));
    // Turns seconds back into pieces to pay: 1800 pending at 600 each costs 3.
    const int perUnit = WP_DATA[pending.id].toolTime;
    if (perUnit > 0)
      SetWuPins(pending.id, -static_cast<int64_t>(pending.amount / static_cast<float>(perUnit)), "TanSuo");
  }
  // Emptied so that another commit can't add and charge the same tools again.
  sites.TS_AddWP.fill(JiaoYiDATA{-1, 0});
  return true;
}
