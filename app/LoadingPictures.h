#pragma once

#include <string>
#include <vector>

// The battle and result pictures preloaded before a map, in loading order.
inline constexpr const char* kLoadingBattlePictures[] = {
    "qzr_donghua/win/g2.png",
    "qzr_donghua/win/t1.png",
    "qzr_donghua/win/w1d.png",
    "qzr_donghua/win/w1z.png",
    "qzr_donghua/win/win2.png",
    "qzr_donghua/lost/continue.png",
    "qzr_donghua/lost/heiquan.png",
    "qzr_donghua/lost/lajiao.png",
    "qzr_donghua/lost/lost.png",
    "qzr_donghua/lost/lost_1.png",
    "qzr_donghua/lost/mojinfu.png",
    "qzr_donghua/new_combat/zhuahen.png",
    "qzr_donghua/new_combat/qiangji.png",
    "qzr_donghua/new_combat/zhansha.png",
    "qzr_donghua/new_combat/Attack_100_4.png",
    "qzr_donghua/new_combat/daji.png",
    "qzr_donghua/new_combat/Attack_100_1.png",
    "qzr_donghua/new_combat/Attack_100_7.png",
    "qzr_donghua/new_combat/Attack_100_2.png",
    "qzr_donghua/new_combat/feizhen.png",
    "qzr_donghua/new_combat/daohen_0.png",
    "qzr_donghua/new_combat/xuewu.png",
    "qzr_donghua/new_combat/dapan.png",
    "qzr_donghua/new_combat/Attack_100_3.png",
    "qzr_donghua/new_combat/dz1.png",
    "qzr_donghua/new_combat/tx_earth_1082.png",
    "qzr_donghua/new_combat/zan.png",
    "qzr_donghua/new_combat/shouji.png",
    "qzr_donghua/new_combat/ppx_attack010.png",
    "qzr_donghua/new_combat/Attack_100_5.png",
    "qzr_donghua/new_combat/hex_net.png",
    "qzr_donghua/new_combat/daohen.png",
    "qzr_donghua/new_combat/n.png",
    "qzr_donghua/new_combat/miss.png",
    "qzr_donghua/new_combat/jineng.png",
    "qzr_donghua/new_combat/kuang.png",
    "qzr_donghua/new_combat/buff_id/buff_id_102.png",
    "qzr_donghua/new_combat/buff_id/buff_id_103.png",
    "qzr_donghua/new_combat/buff_id/buff_id_202.png",
    "qzr_donghua/new_combat/buff_id/buff_id_203.png",
    "qzr_donghua/new_combat/buff_id/buff_id_308.png",
    "qzr_donghua/new_combat/buff_id/buff_id_402.png",
    "qzr_donghua/new_combat/buff_id/buff_id_503.png",
    "qzr_donghua/new_combat/buff_id/buff_id_509.png",
    "daokandonghua/kan2/daokandonghuahetu.png",
};

static_assert(sizeof kLoadingBattlePictures / sizeof kLoadingBattlePictures[0] == 45);

// Loaded last, its callback opens the next scene.
inline constexpr const char* kLoadingDonePicture = "hei.png";

// The loading screen's backdrop (720 x 1280), kept by the cache once shown: only the first loading
// screen of a run decodes it, and the title asks for it ahead as the player starts.
inline constexpr const char* kLoadingPicture = "loading.jpg";

// The maps that have a battle backdrop "battle/<name>.jpg".
inline constexpr const char* kLoadingBattleMaps[] = {"map1", "map2", "map3", "map4", "map5"};

// What the loading step loads at once before the map of this name, in loading order: its battle
// backdrop, then the battle and result pictures; nothing before home or for a name that is no safe
// map name.
std::vector<std::string> loadingBattlePictures(const std::string& name);
// The map's sheet: its frames and its picture.
std::string mapSheetFrames(const std::string& name);
std::string mapSheetPicture(const std::string& name);
// Every picture the loading scene and the scene it opens load as they begin, in the order they are
// loaded: what the loading screen's frames can decode ahead.
std::vector<std::string> picturesAhead(const std::string& name);
