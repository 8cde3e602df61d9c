#pragma once

#include <array>
#include <string>
#include <vector>

#include "home/HomeRecords.h"
#include "home/HomeTables.h"
#include "home/economy/WorkshopTables.h"

// One row of the recipe table as the home holds it: the fixed row and its unlock state.
struct ZZ_Recipe {
  int product = 0;
  int yield = 0;
  std::array<workshop_tables::Material, kRecipeMaterials> materials{};
  int state = 0;  // 0 locked, 1 unlocked and not yet seen craftable, 2 seen
  int facility = 0;
  bool news = false;  // state 1 and craftable: the panel marks it
};

// The production job of one facility.
struct ZZ_Job {
  int worker = -1;
  std::array<workshop_tables::Material, kRecipeMaterials> materials{};
  int product = -1;  // -1 no job
  int units = 0;     // 0 no job; 999 a batch
  int progress = 0;  // +200 per advancing frame
  int yield = 0;
  int recipe = 0;
  bool flag = false;
};

// One merchant type's plan of the day.
struct LF_PlanEntry {
  bool done = false;
  int tick = 9999;  // 9999 no visit today
};

// The market (jishi): the residents and goods it offers with their prices, the special exchanges,
// the box puzzle's level and the boxes solved, and the seconds since it was last restocked.
struct JiShiRecord {
  std::array<int, 2> js_rwid{};
  std::array<int, 2> js_rwjg{};
  std::array<int, 10> js_wpid{};
  std::array<int, 10> js_wpjg{};
  std::array<JiShiExchange, 5> js_sj;
  int hrd_guan = 0;
  int JiShi_time = 0;
  int babaohe = 0;
};

// The merchants (shangjia) and their trade (jiaoyi): the trade post's shelf, the stock lists and
// lines, what a trade gave, the merchant at the gate and the day's plan of visits.
struct JiaoYiRecord {
  std::vector<JiaoYiDATA> SH_WP;
  std::array<std::string, 6> JY_WuPinLie;
  std::array<std::string, 100> shangjia_text;
  std::array<JiaoYiDATA, 5> HuoDe_list{};
  int JY_type = 0;
  int LF_state = 0;
  int LF_RWID = 0;
  std::array<LF_PlanEntry, 4> LF_plan{};
  int LF_stay = 0;
};

// The workshop (zhizao): its recipes and jobs, its facilities' levels, posts and construction
// bars, and the post being staffed.
struct ZhiZaoRecord {
  std::array<ZZ_Recipe, kRecipeRows> ZZ_list{};
  std::array<ZZ_Job, kFacilities + 1> ZZ_job{};
  std::array<bool, 3> ZZ_fx{};
  std::array<int, 4> SheShi_dengji{};
  std::array<int, kPosts> SheShi_RWID{};
  int XuanRen_SheShi = 0;
  std::array<float, kFacilities + 1> ZZ_buildBar{};
};
