// Exploration trips: the fixed tables, party strength, the one-second ticker, hauls and the
// idle settlement.
#include <algorithm>
#include <cmath>

#include "common/SharedKeys.h"
#include "engine/base/Log.h"
#include "home/HomeSave.h"
#include "home/HomeState.h"
#include "home/economy/Market.h"
#include "home/expeditions/ExpeditionTables.h"

namespace {

// Runs exploration trips along two paths that share the sites' parties, tools and find rows. TSadd
// catches the clocks up after an absence, then lets siteStep wear tools, add up strength and, once
// a trip's time is over, fill a haul for one party member. That haul stays with the site until
// deliverHaul credits its items; startPendingHauls only sets the carrier going. After a longer
// absence TSadd stores Home_Time3 and asks for settling, and settleIdleTime works out the finds
// without hauls and returns them uncredited.
constexpr int kTickerSites = 10;
// Must not be less than kTickerSites: a site is stored on the tick whose turn equals its index, so
// with fewer turns the last sites would never be stored.
constexpr int kSaveTurns = 10;
constexpr int kSettlementCap = 7200;
constexpr int kAwayCatchUp = 6;
constexpr int kAwaySettles = 60;
constexpr int kHaulItems = 10;
constexpr int kStrengthDoubler = 12;

// The finds of one row: the whole part of `base` when the chance is 100, else the successes of
// base + 1 trials of a draw from 1 to 99.
float rowFinds(float base, float chance, RandomDraw draw) {
  // A base of 2.7 at chance 50 makes three trials and gives 0 to 3 finds; at chance 100 it gives 2
  // without drawing.
  const int whole = static_cast<int>(base);
  if (chance == 100) return static_cast<float>(whole);
  int found = 0;
  for (int trial = 0; trial <= whole; ++trial) found += draw(1, 100) <= chance;
  return static_cast<float>(found);
}

// A sum kept as a float, as the whole number stored for it.
int storedWhole(float sum) {
  // The cap comes before the cast because converting a float beyond int's range is undefined. A
  // negative sum or NaN gives 0.
  return sum >= 0 ? static_cast<int>(std::min(sum, static_cast<float>(kMaxStoredCount))) : 0;
}

}  // namespace

void HomeState::setSiteTimes() {
  for (int s = 0; s < kSites; ++s) sites.TS_Time[s] = expedition_tables::siteBaseTime(s);
  sites.TS_Map[0] = 1;
}

void HomeState::setToolTable() {
  for (WuPinDATA& item : WP_DATA) item.toolTime = 0;
  for (int k = 0; k < expedition_tables::kToolKinds; ++k) {
    WuPinDATA& tool = WP_DATA[expedition_tables::kFirstTool + k];
    tool.toolTime = expedition_tables::kTools[k].seconds;
    for (int s = 0; s < expedition_tables::kToolSites; ++s) {
      tool.siteEfficiency[s] = expedition_tables::kTools[k].efficiency[s];
    }
  }
  for (auto& slots : sites.TS_WP) {
    for (int slot = 0; slot < kToolSlots; ++slot) {
      slots[slot].id = slot < expedition_tables::kToolKinds ? expedition_tables::kFirstTool + slot : -1;
    }
  }
}

void HomeState::XiaMuWuPin() {
  descent.XM_AllowID.fill(-1);
  std::copy(expedition_tables::kAllowedIds.begin(), expedition_tables::kAllowedIds.end(), descent.XM_AllowID.begin());
}

bool HomeState::stationed(int id, int site) const {
  return RW_DATA[id].obtained == 1 && RW_DATA[id].TanSuo_ID == site;
}

// Each further member counts 0.8 of the one before: three give 1 + 0.8 + 0.64 = 2.44, or 4.88 when
// id 12 is among them, whatever the order. Negative ids are passed over without using up a rank.
float HomeState::partyStrength(const std::vector<int>& characters) const {
  float sum = 0;
  bool doubled = false;
  int counted = 0;
  for (int id : characters) {
    if (id < 0) continue;
    sum += static_cast<float>(std::pow(0.8, counted++));
    doubled = doubled || id == kStrengthDoubler;
  }
  return doubled ? sum * 2 : sum;
}

float HomeState::partyStrength(int site, std::vector<int>* stationedIds) const {
  std::vector<int> ids;
  for (int id = 0; id < kRosterRecords; ++id) {
    if (stationed(id, site)) ids.push_back(id);
  }
  const float strength = partyStrength(ids);
  if (stationedIds) *stationedIds = std::move(ids);
  return strength;
}

