/*
 * Works out what a brew yields and books it in the caller's quantities. brew first asks productOf
 * for the product; that walks a fixed table from the top, compares each row with the slots and
 * draws a number for a row that fits. Only then are the slot contents taken out and the product
 * added. The random source is passed in, and the quantities vector is the only state changed.
 */
#include "screens/FurnaceRecipes.h"

#include <algorithm>

namespace furnace {

namespace {

// Places without an ingredient keep item 0 and amount -1. Pairs are written by index with no
// check, so a list may hold at most kSlots of them.
constexpr Recipe row(std::initializer_list<std::pair<int, int>> ingredients, int product, int chance) {
  Recipe recipe{{0, 0, 0, 0}, {-1, -1, -1, -1}, product, chance};
  int at = 0;
  for (auto [item, amount] : ingredients) {
    recipe.items[at] = item;
    recipe.amounts[at] = amount;
    ++at;
  }
  return recipe;
}

// Order matters: a row of chance 100 ends the search whenever it fits, so a row below it that
// needs at least the same ingredients can never be reached.
constexpr std::array<Recipe, kRecipes> kRecipeTable = {
    row({{365, 2}, {366, 1}, {389, 2}, {392, 2}}, 341, 100),
    row({{365, 1}, {366, 1}, {389, 2}}, 337, 60),
    row({{365, 1}, {366, 1}, {389, 1}}, 337, 30),
    row({{365, 1}, {366, 1}, {389, 1}}, 336, 100),
    row({{365, 2}, {366, 1}}, 335, 70),
    row({{365, 1}, {366, 1}}, 335, 15),
    row({{365, 1}, {366, 1}}, 334, 100),
    row({{366, 1}, {389, 2}, {392, 2}}, 339, 80),
    row({{366, 1}, {389, 1}, {392, 1}}, 339, 15),
    row({{366, 1}, {389, 1}, {392, 1}}, 338, 100),
    row({{366, 2}, {389, 2}, {390, 2}, {395, 1}}, 343, 70),
    row({{366, 1}, {389, 1}, {390, 1}, {395, 1}}, 343, 15),
    row({{366, 1}, {389, 1}, {390, 1}, {395, 1}}, 342, 100),
    row({{366, 1}, {389, 1}, {390, 1}}, 340, 100),
    row({{389, 1}, {390, 1}, {396, 1}}, 346, 100),
    row({{390, 1}, {391, 2}, {395, 1}, {398, 2}}, 345, 80),
    row({{390, 1}, {391, 1}, {395, 1}, {398, 1}}, 345, 15),
    row({{390, 1}, {391, 1}, {395, 1}, {398, 1}}, 344, 100),
    row({{366, 2}, {389, 2}, {393, 1}}, 357, 70),
    row({{366, 1}, {389, 1}, {393, 1}}, 357, 15),
    row({{366, 1}, {389, 1}, {393, 1}}, 356, 100),
    row({{366, 2}, {390, 2}, {394, 1}}, 359, 70),
    row({{366, 1}, {390, 1}, {394, 1}}, 359, 15),
    row({{366, 1}, {390, 1}, {394, 1}}, 358, 100),
    row({{366, 1}, {391, 2}, {397, 1}}, 361, 70),
    row({{366, 1}, {391, 1}, {397, 1}}, 361, 15),
    row({{366, 1}, {391, 1}, {397, 1}}, 360, 100),
    row({{365, 1}, {396, 1}, {397, 1}, {398, 1}}, 362, 100),
    row({{365, 1}, {393, 1}, {394, 1}, {396, 1}}, 363, 100),
    row({{365, 1}, {392, 1}, {393, 1}, {394, 1}}, 364, 100),
    row({{365, 1}, {390, 1}, {393, 1}}, 347, 100),
    row({{394, 1}, {396, 1}, {398, 2}}, 349, 80),
    row({{394, 1}, {396, 1}, {398, 1}}, 349, 20),
    row({{394, 1}, {396, 1}, {398, 1}}, 348, 100),
    row({{366, 1}, {389, 2}, {394, 2}}, 351, 70),
    row({{366, 1}, {389, 1}, {394, 1}}, 351, 30),
    row({{366, 1}, {389, 1}, {394, 1}}, 350, 100),
    row({{365, 1}, {392, 1}, {393, 1}}, 353, 100),
};

constexpr int kIngredients[] = {365, 366, 389, 390, 391, 392, 393, 394, 395, 396, 397, 398};

bool matches(const Recipe& recipe, const Slots& slots) {
  for (int at = 0; at < kSlots; ++at) {
    // An unused place asks for nothing. Without this skip item 0 would have to be found in a slot,
    // and a short recipe would fail once all four slots are filled.
    if (recipe.items[at] == 0) continue;
    // One slot alone must hold the full amount; units of the same item in two slots are not added
    // up. Surplus units and unrelated items do not stop a match.
    const bool held = std::any_of(slots.begin(), slots.end(), [&](const Slot& slot) {
      return slot.item == recipe.items[at] && slot.count >= static_cast<float>(recipe.amounts[at]);
    });
    if (!held) return false;
  }
  return true;
}

bool inRange(int item, const std::vector<float>& quantities) {
  return item >= 0 && item < static_cast<int>(quantities.size());
}

}  // namespace

const std::array<Recipe, kRecipes>& recipes() {
  return kRecipeTable;
}

bool isIngredient(int item) {
  return std::find(std::begin(kIngredients), std::end(kIngredients), item) != std::end(kIngredients);
}

int productOf(const Slots& slots, const RandomSource& random) {
  for (const Recipe& recipe : kRecipeTable) {
    if (!matches(recipe, slots)) continue;
    const int roll = static_cast<int>(random(1, 100));
    // The cast leaves 1 to 99, so chance 100 cannot lose and chance 15 wins on 1 to 14. With 365,
    // 366 and two of 389 in the slots, a roll of 75 fails the row of 60, the next row then draws
    // its own number against 30, and the row for 336 catches the rest.
    if (roll < recipe.chance) return recipe.product;
  }
  return kFallbackProduct;
}

// Slots are emptied in full, not just by the recipe's amounts, and nothing stops a quantity at
// zero, so the slots must not hold more than is there. Four empty slots still yield the fallback
// product.
int brew(const Slots& slots, std::vector<float>& quantities, const RandomSource& random) {
  const int product = productOf(slots, random);
  for (const Slot& slot : slots) {
    if (slot.item != 0 && inRange(slot.item, quantities)) quantities[slot.item] -= slot.count;
  }
  if (inRange(product, quantities)) quantities[product] += 1;
  return product;
}

}  // namespace furnace
