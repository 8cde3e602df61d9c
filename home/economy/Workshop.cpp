/*
 * Drives the facilities from staffing to finished work, with SheShi_RWID as the shared mark: -1
 * for free, 0 for staffed, 1 for working. startJob copies a recipe into the facility's job, and
 * stepJob then runs it frame by frame until releaseWorker frees the post. Products that are
 * upgrades go through levelUp, which changes the facility level and the recipe locks.
 * stepConstruction uses the same mark and worker, but acts only while the level is -1. stop ends
 * either kind of work early.
 */
#include "home/economy/Workshop.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "home/HomeSave.h"
#include "home/economy/Market.h"

namespace workshop {

namespace {

using workshop_tables::Material;

constexpr int kSavingWorker = 24;
constexpr float kSaving = 0.2f;

// What a job takes of one material for all its units.
int64_t need(const Material& m, int units, float saving) {
  // The saving is rounded down over the whole job, not per unit. With amount 3 and saving 0.2,
  // four units take 12 - 2 = 10, while a single unit still takes 3.
  const float whole = m.amount * static_cast<float>(units);
  return static_cast<int64_t>(whole - std::trunc(m.amount * saving * static_cast<float>(units)));
}

bool inTable(int id) {
  return id >= 0 && id < kHomeItemRows;
}

bool extraYieldWorker(int facility, int worker) {
  return (facility == 3 && worker == 6) || (facility == 2 && worker == 33);
}

// Three recipes deliver the same item 22 and differ in materials and yield, so three units of
// product 173 with yield 4 add 12 of item 22.
int deliveredItem(int product) {
  return product >= 172 && product <= 174 ? 22 : product;
}

int achievementOf(int item) {
  if (item == 22) return 1;
  if (item >= 16 && item <= 18) return 2;
  if (item == 26 || item == 83 || (item >= 49 && item <= 51)) return 3;
  return 0;
}

}  // namespace

void fillRecipes(HomeState& state) {
  for (int n = 0; n < kRecipes; ++n) {
    const workshop_tables::RecipeRow& row = workshop_tables::kRecipeTable[n];
    ZZ_Recipe& recipe = state.workshop.ZZ_list[n];
    recipe.product = row.product;
    recipe.yield = row.yield;
    recipe.facility = row.facility;
    // 0 locked, 1 known (2 only while a panel is open, never stored).
    recipe.state = state.save().recipeMark(n);
    recipe.materials = row.materials;
    for (const Material& m : recipe.materials) {
      if (m.id >= static_cast<int>(state.WP_DATA.size())) {
        engine::log(engine::LogLevel::Warning, "home: recipe %d names item %d past the item table", n, m.id);
      }
    }
  }
}

// Product 71, for example, sets facility 1 to level 1, locks recipe 0 so it cannot be made twice,
// and unlocks 1, 24, 25 and 29. Each change goes to the state and the save together.
void levelUp(HomeState& state, int product) {
  if (const auto row = workshop_tables::levelUpOf(product)) {
    state.workshop.SheShi_dengji[row->facility] = row->level;
    state.save().setFacilityLevel(row->facility, row->level);
    state.workshop.ZZ_list[row->locks].state = 0;
    state.save().setRecipeMark(row->locks, 0);
    for (int n : row->unlocks) {
      if (n < 0) break;
      state.workshop.ZZ_list[n].state = 1;
      state.save().setRecipeMark(n, 1);
    }
  }
  market::writeBuiltInTables(state);
  state.DY_ChanChu = home_tables::fishingCatches();
}

// Compares with the full amounts, without a worker's saving, so maximumUnits can allow a unit that
// this refuses.
bool craftableOnce(const HomeState& state, const ZZ_Recipe& recipe) {
  for (const Material& m : recipe.materials) {
    if (m.id == -1) continue;
    if (!inTable(m.id) || state.WP_DATA[m.id].count < m.amount) return false;
  }
  return true;
}

std::array<bool, kFacilities + 1> refreshCraftable(HomeState& state) {
  std::array<bool, kFacilities + 1> dots{};
  for (ZZ_Recipe& recipe : state.workshop.ZZ_list) {
    if (recipe.state != 1) continue;
    recipe.news = craftableOnce(state, recipe);
    if (recipe.news && recipe.facility >= 1 && recipe.facility <= kFacilities) dots[recipe.facility] = true;
  }
  return dots;
}

float savingShare(int facility, int worker) {
  return facility == 1 && worker == kSavingWorker ? kSaving : 0;
}

int64_t maximumUnits(const HomeState& state, const ZZ_Recipe& recipe, int facility, int worker) {
  const float perUnit = 1 - savingShare(facility, worker);
  int64_t most = 99999;
  for (const Material& m : recipe.materials) {
    if (m.id == -1) continue;
    const float held = inTable(m.id) ? state.WP_DATA[m.id].count : 0;
    // The scarcest material decides. With 25 held, amount 3 and a saving of 0.2, 25 / 2.4 gives 10
    // units. A material outside the table counts as none held, so the result is 0.
    most = std::min(most, static_cast<int64_t>(held / (m.amount * perUnit)));
  }
  return most;
}

JobFrame stepJob(HomeState& state, int f, RandomDraw draw) {
  JobFrame frame;
  ZZ_Job& job = state.workshop.ZZ_job[f];
  if (job.units <= 0 || state.workshop.SheShi_RWID[f] != 1) return frame;
  const int w = job.worker;
  if (w < 0 || w >= kRosterRecords) return frame;  // nobody to do it: the job waits
  frame.active = true;
  frame.worker = w;
  const float saving = savingShare(f, w);
  bool enough = true;
  for (const Material& m : job.materials) {
    if (m.id == -1) continue;
    const float held = inTable(m.id) ? state.WP_DATA[m.id].count : 0;
    if (held - static_cast<float>(need(m, job.units, saving)) < 0) enough = false;
  }
  // Stock matters only before the first step. A job short of materials waits here, active but not
  // advanced, and one already begun has taken its materials and runs on.
  if (job.progress == 0 && !enough) return frame;
  frame.advanced = true;
  frame.bar = job.progress / 150;
  frame.product = job.product;
  const bool upgrade = workshop_tables::isUpgradeProduct(job.product);
  // Materials leave and products arrive in this one frame, while the bar still has its whole way
  // to go. Stopping the job later therefore neither refunds nor takes back anything.
  if (job.progress == 0) {
    frame.started = true;
    for (const Material& m : job.materials) {
      if (m.amount > 0) state.SetWuPins(m.id, -need(m, job.units, saving), "ZhiZao");
    }
    if (upgrade) {
      frame.achievements.push_back({22, 1});
      levelUp(state, job.product);
    } else {
      const int item = deliveredItem(job.product);
      if (const int achievement = achievementOf(item))
        frame.achievements.push_back({achievement, job.yield * job.units});
      state.SetWuPins(item, static_cast<int64_t>(job.yield) * job.units, "ZhiZao");
    }
  }
  job.progress += kProgressStep;
  // The end must be passed, not just reached: 75 steps of 200 give exactly 15000, so the job ends
  // on the 76th.
  if (job.progress <= kProgressEnd) return frame;

  frame.ended = true;
  frame.bar = 0;
  frame.upgrade = upgrade;
  if (!upgrade) {
    const int item = deliveredItem(job.product);
    const int made = job.yield * job.units;
    if (extraYieldWorker(f, w)) {
      const int r = job.units > 5 ? draw(30, 100) : draw(0, 100);
      // Ten made with a draw of 90 give 3 extra. More than five units raise the lowest draw from 0
      // to 30, and a result of 0 gets a second draw for a single item.
      int extra = static_cast<int>(static_cast<int64_t>(made) * r / 300);
      if (extra == 0 && draw(0, 100) < 20) extra = 1;
      if (extra > 0) state.SetWuPins(item, extra, "ZhiZao");
      frame.extra = extra;
    }
    // Only a report for the scene, as these goods were added in the first frame.
    frame.delivered = item;
    frame.deliveredCount = made;
  }
  // releaseWorker leaves units alone, so they are cleared here to keep stepJob from taking the job
  // up again.
  job.units = 0;
  releaseWorker(state, f);
  return frame;
}

// Sets idle_at to the facility, which is how assignPost later finds the figure to send away. The
// facility is freed even when the worker number is out of range.
void releaseWorker(HomeState& state, int f) {
  ZZ_Job& job = state.workshop.ZZ_job[f];
  const int w = job.worker;
  if (w >= 0 && w < kRosterRecords) {
    RenWuDATA& r = state.RW_DATA[w];
    r.place = r.post = 0;
    r.idle_at = f;
    saveSite(state, w);
  }
  job.progress = 0;
  job.product = -1;
  job.worker = -1;
  state.workshop.SheShi_RWID[f] = -1;
}

ConstructionFrame stepConstruction(HomeState& state, int f) {
  ConstructionFrame frame;
  if (state.workshop.SheShi_dengji[f] != -1 || state.workshop.SheShi_RWID[f] != 1) return frame;
  frame.active = true;
  frame.worker = state.workshop.ZZ_job[f].worker;
  float& bar = state.workshop.ZZ_buildBar[f];
  // The bar stands still while a panel is open. Otherwise 67 frames of 1.5 fill it, the last one
  // capped at 100.
  if (!state.panels.isOpenUI) bar = std::min(100.0f, bar + kConstructionStep);
  frame.bar = bar;
  if (bar < 100) return frame;
  frame.finished = true;
  bar = 0;
  state.workshop.SheShi_RWID[f] = -1;
  state.workshop.SheShi_dengji[f] = 0;
  state.save().setFacilityLevel(f, 0);
  state.merchants.HuoDe_list.fill(JiaoYiDATA{-1, 0});
  for (size_t k = 0; k < workshop_tables::kConstructionRewards[f].size(); ++k) {
    const Material& m = workshop_tables::kConstructionRewards[f][k];
    state.merchants.HuoDe_list[k] = {m.id, m.id == -1 ? 0 : m.amount};
  }
  // The day hold is lifted and then set again if another facility is still being built. Facility f
  // had its marks changed above, so it does not count itself.
  state.clock.DayHold = false;
  state.story.JQ_target = -1;
  for (int other = 1; other <= kFacilities; ++other) {
    if (state.workshop.SheShi_RWID[other] == 1 && state.workshop.SheShi_dengji[other] == -1) {
      state.clock.DayHold = true;
      state.story.JQ_target = 0;
    }
  }
  const int w = state.workshop.ZZ_job[f].worker;
  if (w >= 0 && w < kRosterRecords) {
    RenWuDATA& r = state.RW_DATA[w];
    r.place = r.post = 0;
    r.idle_at = f;
  }
  state.workshop.ZZ_job[f].worker = -1;
  const workshop_tables::FacilityWords& words = workshop_tables::kFacilityWords[f];
  state.save().setFacilityGuide(words.siteKey, 2);
  state.save().setFacilityGuide(words.buttonKey, 1);
  return frame;
}

// Every check comes before the first write, so a refusal leaves the running state as it was.
bool startJob(HomeState& state, int f, int n, int64_t quantity, bool batch) {
  if (f < 1 || f > kFacilities || n < 0 || n >= kRecipeRows) return false;
  ZZ_Job& job = state.workshop.ZZ_job[f];
  if (job.worker < 0 || job.worker >= kRosterRecords) {
    engine::log(engine::LogLevel::Warning, "home: no worker at facility %d; the job is not started", f);
    return false;
  }
  const ZZ_Recipe& recipe = state.workshop.ZZ_list[n];
  // Only one unit is tested here. stepJob holds the new job at progress 0 until the stock covers
  // all its units.
  if (maximumUnits(state, recipe, f, job.worker) < 1) return false;
  state.workshop.SheShi_RWID[f] = 1;
  job.flag = false;
  job.product = recipe.product;
  job.yield = recipe.yield;
  job.recipe = n;
  job.progress = 0;
  job.materials = recipe.materials;
  job.units = batch ? 999 : static_cast<int>(quantity);
  saveSite(state, job.worker);
  for (ZZ_Recipe& r : state.workshop.ZZ_list) {
    if (r.facility == f) r.news = false;
  }
  return true;
}

// Finds the work to end through r.place, so the caller must not set the new place before this
// call.
void stop(HomeState& state, int id, int newPlace) {
  if (id < 0 || id >= kRosterRecords) return;
  RenWuDATA& r = state.RW_DATA[id];
  const int p = r.place;
  if (p >= 1 && p <= kFacilities) {
    state.workshop.SheShi_RWID[p] = -1;
    ZZ_Job& job = state.workshop.ZZ_job[p];
    job.product = -1;
    job.progress = 0;
    job.units = 0;
    job.worker = -1;
    if (state.save().facilityGuide(workshop_tables::kFacilityWords[p].siteKey) == 1) {
      state.workshop.ZZ_buildBar[p] = 0;
      state.story.JQ_target = -1;
    }
  }
  if (newPlace != 6) r.TanSuo_ID = -1;
  if (p == kTradePost) {
    state.workshop.SheShi_RWID[kTradePost] = -1;
    state.merchants.LF_state = 1;
  }
  saveSite(state, id);
}

std::vector<int> assignPost(HomeState& state, int c, int p) {
  std::vector<int> sentAway;
  if (c < 0 || c >= kRosterRecords) return sentAway;
  RenWuDATA& r = state.RW_DATA[c];
  if (p >= 1 && p <= kTradePost) {
    // Reads the old place before the next line overwrites it: post 2 gives action 1062 when coming
    // from place 6, and 1002 otherwise.
    r.action = (r.place == 6 ? 1060 : 1000) + p;
    r.place = r.post = p;
    state.workshop.SheShi_RWID[p] = 0;
  }
  // Cleared before the search below, so a character idling at this same facility is not sent away
  // from its own new post.
  r.idle_at = 0;
  if (p < 1 || p > kFacilities) return sentAway;
  for (int other = 0; other < kRosterRecords; ++other) {
    if (state.RW_DATA[other].idle_at != p) continue;
    state.RW_DATA[other].idle_at = 0;
    sentAway.push_back(other);
  }
  return sentAway;
}

void saveSite(const HomeState& state, int id) {
  state.save().setCharacterSite(id, state.RW_DATA[id].TanSuo_ID);
}

}  // namespace workshop