// In percent; siteStep divides it by 100 before adding it to the trip's sum.
int HomeState::toolBonus(int site) const {
  int bonus = 0;
  for (const TanSuoTool& tool : sites.TS_WP[site]) {
    if (tool.id < 0 || tool.id >= kHomeItemRows || tool.secondsLeft <= 0) continue;
    bonus += WP_DATA[tool.id].siteEfficiency[site];
  }
  return bonus;
}

float HomeState::readingFactor() const {
  if (divination.SuanGua_JieGuo == 1 || divination.SuanGua_JieGuo == 6) return 0.5f;
  if (divination.SuanGua_JieGuo == 8 || divination.SuanGua_JieGuo == 13) return 2;
  return 1;
}

HomeState::Tick HomeState::TSadd(int64_t elapsedNow, int64_t uptimeNow, float interval, RandomDraw draw) {
  Tick tick;
  sites.TS_SaveTurn = (sites.TS_SaveTurn + 1) % kSaveTurns;
  int64_t away = elapsedNow - clock.Home_TimeMark[0];
  const int64_t byUptime = uptimeNow - clock.Home_TimeMark[1];
  // The smaller difference counts, so a jump in elapsedNow alone adds no absence. An uptime
  // difference of zero or less, as after a restart, is ignored.
  if (byUptime > 0 && byUptime < away) away = byUptime;
  if (away > kAwayCatchUp) {
    market.JiShi_time = secondsAfter(market.JiShi_time, away);
    divination.suangua_time = secondsAfter(divination.suangua_time, -away);
  }
  if (away > kAwaySettles) {
    clock.Home_Time3 = awaySeconds(away);
    tick.settle = true;
  }
  clock.Home_TimeMark = {elapsedNow, uptimeNow};

  for (int s = 0; s < kTickerSites; ++s) {
    if (sites.TS_Map[s] != 0 && siteStep(s, interval, draw)) tick.worked.push_back(s);
  }

  ++market.JiShi_time;
  if (sites.TS_SaveTurn == 0) save().setMarketClock(market.JiShi_time);
  if (market.JiShi_time > market::kRestockSeconds) {
    market.JiShi_time = 0;
    save().setRestocks(0);
    tick.restock = true;
  }

  // Zero means that no reading is running. A negative rest is raised to zero first and then ends
  // the reading in this same tick, as a normal run-out does.
  if (divination.suangua_time < 0 || divination.suangua_time > 0) {
    divination.suangua_time = divination.suangua_time < 0 ? 0 : divination.suangua_time - 1;
    save().setReadingSeconds(divination.suangua_time);
    if (divination.suangua_time == 0) {
      divination.SuanGua_JieGuo = 0;
      save().setReading(0);
    }
  }
  return tick;
}

bool HomeState::siteStep(int s, float interval, RandomDraw draw) {
  std::vector<int> party;
  const float strength = partyStrength(s, &party);
  const int n = static_cast<int>(party.size());
  for (int slot = 0; slot < kToolSlots; ++slot) {
    TanSuoTool& tool = sites.TS_WP[s][slot];
    if (tool.secondsLeft <= 0) continue;
    // Tools wear only while someone is stationed, and before toolBonus is read, so a tool on its
    // last second adds nothing in this tick.
    if (n > 0) tool.secondsLeft -= 1;
    if (static_cast<int>(tool.secondsLeft) % 10 == 0) {
      save().setToolSeconds(s, slot, static_cast<int>(tool.secondsLeft));
    }
  }
  const int bonus = toolBonus(s);
  if (n > 0) {
    ++sites.TS_JinDu[s];
    sites.TS_RenShu[s] += strength;
    sites.TS_gongju[s] += static_cast<float>(bonus) / 100;
    if (sites.TS_SaveTurn == s) {
      save().setSiteProgress(s, sites.TS_JinDu[s]);
      save().setSiteStrength(s, storedWhole(sites.TS_RenShu[s]));
      save().setSiteToolPower(s, storedWhole(sites.TS_gongju[s]));
    }
  }
  if (interval > 10) {
    sites.TS_JinDu[s] = storedWhole(static_cast<float>(sites.TS_JinDu[s]) + interval);
    sites.TS_RenShu[s] += strength * interval;
  }
  // With a time of 600 the trip ends at progress 601. Without a party, or while JuQing_ID is 1 or
  // more, the progress is kept and the haul is left to a later tick.
  if (sites.TS_JinDu[s] <= sites.TS_Time[s] || sites.TS_Time[s] <= 0 || n == 0 || story.JuQing_ID >= 1) return n > 0;

  // A haul still on its way home is delivered before the new one takes its place.
  TanSuoHaul& haul = sites.TS_Haul[s];
  if (haul.carrier >= 0) deliverHaul(haul.carrier);
  haul.pairs.fill(JiaoYiDATA{-1, 0});
  const float f = readingFactor();
  // The sums over the trip become averages: strength 1 over 601 ticks at a time of 600 gives about
  // 1.002, so without tools a row of minimum 3 and chance 100 finds 3.
  const float a = sites.TS_RenShu[s] / static_cast<float>(sites.TS_Time[s]);
  const float b = sites.TS_gongju[s] / static_cast<float>(sites.TS_Time[s]);
  int next = 0;
  for (const TanSuoShouHuo& row : sites.TS_ShouHuo) {
    if (row.site != s || next == kHaulItems) continue;
    haul.pairs[next++] = {row.id, rowFinds(static_cast<float>(row.minimum) * (a + b), row.chance, draw) * f};
  }
  sites.TS_JinDu[s] = 0;
  sites.TS_RenShu[s] = 0;
  sites.TS_gongju[s] = 0;
  // The upper bound of a draw is exclusive, so the index stays inside the party; n is above zero
  // here.
  haul.carrier = party[draw(0, n)];
  haul.pending = 1;
  return true;
}

