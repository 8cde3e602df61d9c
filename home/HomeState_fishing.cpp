/*
 * Draws one catch from the bait's tier of the weighted table, adjusts its amount by the current
 * reading, adds it to the home's items and describes it for display. DY_fishKind is cleared first,
 * so a draw that yields nothing leaves no earlier kind behind.
 */
#include <algorithm>

#include "home/HomeState.h"

namespace {

constexpr int kTierBumpPercent = 5;

bool isShellfish(int id) {
  return id == 108 || id == 125 || id == 126 || id == 128;
}

// Item 5 is the pond's fish: the bigger the catch, the bigger the model on the line.
void showFish(DiaoYuCatch& caught) {
  static constexpr struct {
    int below;
    const char* caption;
  } kSizes[] = {{10, "DiaoYu_0_1"}, {50, "DiaoYu_0_2"}, {150, "DiaoYu_0_3"}};
  caught.outcome = 1;
  caught.kind = 4;
  caught.caption = "DiaoYu_0_4";
  for (int k = 0; k < 3; ++k) {
    // The limits rise and the first one above the amount wins: 9 gives kind 1, 10 gives kind 2,
    // 150 keeps the default 4.
    if (caught.amount < kSizes[k].below) {
      caught.kind = k + 1;
      caught.caption = kSizes[k].caption;
      break;
    }
  }
}

}  // namespace

DiaoYuCatch HomeState::DiaoYuChanChu(int bait, RandomDraw draw) {
  DY_fishKind = 0;
  int tier = std::clamp(bait, 0, kFishingTiers - 1);
  if (draw(0, 100) < kTierBumpPercent && tier <= 2) ++tier;
  const auto& rows = DY_ChanChu[tier];
  int total = 0;
  for (const home_tables::CatchRow& row : rows)
    if (row.id != -1) total += row.weight;

  DiaoYuCatch caught;
  if (total <= 0) return caught;
  // The first row whose running sum reaches the roll: the last row of a tier is never drawn.
  const int roll = draw(0, total);
  int sum = 0;
  const home_tables::CatchRow* picked = nullptr;
  for (const home_tables::CatchRow& row : rows) {
    if (row.id == -1) continue;
    sum += row.weight;
    // With weights 200 and 30 first, a roll of 200 takes the first row and 201 the second.
    if (sum >= roll) {
      picked = &row;
      break;
    }
  }
  if (!picked) return caught;
  caught.id = picked->id;
  int amount = draw(picked->minimum, picked->maximum + 1);
  if (divination.SuanGua_JieGuo == 9 || divination.SuanGua_JieGuo == 13) amount *= 2;
  if (divination.SuanGua_JieGuo == 2 || divination.SuanGua_JieGuo == 6) amount /= 2;
  // Halving 1 gives 0 in whole numbers, so this floor keeps a catch at one piece or more.
  caught.amount = std::max(amount, 1);
  SetWuPins(caught.id, caught.amount, "DiaoYu");

  if (caught.id == 5) {
    showFish(caught);
  } else if (isShellfish(caught.id)) {
    caught.outcome = 1;
    caught.kind = 5;
    caught.caption = "DiaoYu_0_6";
  }
  DY_fishKind = caught.kind;
  return caught;
}
