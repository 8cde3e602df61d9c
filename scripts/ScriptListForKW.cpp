#include "scripts/ScriptListForKW.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "scripts/ScriptList.h"

namespace {

struct Row;
using Templet = Script (*)(int step, int id, const Row& row);

// One id of the table: its template and the values of the template's own arguments; each
// template reads only the members it takes.
struct Row {
  int id = 0;
  Templet templet = nullptr;
  std::array<int, 7> n{};
  engine::Vec2 tile{};
  const char* text = "";  // key, map name or tip page
  const char* picture = "";
};

using KW = ScriptListForKW;
using SL = ScriptList;

// A template that takes nothing but the step and the id.
template <Script (*templet)(int, int)>
Script bare(int s, int id, const Row&) {
  return templet(s, id);
}

Script byKey1001(int s, int id, const Row& r) {
  return KW::getScriptTemplet1001(s, id, r.text);
}

Script byKey1007(int s, int id, const Row& r) {
  return KW::getScriptTemplet1007(s, id, r.text);
}

Script byKey1031(int s, int id, const Row& r) {
  return KW::getScriptTemplet1031(s, id, r.text);
}

Script door1033(int s, int id, const Row& r) {
  return KW::getScriptTemplet1033(s, id, r.tile);
}

Script trigger1036(int s, int id, const Row& r) {
  return KW::getScriptTemplet1036(s, id, r.n[0], r.n[1], r.n[2], r.n[3], r.n[4], r.n[5], r.n[6]);
}

Script t10(int s, int id, const Row& r) {
  return SL::getScriptTemplet10(s, id, r.n[0]);
}

Script t32(int s, int id, const Row&) {
  return SL::getScriptTemplet32(s, id);
}

Script t110(int s, int id, const Row& r) {
  return SL::getScriptTemplet110(s, id, {r.text}, r.picture);
}

Script t155(int s, int id, const Row& r) {
  return SL::getScriptTemplet155(s, id, r.tile);
}

Script t156(int s, int id, const Row& r) {
  return SL::getScriptTemplet156(s, id, r.text, r.tile, r.n[0]);
}

Script t157(int s, int id, const Row&) {
  return SL::getScriptTemplet157(s, id);
}

Script t158(int s, int id, const Row& r) {
  return SL::getScriptTemplet158(s, id, r.tile);
}

constexpr const char* kXiangyaxi = "map/event/special_tips_bg/special_tips_bg_xiangyaxi.jpg";
constexpr const char* kShizhuo = "map/event/special_tips_bg/special_tips_bg_shizhuo.jpg";
constexpr const char* kShixiang = "map/event/special_tips_bg/special_tips_bg_shixiang.jpg";
constexpr const char* kYizi = "map/event/special_tips_bg/special_tips_bg_yizi.jpg";
constexpr const char* kZhuozi = "map/event/special_tips_bg/special_tips_bg_zhuozi.jpg";
constexpr const char* kChuang = "map/event/special_tips_bg/special_tips_bg_chuang.jpg";

// Sorted by id, one row per id; 5056 and 5070 to 5999 have none.
constexpr Row kRows[] = {
    {.id = 5000, .templet = bare<&KW::getScriptTempletTest>},
    {.id = 5001, .templet = t155, .tile = {94, 16}},
    {.id = 5002, .templet = t157},
    {.id = 5003, .templet = t156, .n = {3}, .tile = {17, 40}, .text = "map2"},
    {.id = 5004, .templet = t158, .tile = {94, 15}},
    {.id = 5005, .templet = t110, .text = "script_2001_text_1", .picture = kXiangyaxi},
    {.id = 5006, .templet = t110, .text = "script_2002_text_1", .picture = kShizhuo},
    {.id = 5007, .templet = t110, .text = "script_2003_text_1", .picture = kShizhuo},
    {.id = 5008, .templet = t110, .text = "script_2004_text_1", .picture = kShixiang},
    {.id = 5009, .templet = t110, .text = "script_2005_text_1", .picture = kShixiang},
    {.id = 5010, .templet = t110, .text = "script_2006_text_1", .picture = kShixiang},
    {.id = 5011, .templet = t110, .text = "script_2007_text_1", .picture = kShixiang},
    {.id = 5012, .templet = byKey1001, .text = "map2_script_5_34_5017_complete"},
    {.id = 5013, .templet = bare<&KW::getScriptTemplet1002>},
    {.id = 5014, .templet = bare<&KW::getScriptTemplet1003>},
    {.id = 5015, .templet = bare<&KW::getScriptTemplet1004>},
    {.id = 5016, .templet = bare<&KW::getScriptTemplet1005>},
    {.id = 5017, .templet = bare<&KW::getScriptTemplet1006>},
    {.id = 5018, .templet = byKey1007, .text = "map2_switch_63_54_gongpin"},
    {.id = 5019, .templet = byKey1007, .text = "map2_switch_84_54_gongpin"},
    {.id = 5020, .templet = byKey1007, .text = "map2_switch_63_62_gongpin"},
    {.id = 5021, .templet = byKey1007, .text = "map2_switch_84_62_gongpin"},
    {.id = 5022, .templet = bare<&KW::getScriptTemplet1008>},
    {.id = 5023, .templet = byKey1001, .text = "map2_script_63_54_5022_complete"},
    {.id = 5024, .templet = bare<&KW::getScriptTemplet1011>},
    {.id = 5025, .templet = bare<&KW::getScriptTemplet1009>},
    {.id = 5026, .templet = bare<&KW::getScriptTemplet1010>},
    {.id = 5027, .templet = bare<&KW::getScriptTemplet1012>},
    {.id = 5028, .templet = bare<&KW::getScriptTemplet1013>},
    {.id = 5029, .templet = bare<&KW::getScriptTemplet1014>},
    {.id = 5030, .templet = bare<&KW::getScriptTemplet1015>},
    {.id = 5031, .templet = bare<&KW::getScriptTemplet1016>},
    {.id = 5032, .templet = bare<&KW::getScriptTemplet1016>},
    {.id = 5033, .templet = bare<&KW::getScriptTemplet1016>},
    {.id = 5034, .templet = bare<&KW::getScriptTemplet1016>},
    {.id = 5035, .templet = bare<&KW::getScriptTemplet1017>},
    {.id = 5036, .templet = bare<&KW::getScriptTemplet1018>},
    {.id = 5037, .templet = bare<&KW::getScriptTemplet1019>},
    {.id = 5038, .templet = bare<&KW::getScriptTemplet1020>},
    {.id = 5039, .templet = bare<&KW::getScriptTemplet1021>},
    {.id = 5040, .templet = bare<&KW::getScriptTemplet1022>},
    {.id = 5041, .templet = bare<&KW::getScriptTemplet1023>},
    {.id = 5042, .templet = t32},
    {.id = 5043, .templet = bare<&KW::getScriptTemplet1025>},
    {.id = 5044, .templet = bare<&KW::getScriptTemplet1026>},
    {.id = 5045, .templet = t10, .n = {201}},
    {.id = 5046, .templet = bare<&KW::getScriptTemplet1027>},
    {.id = 5047, .templet = bare<&KW::getScriptTemplet1029>},
    {.id = 5048, .templet = bare<&KW::getScriptTemplet1030>},
    {.id = 5049, .templet = byKey1031, .text = "map2_transfer_11_15"},
    {.id = 5050, .templet = byKey1031, .text = "map2_transfer_50_33"},
    {.id = 5051, .templet = byKey1031, .text = "map2_transfer_41_70"},
    {.id = 5052, .templet = byKey1031, .text = "map2_transfer_8_73"},
    {.id = 5053, .templet = byKey1031, .text = "map2_transfer_75_45"},
    {.id = 5054, .templet = bare<&KW::getScriptTemplet1032>},
    {.id = 5055, .templet = door1033, .tile = {61, 8}},
    {.id = 5057, .templet = bare<&KW::getScriptTemplet1034>},
    {.id = 5058, .templet = bare<&KW::getScriptTemplet1035>},
    {.id = 5059, .templet = trigger1036, .n = {0, 0, 0, 1037, 100, 0, 0}},
    {.id = 5060, .templet = trigger1036, .n = {0, 0, 0, 1075, 100, 0, 0}},
    {.id = 5061, .templet = t110, .text = "script_2118_text_1", .picture = kYizi},
    {.id = 5062, .templet = t110, .text = "script_2119_text_1", .picture = kZhuozi},
    {.id = 5063, .templet = t110, .text = "script_2120_text_1", .picture = kZhuozi},
    {.id = 5064, .templet = t110, .text = "script_2121_text_1", .picture = kChuang},
    {.id = 5065, .templet = t110, .text = "script_2122_text_1", .picture = kShixiang},
    {.id = 5066, .templet = bare<&KW::getScriptTemplet1037>},
    {.id = 5067, .templet = bare<&KW::getScriptTemplet1038>},
    {.id = 5068, .templet = bare<&KW::getScriptTemplet1039>},
    {.id = 5069, .templet = bare<&KW::getScriptTemplet1040>},
};

static_assert(std::ranges::adjacent_find(kRows, [](const Row& a, const Row& b) { return a.id >= b.id; }) ==
              std::end(kRows));

// The ids this table answers lie in 5000 to 6404.
constexpr unsigned kFirstId = 5000;
constexpr unsigned kLastOffset = 1404;

}  // namespace

Script ScriptListForKW::getScriptById(int step, int id) {
  Script answer = ScriptList::getScriptById(step, id);
  if (!answer.notFound) return answer;
  if (static_cast<unsigned>(id) - kFirstId > kLastOffset) return answer;
  const Row* row = std::ranges::lower_bound(kRows, id, {}, &Row::id);
  if (row == std::end(kRows) || row->id != id) return answer;
  return row->templet(step, id, *row);
}
