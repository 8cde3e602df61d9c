/*
 * Turns numbers into sounds by searching two fixed tables and keeps no state between calls.
 * actionSoundNumber gives the number of an animation's sound, and mapSoundFor gives the kind and
 * file of a number. The results chain: action 42 gives 13, which gives the zitiao file, while 0,
 * which no row of kSounds holds, gives kind None.
 */
#include "map/MapSounds.h"

namespace {

struct SoundRow {
  int number;
  MapSound sound;
};

// StopWriting and MusicCycle have no file, so the kind must be looked at before the file. Numbers
// may share a file, as 3, 7 and 9 do. Numbers 38 to 41 name the same tracks as kMusicCycle, so a
// renamed track has to change in both places.
constexpr SoundRow kSounds[] = {
    {1, {SoundKind::Music, "yx/jiali/jiali.mp3"}},
    {2, {SoundKind::Music, "yx/muli/muli.mp3"}},
    {3, {SoundKind::Effect, "yx/anniu/anniu.mp3"}},
    {4, {SoundKind::Effect, "yx/donghua/kaiditu/dianditu.mp3"}},
    {5, {SoundKind::Effect, "yx/donghua/chiganliang/chi.mp3"}},
    {6, {SoundKind::Effect, "yx/donghua/duzijiao/duzijiao.mp3"}},
    {7, {SoundKind::Effect, "yx/anniu/anniu.mp3"}},
    {8, {SoundKind::Effect, "yx/donghua/chiganliang/heshui.mp3"}},
    {9, {SoundKind::Effect, "yx/anniu/anniu.mp3"}},
    {10, {SoundKind::Effect, "yx/donghua/huoba/huoba.mp3"}},
    {11, {SoundKind::Effect, "yx/donghua/zou/zou.mp3"}},
    {12, {SoundKind::Effect, "yx/donghua/wafeixu/fandongxi.mp3"}},
    {13, {SoundKind::Effect, "yx/donghua/zitiao/zitiao.mp3"}},
    {14, {SoundKind::Effect, "yx/donghua/men/men.mp3"}},
    {15, {SoundKind::Effect, "yx/donghua/men/men1.mp3"}},
    {16, {SoundKind::Effect, "yx/donghua/qiaoguancai/qiaoguancai.mp3"}},
    {17, {SoundKind::Effect, "yx/donghua/watu/watu.mp3"}},
    {18, {SoundKind::Effect, "yx/donghua/men/jiguan.mp3"}},
    {19, {SoundKind::Effect, "yx/donghua/men/youxiamen.mp3"}},
    {20, {SoundKind::Effect, "yx/donghua/men/zhuandiaoxiang.mp3"}},
    {21, {SoundKind::Effect, "yx/jiali/jiaru.mp3"}},
    {22, {SoundKind::Effect, "yx/donghua/heiying/heiying.mp3"}},
    {23, {SoundKind::Effect, "yx/donghua/bwl/xiezi.mp3", true}},
    {24, {SoundKind::StopWriting, nullptr}},
    {25, {SoundKind::Effect, "yx/donghua/jiguan/zheduan.mp3"}},
    {26, {SoundKind::Effect, "yx/jiali/jiaru.mp3"}},
    {27, {SoundKind::Effect, "yx/donghua/chiganliang/heshui.mp3"}},
    {28, {SoundKind::Effect, "yx/donghua/chiganliang/chi.mp3"}},
    {29, {SoundKind::Effect, "yx/donghua/caishui/caishui.mp3"}},
    {30, {SoundKind::Effect, "yx/donghua/guzheng.mp3"}},
    {31, {SoundKind::Effect, "yx/donghua/laoshu.mp3"}},
    {32, {SoundKind::Effect, "yx/donghua/jushi.mp3"}},
    {33, {SoundKind::Effect, "yx/donghua/suilie.mp3"}},
    {34, {SoundKind::Effect, "yx/donghua/jiguan/zheduan1.mp3"}},
    {35, {SoundKind::Effect, "yx/huarongdao/chongzhi.mp3"}},
    {36, {SoundKind::Effect, "yx/bianse.mp3"}},
    {37, {SoundKind::Effect, "yx/donghua/yisheng.mp3"}},
    {38, {SoundKind::Music, "yx/muli/muli1.mp3"}},
    {39, {SoundKind::Music, "yx/muli/muli2.mp3"}},
    {40, {SoundKind::Music, "yx/muli/muli3.mp3"}},
    {41, {SoundKind::Music, "yx/muli/muli4.mp3"}},
    {42, {SoundKind::MusicCycle, nullptr}},
};

struct ActionSoundRow {
  int actionId;
  int number;
};

// Each action stands here once, as the first match ends the search.
constexpr ActionSoundRow kActionSounds[] = {
    {13, 12}, {14, 12}, {42, 13}, {21, 14}, {28, 14}, {5, 15},
    {49, 29}, {1, 16},  {41, 16}, {45, 16}, {46, 16}, {24, 17},
};

constexpr int kMechanismAction = 18;
constexpr int kMechanismScript = 330;

}  // namespace

int actionSoundNumber(int actionId, int scriptId) {
  // Decided before the table, so a row for action 18 would never be reached. Script 330 gives 12
  // and script 331 gives 0; other actions ignore the script.
  if (actionId == kMechanismAction) return scriptId == kMechanismScript ? 12 : 0;
  for (const ActionSoundRow& row : kActionSounds) {
    if (row.actionId == actionId) return row.number;
  }
  return 0;
}

MapSound mapSoundFor(int number) {
  for (const SoundRow& row : kSounds) {
    if (row.number == number) return row.sound;
  }
  // The defaults of MapSound, with a null file, as for 0 or 43.
  return {};
}
