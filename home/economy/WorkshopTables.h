#pragma once

#include <array>
#include <optional>

// The workshop's fixed knowledge: facilities 1 tool bench, 2 herb bench, 3 stove; the recipes
// they make and the levels their upgrade products set.
inline constexpr int kFacilities = 3;
inline constexpr int kRecipeRows = 100;
inline constexpr int kRecipes = 52;
inline constexpr int kRecipeMaterials = 5;
inline constexpr int kTradePost = 4;

namespace workshop_tables {

// One material of a recipe or a job; id -1 an empty slot.
struct Material {
  int id = -1;
  float amount = 0;
};

struct RecipeRow {
  int product;
  int yield;
  int facility;
  std::array<Material, kRecipeMaterials> materials;
};
extern const std::array<RecipeRow, kRecipes> kRecipeTable;

struct LevelUp {
  int product;
  int facility;
  int level;
  int locks;
  std::array<int, 5> unlocks;  // -1 after the last
};
// The level-up row of an upgrade product, if it has one (163 and anything else have none).
std::optional<LevelUp> levelUpOf(int product);

// Products that raise a facility when their job starts.
bool isUpgradeProduct(int product);

// The facility's family of words; index 0 empty.
struct FacilityWords {
  const char* siteKey;     // "home_zhizuo_fx": 0 not offered, 1 offered, 2 built
  const char* buttonKey;   // "home_zhizuo_ok"
  const char* button;      // "Button_zhizuo"
  const char* site;        // "Button_zhizuo_fx"
  const char* redDot;      // "hongdian_gj"
  const char* decoration;  // "home_gongjutai_%d", levels 1 to 3
  const char* helpTopic;   // "gongjutai"
};
extern const std::array<FacilityWords, kFacilities + 1> kFacilityWords;

// What a finished construction grants, {item, amount}; id -1 after the last.
extern const std::array<std::array<Material, 4>, kFacilities + 1> kConstructionRewards;

}  // namespace workshop_tables
