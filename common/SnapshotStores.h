#pragma once

#include <array>

// The stores a snapshot copies, in snapshot order: index i goes to "data<i>" (or "data_<set>_<i>").
inline constexpr std::array<const char*, 8> kSnapshotStores = {
    "UserDefault",          "map1_UserDefault.xml", "map2_UserDefault.xml", "map3_UserDefault.xml",
    "map4_UserDefault.xml", "map5_UserDefault.xml", "tongji.xml",           "tansuo.xml",
};
