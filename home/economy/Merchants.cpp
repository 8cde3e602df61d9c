/*
 * Plans the merchants' visits, starts and ends them, and stocks what they sell. LaiFang draws up
 * the plan, LaiFangAdd compares it with the clock on each call and reports arrivals and
 * departures, and departed closes a visit. One merchant at most is present at a time, held in
 * LF_id with -1 for none. An arrival calls InitJiaoYi, which fills the stock anew.
 */
#include "home/economy/Merchants.h"

#include <algorithm>
#include <array>

#include "common/SharedKeys.h"
#include "engine/base/Log.h"
#include "home/HomeSave.h"

namespace merchants {

namespace {

constexpr int kMerchantTypes = 3;

struct SiteItem {
  int item;
  int site;
};
constexpr std::array<SiteItem, 8> kSiteItems = {
    {{450, 1}, {451, 2}, {237, 3}, {238, 4}, {176, 5}, {175, 6}, {37, 7}, {38, 8}}};

// Ranges {low, high} by progress 2 to 5, drawn low to high - 1.
struct StapleRange {
  int item;
  std::array<std::array<int, 2>, 4> byProgress;
};
constexpr std::array<StapleRange, 9> kStaples = {{
    {5, {{{12, 25}, {15, 30}, {18, 35}, {25, 50}}}},
    {6, {{{7, 12}, {9, 16}, {10, 20}, {15, 30}}}},
    {7, {{{8, 20}, {12, 30}, {15, 40}, {15, 40}}}},
    {8, {{{7, 18}, {9, 20}, {12, 25}, {15, 30}}}},
    {10, {{{6, 16}, {12, 32}, {18, 48}, {25, 60}}}},
    {11, {{{7, 12}, {9, 16}, {10, 20}, {10, 20}}}},
    {12, {{{6, 16}, {12, 32}, {18, 48}, {18, 60}}}},
    {13, {{{6, 16}, {12, 32}, {18, 48}, {18, 60}}}},
    {87, {{{7, 12}, {9, 16}, {10, 20}, {15, 30}}}},
}};

bool listed(const HomeState& state, int progress, int item) {
  // The spaces stop item 5 from matching inside 15, so the lists need a space on both sides of
  // each number.
  const std::string framed = engine::format(" %d ", item);
  const int last = std::min(progress, static_cast<int>(state.merchants.JY_WuPinLie.size()) - 1);
  for (int p = 1; p <= last; ++p) {
    if (state.merchants.JY_WuPinLie[p].find(framed) != std::string::npos) return true;
  }
  return false;
}

bool switchedOff(const HomeState& state, int item) {
  // With "0" as the default, the item is withheld until its switch holds something else.
  if (item == 145) return state.save().mapSwitch("map1_switch_guyin_13_23", "0") == "0";
  if (item == 146) return state.save().mapSwitch("map2_switch_84_62_gongpin", "0") == "0";
  return false;
}

}  // namespace

void LaiFang(HomeState& state, RandomDraw draw) {
  const bool open = state.RW_DATA[6].obtained == 1;
  for (int t = 1; t <= kMerchantTypes; ++t) {
    LF_PlanEntry& entry = state.merchants.LF_plan[t];
    if (!open) {
      entry.tick = kNoVisit;
      continue;
    }
    entry.done = false;
    // 49 of the 99 possible draws bring a visit, at a tick from 80 to 299.
    entry.tick = draw(1, 100) > 50 ? draw(80, 300) : kNoVisit;
  }
}

VisitorFrame LaiFangAdd(HomeState& state, RandomDraw draw) {
  VisitorFrame frame;
  if (state.story.JQ_run) return frame;
  if (state.clock.DayInt == kSpecialVisitorTick && state.count(22) >= 20 && state.count(70) < 5 &&
      state.story.JuQing_ID < 1 && state.LF_id == -1 && state.RW_DATA[34].obtained != 1 &&
      state.save().mapProgress() >= 2 && state.save().defaultInt("JQ_DK", 0) <= 9) {
    state.story.JQ_pause = false;
    state.story.JQ_step = -12;
    state.story.JQ_run = true;
    frame.specialVisitor = true;
    return frame;
  }
  for (int t = 1; t <= kMerchantTypes && state.LF_id == -1; ++t) {
    const LF_PlanEntry& entry = state.merchants.LF_plan[t];
    // A planned tick that has passed still counts, so a merchant held up by another one can come
    // later.
    if (entry.tick < state.clock.DayInt && !entry.done && state.clock.timeint == 1) {
      state.LF_id = state.merchants.JY_type = t;
      state.merchants.LF_stay = 0;
      state.merchants.LF_state = 1;
      InitJiaoYi(state, t, draw);
      frame.arrives = t;
    }
  }
  if (state.LF_id != -1) {
    ++state.merchants.LF_stay;
    if (state.merchants.LF_stay > kStayFrames && state.merchants.LF_state == 1) {
      // Moving on from state 1 makes the departure be reported only once.
      state.merchants.LF_state = 4;
      frame.leaves = true;
    }
  }
  return frame;
}

void departed(HomeState& state) {
  // LF_id is the index, so the entry is marked before it is cleared. Without the mark, the overdue
  // entry would bring the same merchant back.
  if (state.LF_id >= 1 && state.LF_id <= kMerchantTypes) state.merchants.LF_plan[state.LF_id].done = true;
  state.LF_id = -1;
}

void InitJiaoYi(HomeState& state, int type, RandomDraw draw) {
  const int items = std::min(state.WuPinNum, static_cast<int>(state.merchants.SH_WP.size()));
  // Clearing comes before the type check, so an unknown type leaves an empty stock.
  for (int k = 0; k < items; ++k) state.merchants.SH_WP[k] = {-1, 0};
  if (type < 1 || type > kMerchantTypes) return;
  state.settings.Map_JD = state.save().mapProgress();
  for (int k = 0; k < items; ++k) {
    if (!listed(state, state.settings.Map_JD, k) || switchedOff(state, k)) continue;
    const WuPinMerchant& columns = state.WP_DATA[k].merchant[type - 1];
    if (!columns.soldBy || draw(0, 100) >= columns.stockChance) continue;
    const int site = siteOf(k);
    // Merchant 1 can sell site goods whatever the site's state; the others only while its TS_Map
    // entry is 0.
    if (type != 1 && site > 0 && state.sites.TS_Map[site] != 0) continue;
    int n = Get_jiaoyi_num(state.settings.Map_JD, k, draw);
    // Staples take their range by progress; the merchant's own columns serve the rest.
    if (n == kUnranged) n = draw(columns.stockMin, columns.stockMax + 1);
    state.merchants.SH_WP[k] = {k, static_cast<float>(n)};
  }
}

int Get_jiaoyi_num(int progress, int item, RandomDraw draw) {
  if (progress < 2 || progress > 5) return kUnranged;
  for (const StapleRange& staple : kStaples) {
    if (staple.item != item) continue;
    // Progress 2 is index 0: item 5 at progress 3 has {15, 30} and draws 15 to 29.
    const std::array<int, 2>& range = staple.byProgress[progress - 2];
    return draw(range[0], range[1]);
  }
  return kUnranged;
}

int siteOf(int item) {
  for (const SiteItem& s : kSiteItems) {
    if (s.item == item) return s.site;
  }
  return 0;
}

}  // namespace merchants
