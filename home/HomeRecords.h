#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

// An item id and an amount; id -1 marks an empty entry. Lists of five feed the item popups.
struct JiaoYiDATA {
  int id;
  float amount;
};

// A home figure's model: its timeline under "renwudongzuo/" and six (first, last) frame ranges:
// 0 walking, 1 working, 2 standing, 3 walking with a pack, 4 talking, 5 standing with a pack.
// A range the model leaves out holds -1, -1 and is never played.
struct RW_ActionDATA {
  std::string file;
  std::array<int, 12> ranges{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
};

// The roster file's attribute block of a character, in the file's key order (see HomeTables).
struct RenWuAttributes {
  std::array<int, 15> base{};           // "ad" to "aq"
  std::array<int, 12> materials{};      // "bb" to "bn" without "bh"; -1 no item
  std::array<float, 6> factors{};       // "bp" to "bu"
  std::array<int, 18> values{};         // "cb" to "cu"
  std::array<int, 12> extras{};         // "da" to "dl"
  std::array<float, 2> extraFactors{};  // "dm", "dn"
};

// The item whose count is the home's money (stored apart under "Qian" while a map is played).
inline constexpr int kMoneyItem = 61;
inline constexpr int kNameBytes = 50;  // 49 characters and the terminator

// One figure of the home map: a roster character or a visitor.
struct RenWuDATA {
  int state = 0;            // 6 walking under a code, 8 arrived or queued
  bool walkLock = false;    // holds pending yard walks back while set
  engine::Vec2 position{};  // remembered for facing
  RW_ActionDATA model;
  int js_weight = 0;  // the market's hire roll
  int js_minJD = 0;
  int js_price = 0;
  int action = 0;      // pending or current walk code, 0 none
  int TanSuo_ID = -1;  // exploration site, -1 none
  int level = 0;
  int obtained = 0;
  int place = 0;        // 0 free, 1-3 facility, 4 trade post, 5 tomb party, 6 exploring
  int post = 0;         // copy of place, read by the expeditions
  int stationedAt = 0;  // the facility the character is stationed at
  std::array<char, kNameBytes> name{};
  std::array<char, kNameBytes> name2{};
  std::string description;
  RenWuAttributes attributes;
  int idle_at = 0;  // facility the figure idles at after its work there ended, 0 none
};

// A walk route of a home figure; its time is not derived from the points.
struct HomeRoute {
  std::vector<engine::Vec2> points;
  int seconds = 0;
};

// One exploration yield row; rows without a yield hold -1 everywhere.
struct TanSuoShouHuo {
  int id = -1;
  int site = -1;
  int minimum = -1;
  int maximum = -1;
  float chance = -1;
};

// A tool committed to an exploration site.
struct TanSuoTool {
  int id = -1;
  float secondsLeft = 0;
};

// One of the market's special exchanges.
struct JiShiExchange {
  int givenItem = -1;
  int givenCount = -1;
  int receivedItem = -1;
  int receivedCount = -1;
  bool soldOut = false;
};

// A {item id, amount} reward pair of the sign-in tables.
struct RewardPair {
  int id = 0;
  float amount = 0;
};

// The day clock: the day and the seconds into it, the hold that stops it, and the time away
// (the two stored marks and the seconds they give).
struct DayClockRecord {
  int DayInt = 0;
  int timeint = 0;
  bool DayHold = false;
  int DayHoldCount = 0;
  std::array<int64_t, 2> Home_TimeMark{};  // 64-bit: readings pass 2^31 s
  int Home_Time3 = 0;
};

// The home story (juqing): the episode running, its step and the step it waits for, and the
// episodes finished (",n," each).
struct JuQingRecord {
  int JuQing_ID = 0;
  bool JQ_run = false;
  int JQ_step = 0;
  bool JQ_pause = false;
  int JQ_target = 0;
  std::string Over_JQ;
};

// The divination (suangua): the reading, 0 none, and the seconds it has left.
struct SuanGuaRecord {
  int SuanGua_JieGuo = 0;
  int suangua_time = 0;
};

// The sign-in rewards of the events panel: the first week's (QD_JiangLi) and the five cyclic
// weeks' after it (XHQD_JiangLi).
struct QianDaoRewards {
  std::array<RewardPair, 7> QD_JiangLi;
  std::array<std::array<RewardPair, 7>, 5> XHQD_JiangLi;
};

// The home's panels and its figures' waits: the panel open and its number, the frames a message,
// a yard walk, a return and an entry wait, and the warehouse text's delay.
struct HomePanelsRecord {
  int OpenUI_ID = 0;
  bool isOpenUI = false;
  int msgWait = 0;
  int RW_YardWait = 0;
  int RW_ReturnWait = 0;
  int RW_EnterDelay = 0;
  float CangKuText_delay = 0;
};

// The sound settings (yinxiao: effects, yinyue: music) and the map reached so far.
struct SettingsRecord {
  int YinXiao = 0;
  int YinYue = 0;
  int Map_JD = 0;
};
