#include <algorithm>

#include "home/HomeSave.h"
#include "home/HomeState.h"

namespace {

constexpr int kTicksPerMark = 200;
constexpr int kNightfallTick = 712;
constexpr int kHoldLimit = 30;
constexpr int kEpisode3Tick = 600;
constexpr int kCatchUpAbove = 6;

}  // namespace

int secondsAfter(int seconds, int64_t elapsed) {
  return static_cast<int>(std::clamp<int64_t>(seconds + elapsed, -kMaxStoredSeconds, kMaxStoredSeconds));
}

bool HomeState::restoreMarketClock() {
  // A clock below 0 is no clock: the market is rolled afresh.
  JiShi_time = save().marketClock();
  if (JiShi_time >= 0) return false;
  JiShi_time = 0;
  save().setMarketClock(0);
  return true;
}

bool HomeState::catchUpTimeAway(int elapsedNow, int64_t uptimeNow) {
  const int mark = save().timeMark(0);
  Home_TimeMark[1] = save().timeMark(1);
  const int up = static_cast<int>(uptimeNow);
  bool settle = false;
  if (mark != 0) {
    Home_Time3 = elapsedNow - mark;
    const int byUptime = up - Home_TimeMark[1];
    if (byUptime < Home_Time3 && byUptime > 0) Home_Time3 = byUptime;
    if (Home_Time3 > kCatchUpAbove) {
      JiShi_time = secondsAfter(JiShi_time, Home_Time3);
      save().setMarketClock(JiShi_time);
      suangua_time = secondsAfter(suangua_time, -int64_t{Home_Time3});
      save().setReadingSeconds(suangua_time);
    }
    settle = true;
  }
  Home_TimeMark[1] = up;
  return settle;
}

DayTick HomeState::advanceDay() {
  DayTick tick;
  ++timeint;
  if (msgWait > 0) --msgWait;
  if (timeint <= 4) return tick;
  tick.ticked = true;
  tick.writeMarks = DayInt % kTicksPerMark == 0;
  timeint = 0;
  if (JuQing_ID <= 0) ++DayInt;
  // Not while an episode runs: a start that has not reached its first row yet still has -1.
  tick.startEpisode3 = JuQing_ID == -1 && !JQ_run && (SheShi_dengji[3] > 0 || DayInt > kEpisode3Tick) &&
                       RW_DATA[10].place == 0 && !isOpenUI;
  if (DayInt == kNightfallTick) {
    if (DayHold) {
      DayInt = kNightfallTick - 1;
      if (++DayHoldCount > kHoldLimit) {
        DayHold = false;
        DayHoldCount = 0;
      }
    } else {
      tick.nightfall = true;
    }
  }
  return tick;
}

void HomeState::NextDay() {
  DayInt = 0;
}

HomeState::Episode HomeState::resumedEpisode(const std::string& party) {
  switch (JuQing_ID) {
    case 1:
    case 2:
    case 3:
    case 12:
    case 13:
    case 14:
      return {JuQing_ID, 0};
    case 6:
    case 7:
    case 10:
    case 11:
    case 15:
      return {JuQing_ID, -10};
    case 16:
      if (!party.empty()) return {16, 0};
      // Nobody came back to walk in with: no episode this visit, the stored key keeps 16.
      JuQing_ID = 0;
      return {};
    default:
      return {};
  }
}

HomeState::Episode HomeState::triggeredEpisode() {
  if (JQ_run) return {};
  const int song = save().songStage();
  const int exploration = save().mapExploration(1);
  if (song <= 1 && JuQing_ID <= 0) {
    const bool shortOfSupplies = count(22) < 20 || count(16) < 1 || count(17) < 1 || count(18) < 1;
    if (song == 0 && exploration > 10 && exploration < 30 && shortOfSupplies) return {9, -5};
    if (exploration > 35) {
      save().setSongStage(1);
      return {9, -5};
    }
  }
  if (Over_JQ.find(",5,") == std::string::npos && count(103) > 0) return {5, -12};
  if (!save().divinationEpisodeDone() && exploration > 60) return {17, -2};
  return {};
}
