/*
 * Holds the fixed data behind the workshop: what each recipe takes and gives, what an upgrade
 * changes, and the key words and rewards of each facility. Recipes are known by their row number,
 * which the level-up rows and the saved recipe marks also use. fillRecipes copies the recipe rows
 * into the home state, while levelUp and stepConstruction read the other tables when an upgrade or
 * a construction takes effect.
 */
#include "home/economy/WorkshopTables.h"

namespace workshop_tables {

namespace {

constexpr Material M(int id, float amount) {
  return {id, amount};
}
// Fills unused material places. The loops over materials skip it by its id of -1.
constexpr Material kNone{};

}  // namespace

// Each row gives product, yield, facility and up to five materials. Row 0 makes one of item 71 at
// facility 1 from 8 of item 10, 3 of item 12 and 8 of item 8. Add new rows at the end: one put in
// the middle would shift the numbers in kLevelUps and match saved marks to the wrong recipes.
const std::array<RecipeRow, kRecipes> kRecipeTable = {{
    {71, 1, 1, {M(10, 8), M(12, 3), M(8, 8), kNone, kNone}},
    {72, 1, 1, {M(10, 12), M(12, 8), M(8, 10), kNone, kNone}},
    {73, 1, 1, {M(10, 20), M(12, 12), M(8, 15), kNone, kNone}},
    {160, 1, 1, {M(150, 15), M(12, 18), M(154, 10), kNone, kNone}},
    {161, 1, 1, {M(151, 23), M(12, 20), M(155, 15), kNone, kNone}},
    {162, 1, 1, {M(152, 30), M(12, 50), M(156, 23), kNone, kNone}},
    {163, 1, 1, {M(153, 80), M(12, 60), M(157, 35), kNone, kNone}},
    {74, 1, 2, {M(12, 4), M(11, 6), M(8, 9), kNone, kNone}},
    {75, 1, 2, {M(12, 9), M(11, 10), M(8, 15), kNone, kNone}},
    {76, 1, 2, {M(12, 12), M(11, 15), M(8, 23), kNone, kNone}},
    {164, 1, 2, {M(12, 18), M(11, 23), M(154, 35), kNone, kNone}},
    {165, 1, 2, {M(12, 40), M(146, 35), M(155, 40), kNone, kNone}},
    {166, 1, 2, {M(12, 45), M(146, 40), M(156, 60), kNone, kNone}},
    {167, 1, 2, {M(12, 55), M(146, 45), M(157, 70), kNone, kNone}},
    {77, 1, 3, {M(8, 5), M(13, 3), M(14, 2), kNone, kNone}},
    {78, 1, 3, {M(8, 7), M(13, 7), M(14, 4), kNone, kNone}},
    {79, 1, 3, {M(8, 11), M(13, 15), M(14, 7), kNone, kNone}},
    {168, 1, 3, {M(154, 20), M(13, 40), M(14, 12), kNone, kNone}},
    {169, 1, 3, {M(155, 35), M(13, 45), M(14, 30), kNone, kNone}},
    {170, 1, 3, {M(156, 50), M(13, 60), M(14, 50), kNone, kNone}},
    {171, 1, 3, {M(157, 75), M(13, 80), M(14, 80), kNone, kNone}},
    {172, 2, 3, {M(5, 1), M(8, 1), kNone, kNone, kNone}},
    {173, 4, 3, {M(6, 1), M(8, 1), M(5, 1), M(87, 1), kNone}},
    {174, 8, 3, {M(6, 1), M(8, 2), M(5, 1), M(83, 1), kNone}},
    {18, 1, 1, {M(10, 3), M(8, 5), kNone, kNone, kNone}},
    {16, 1, 1, {M(8, 1), M(12, 1), M(14, 1), M(11, 1), kNone}},
    {17, 1, 1, {M(13, 5), M(8, 3), kNone, kNone, kNone}},
    {26, 1, 2, {M(6, 1), M(7, 1), kNone, kNone, kNone}},
    {130, 1, 1, {M(145, 5), M(10, 5), M(240, 3), kNone, kNone}},
    {135, 1, 1, {M(10, 12), M(8, 5), M(240, 3), kNone, kNone}},
    {140, 1, 1, {M(10, 12), M(8, 8), M(241, 2), kNone, kNone}},
    {223, 1, 1, {M(10, 120), M(150, 5), M(242, 2), kNone, kNone}},
    {131, 1, 1, {M(146, 8), M(154, 10), M(13, 50), M(242, 4), kNone}},
    {136, 1, 1, {M(150, 15), M(154, 10), M(10, 80), M(242, 2), kNone}},
    {141, 1, 1, {M(146, 5), M(150, 15), M(10, 50), M(243, 4), kNone}},
    {132, 1, 1, {M(147, 10), M(155, 30), M(12, 165), M(244, 2), kNone}},
    {137, 1, 1, {M(151, 20), M(155, 10), M(10, 180), M(244, 4), kNone}},
    {142, 1, 1, {M(151, 25), M(147, 5), M(13, 260), M(245, 3), kNone}},
    {224, 1, 1, {M(151, 20), M(7, 60), M(244, 4), kNone, kNone}},
    {225, 1, 1, {M(152, 10), M(13, 400), M(246, 10), kNone, kNone}},
    {133, 1, 1, {M(148, 20), M(152, 15), M(12, 260), M(246, 5), kNone}},
    {138, 1, 1, {M(156, 20), M(152, 30), M(10, 370), M(246, 6), kNone}},
    {143, 1, 1, {M(152, 30), M(156, 10), M(148, 5), M(247, 4), kNone}},
    {226, 1, 1, {M(155, 10), M(156, 10), M(152, 5), kNone, kNone}},
    {134, 1, 1, {M(149, 25), M(153, 15), M(157, 10), kNone, kNone}},
    {139, 1, 1, {M(157, 10), M(153, 40), kNone, kNone, kNone}},
    {144, 1, 1, {M(153, 40), M(157, 15), M(149, 5), kNone, kNone}},
    {83, 1, 2, {M(22, 1), M(6, 1), kNone, kNone, kNone}},
    {49, 1, 2, {M(34, 1), M(7, 1), M(6, 1), kNone, kNone}},
    {50, 1, 2, {M(32, 1), M(7, 1), M(6, 1), kNone, kNone}},
    {51, 1, 2, {M(27, 1), M(7, 1), M(6, 1), kNone, kNone}},
    {196, 1, 1, {M(387, 3), kNone, kNone, kNone, kNone}},
}};

namespace {

// Ends a list of unlocked recipes. levelUp stops at the first one, so a number written after it
// would never be unlocked.
constexpr int X = -1;

// Each row gives product, facility, new level, the recipe to lock and the recipes to unlock.
// Making product 74 brings facility 2 to level 1, locks recipe 7 and unlocks 8 and 27, which make
// items 75 and 26. A row of X alone raises the level and unlocks nothing.
constexpr std::array<LevelUp, 20> kLevelUps = {{
    {71, 1, 1, 0, {1, 24, 25, 29, X}},   {72, 1, 2, 1, {2, 28, 26, X, X}},    {73, 1, 3, 2, {3, 30, X, X, X}},
    {160, 1, 4, 3, {4, 32, 33, 34, 31}}, {161, 1, 5, 4, {5, 35, 36, 37, 38}}, {162, 1, 6, 5, {40, 41, 42, 39, X}},
    {74, 2, 1, 7, {8, 27, X, X, X}},     {75, 2, 2, 8, {9, 47, X, X, X}},     {76, 2, 3, 9, {48, 50, 49, X, X}},
    {164, 2, 4, 10, {X, X, X, X, X}},    {165, 2, 5, 11, {12, X, X, X, X}},   {166, 2, 6, 12, {13, X, X, X, X}},
    {167, 2, 7, 13, {X, X, X, X, X}},    {77, 3, 1, 14, {15, 21, X, X, X}},   {78, 3, 2, 15, {16, 22, X, X, X}},
    {79, 3, 3, 16, {23, X, X, X, X}},    {168, 3, 4, 17, {18, X, X, X, X}},   {169, 3, 5, 18, {19, X, X, X, X}},
    {170, 3, 6, 19, {20, X, X, X, X}},   {171, 3, 7, 20, {X, X, X, X, X}},
}};

}  // namespace

// A product without a row gives an empty result, and levelUp then changes no level or lock but
// still refills its content tables.
std::optional<LevelUp> levelUpOf(int product) {
  for (const LevelUp& row : kLevelUps) {
    if (row.product == product) return row;
  }
  return std::nullopt;
}

// Covers 71 to 79 and 160 to 171. stepJob delivers no goods for these and calls levelUp instead,
// so an ordinary product must not get a number in these ranges. 172 to 174 lie just outside and
// are delivered as item 22.
bool isUpgradeProduct(int product) {
  return (product > 70 && product < 80) || (product > 159 && product <= 171);
}

// Row 0 is blank so that facility numbers 1 to 3 index the table directly. The site and button
// keys also name saved guide values, so changing their text would cut existing saves off from
// them.
const std::array<FacilityWords, kFacilities + 1> kFacilityWords = {{
    {"", "", "", "", "", "", ""},
    {"home_zhizuo_fx", "home_zhizuo_ok", "Button_zhizuo", "Button_zhizuo_fx", "hongdian_gj", "home_gongjutai_%d",
     "gongjutai"},
    {"home_zhiyao_fx", "home_zhiyao_ok", "Button_zhiyao", "Button_zhiyao_fx", "hongdian_zy", "home_zhiyao_%d",
     "caoyaotai"},
    {"home_pengren_fx", "home_pengren_ok", "Button_pengren", "Button_pengren_fx", "hongdian_pr", "home_zaotai_%d",
     "zaotai"},
}};

// Indexed by facility like the table above. stepConstruction copies all four places into
// HuoDe_list and gives an empty one count 0, so facility 2 yields 4 of item 6, 5 of item 8, 3 of
// item 11 and one empty entry.
const std::array<std::array<Material, 4>, kFacilities + 1> kConstructionRewards = {{
    {kNone, kNone, kNone, kNone},
    {M(16, 2), M(10, 2), M(12, 5), M(8, 6)},
    {M(6, 4), M(8, 5), M(11, 3), kNone},
    {M(22, 15), M(8, 5), M(13, 3), M(14, 2)},
}};

}  // namespace workshop_tables
