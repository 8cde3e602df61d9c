#pragma once

#include <array>
#include <utility>
#include <vector>

#include "home/HomeState.h"

// The workshop's rules on the home state: recipes, facility levels, jobs, constructions and the
// stop that takes a character off its post. The scene shows what each step reports.
namespace workshop {

inline constexpr int kNoUpgrade = 10086;
inline constexpr int kProgressStep = 200;
inline constexpr int kProgressEnd = 15000;
inline constexpr float kConstructionStep = 1.5f;

// Rows 0 to 51 from the fixed table, each unlock state from "ZhiZao_OK_%d".
void fillRecipes(HomeState& state);

// The level-up row of the product, if any, and then the content tables it refills every call:
// the market's built-in tables and the fishing catches.
void levelUp(HomeState& state, int product);

// One unit of the recipe is in stock.
bool craftableOnce(const HomeState& state, const ZZ_Recipe& recipe);
// Marks the unlocked recipes that became craftable; the facilities whose red dot must show.
std::array<bool, kFacilities + 1> refreshCraftable(HomeState& state);

// The material a job at facility f takes per unit: a fifth less for character 24 at the tool bench.
float savingShare(int facility, int worker);
// Most units the stock allows of the recipe for the worker at facility f; 99999 when it needs nothing.
int64_t maximumUnits(const HomeState& state, const ZZ_Recipe& recipe, int facility, int worker);

// What one frame of a job did, for the scene to show.
struct JobFrame {
  bool active = false;    // a job with its worker present: the figure faces the bench
  bool advanced = false;  // the bar reads `bar`
  int bar = 0;
  bool started = false;  // first advancing frame: materials taken, products delivered
  int product = -1;
  std::vector<std::pair<int, int>> achievements;  // {id, amount}
  bool ended = false;
  bool upgrade = false;
  int delivered = -1;
  int deliveredCount = 0;
  int extra = 0;  // extra yield of characters 6 and 33
  int worker = -1;
};
JobFrame stepJob(HomeState& state, int facility, RandomDraw draw);

// One frame of a construction: the bar, and whether it finished this frame.
struct ConstructionFrame {
  bool active = false;
  bool finished = false;
  float bar = 0;
  int worker = -1;
};
ConstructionFrame stepConstruction(HomeState& state, int facility);

// The production panel's start: false, changing nothing, without a worker at the post or a
// recipe, or when the stock does not cover one unit.
bool startJob(HomeState& state, int facility, int recipe, int64_t quantity, bool batch);

// Takes the character off its place (jobs, construction bar, trade post) and clears its
// exploration site unless it leaves on one; the caller hauls an expedition's finds home first and
// sets the new place after.
void stop(HomeState& state, int id, int newPlace);
// Gives character c post p (1 to 4) once its earlier work is stopped: its walk queued (from the
// gate after an expedition), the post being staffed. The figures idling at facility p, which
// walk away, are returned.
std::vector<int> assignPost(HomeState& state, int c, int p);

// "RW_%d_TanSuo_ID".
void saveSite(const HomeState& state, int id);

// The worker whose job or construction at facility f ended stands idle there.
void releaseWorker(HomeState& state, int facility);

}  // namespace workshop