std::vector<int> HomeState::startPendingHauls() {
  std::vector<int> carriers;
  for (TanSuoHaul& haul : sites.TS_Haul) {
    if (haul.pending != 1) continue;
    // Cleared so that a carrier is sent only once; the carrier itself stays set until deliverHaul.
    haul.pending = 0;
    if (haul.carrier < 0 || haul.carrier >= kRosterRecords) continue;
    RW_DATA[haul.carrier].action = 1067;
    carriers.push_back(haul.carrier);
  }
  return carriers;
}

std::vector<JiaoYiDATA> HomeState::deliverHaul(int character) {
  std::vector<JiaoYiDATA> delivered;
  for (TanSuoHaul& haul : sites.TS_Haul) {
    // Without the check for negative ids, a call with -1 would match the sites that hold no haul.
    if (haul.carrier != character || character < 0) continue;
    for (int k = 0; k < kHaulItems; ++k) {
      const JiaoYiDATA& pair = haul.pairs[k];
      if (pair.amount <= 0) continue;
      // Cut to a whole: three finds halved by the reading are 1.5, and 1 is credited.
      SetWuPins(pair.id, static_cast<int64_t>(pair.amount), "TanSuo");
      delivered.push_back(pair);
    }
    haul.carrier = -1;
    haul.pending = 0;
  }
  return delivered;
}

// A carrier with hauls from several sites hands them all over at the first call; the later entries
// then read -1 and are skipped.
void HomeState::deliverAllHauls() {
  for (const TanSuoHaul& haul : sites.TS_Haul) {
    if (haul.carrier >= 0) deliverHaul(haul.carrier);
  }
}

// Home_Time3 is left as it is, so a second call would pay for the same absence again.
std::vector<JiaoYiDATA> HomeState::settleIdleTime(RandomDraw draw) {
  std::vector<JiaoYiDATA> finds;
  const float t = static_cast<float>(std::min(clock.Home_Time3, kSettlementCap));
  const float f = readingFactor();
  for (int s = 0; s < kSites; ++s) {
    std::vector<int> party;
    const float strength = partyStrength(s, &party);
    float rate = 0;
    for (int slot = 0; slot < kToolSlots; ++slot) {
      TanSuoTool& tool = sites.TS_WP[s][slot];
      if (tool.id < 0 || tool.id >= kHomeItemRows || tool.secondsLeft <= 0) continue;
      const float efficiency = static_cast<float>(WP_DATA[tool.id].siteEfficiency[s]) / 100;
      if (tool.secondsLeft > t) {
        rate += efficiency;
        tool.secondsLeft -= t;
      } else {
        // A tool that runs out partway counts for its share: efficiency 50 with 900 of 3600
        // seconds left adds 0.5 * 0.25 = 0.125. Here t is at least secondsLeft and so above zero.
        rate += efficiency * (tool.secondsLeft / t);
        tool.secondsLeft = 0;
      }
      // Stored at once: the ticker stores a tool only while it has seconds left, so one worn out
      // here would come back whole at the next start.
      save().setToolSeconds(s, slot, static_cast<int>(tool.secondsLeft));
    }
    if (party.empty() || sites.TS_Time[s] <= 0) continue;
    for (const TanSuoShouHuo& row : sites.TS_ShouHuo) {
      if (row.site != s) continue;
      // Strength 1.8 with a rate of 0.2 over 3600 seconds at a site time of 600 makes 12 trips, so
      // a minimum of 2 gives a base of 24.
      const double trips = (static_cast<double>(strength) + rate) * t / sites.TS_Time[s];
      const float q = rowFinds(static_cast<float>(row.minimum * trips), row.chance, draw);
      if (q >= 1) finds.push_back({row.id, std::floor(q * f)});
    }
  }
  return finds;
}
