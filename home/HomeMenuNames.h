#pragma once

// The building buttons of the menu group "an_Node" and the unlock keys that show them, in start-up
// order.
inline constexpr const char* kBuildingButtons[][2] = {
    {"home_zhizuo_ok", "Button_zhizuo"},      {"home_pengren_ok", "Button_pengren"},
    {"home_zhiyao_ok", "Button_zhiyao"},      {"home_xiamu_ok", "Button_xiamu"},
    {"home_tansuo_ok", "Button_tansuo"},      {"home_jia_ok", "Button_jia"},
    {"home_cangku_ok", "Button_cangku"},      {"home_diaoyu_ok", "Button_diaoyu"},
    {"home_jishi_ok", "Button_jishi"},        {"home_suangua_ok", "Button_suangua"},
    {"home_liandong_ok", "Button_liandong"},  {"home_zhizuo_fx", "Button_zhizuo_fx"},
    {"home_pengren_fx", "Button_pengren_fx"}, {"home_zhiyao_fx", "Button_zhiyao_fx"},
};
