#pragma once

#include <array>
#include <functional>
#include <vector>

// The furnace's recipes and the brew itself, apart from the screen that fills the slots.
namespace furnace {

constexpr int kSlots = 4;
constexpr int kRecipes = 38;
constexpr int kFallbackProduct = 355;
constexpr int kItems = 500;

struct Slot {
  int item = 0;     // 0: empty
  float count = 0;  // whole units put in
  int used = 0;     // 1 while it holds an item
};
using Slots = std::array<Slot, kSlots>;

// One recipe: up to four (item, units) ingredients (item 0 ends the list), the product and the
// chance in percent.
struct Recipe {
  std::array<int, kSlots> items;
  std::array<int, kSlots> amounts;
  int product;
  int chance;
};
// In the order they are tried: the first that matches and wins its roll decides.
const std::array<Recipe, kRecipes>& recipes();

// Every ingredient item the furnace lists.
bool isIngredient(int item);

// A float in [lo, hi) the way the furnace draws one.
using RandomSource = std::function<float(unsigned lo, unsigned hi)>;

// The product of the slots: every matching recipe rolls 1 to 99 and wins below its chance; none
// winning gives the fallback.
int productOf(const Slots& slots, const RandomSource& random);
// Brews: every unit in the slots is used up and the product gains one; returns the product.
// Items outside the quantities are left alone.
int brew(const Slots& slots, std::vector<float>& quantities, const RandomSource& random);

}  // namespace furnace
