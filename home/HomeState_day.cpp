/*
 * Keeps the home's clocks and picks story episodes. On return, restoreMarketClock must have loaded
 * the market clock before catchUpTimeAway adds the time spent away to it. While the home is open,
 * advanceDay counts calls into day ticks and reports what is due in a DayTick, changing nothing
 * but its own counters. resumedEpisode and triggeredEpisode choose from the story state and the
 * save, and hand the choice back to the caller.
 */
#include <algorithm>
#include <cstdint>

#include "home/HomeSave.h"
#include "home/HomeState.h"

namespace {

constexpr int kTicksPerMark = 200;
constexpr int kNightfallTick = 712;
constexpr int kHoldLimit = 30;
constexpr int kEpisode3Tick = 600;
constexpr int kCatchUpAbove = 6;

}  // namespace

// Bounding elapsed first keeps an extreme value from overflowing the 64-bit sum; the second clamp
// holds the result in the stored range.
int secondsAfter(int seconds, int64_t elapsed) {
  const int64_t bounded = std::clamp<int64_t>(elapsed, -kMaxStoredClock, kMaxStoredClock);
  return static_cast<int>(std::clamp<int64_t>(seconds + bounded, -kMaxStoredSeconds, kMaxStoredSeconds));
}

int awaySeconds(int64_t away) {
  return static_cast<int>(std::clamp<int64_t>(away, INT32_MIN, INT32_MAX));
}

bool HomeState::restoreMarketClock() {
  // A clock below 0 is no clock: the market is rolled afresh.
  market.JiShi_time = save().marketClock();
  if (market.JiShi_time >= 0) return false;
  market.JiShi_time = 0;
  save().setMarketClock(0);
  return true;
}

bool HomeState::catchUpTimeAway(int64_t elapsedNow, int64_t uptimeNow) {
  const int64_t mark = save().timeMark(0);
  clock.Home_TimeMark[1] = save().timeMark(1);
  bool settle = false;
  if (mark != 0) {
    int64_t away = elapsedNow - mark;
    const int64_t byUptime = uptimeNow - clock.Home_TimeMark[1];
    // The smaller positive difference wins: 500 by the mark and 300 by uptime give 300. An uptime
    // difference of 0 or less, as when uptime has started again, is ignored and 500 stands.
    if (byUptime < away && byUptime > 0) away = byUptime;
    clock.Home_Time3 = awaySeconds(away);
    if (away > kCatchUpAbove) {
      market.JiShi_time = secondsAfter(market.JiShi_time, away);
      save().setMarketClock(market.JiShi_time);
      divination.suangua_time = secondsAfter(divination.suangua_time, -away);
      save().setReadingSeconds(divination.suangua_time);
    }
    settle = true;
  }
  clock.Home_TimeMark[1] = uptimeNow;
  return settle;
}

DayTick HomeState::advanceDay() {
  DayTick tick;
  ++clock.timeint;
  if (panels.msgWait > 0) --panels.msgWait;
  if (clock.timeint <= 4) return tick;
  tick.ticked = true;
  // Tested before DayInt moves, so ticks that begin at 0, 200 and 400 ask for a write.
  tick.writeMarks = clock.DayInt % kTicksPerMark == 0;
  clock.timeint = 0;
  if (story.JuQing_ID <= 0) ++clock.DayInt;
  // Not while an episode runs: a start that has not reached its first row yet still has -1.
  tick.startEpisode3 = story.JuQing_ID == -1 && !story.JQ_run &&
                       (workshop.SheShi_dengji[3] > 0 || clock.DayInt > kEpisode3Tick) && RW_DATA[10].place == 0 &&
                       !panels.isOpenUI;
  if (clock.DayInt == kNightfallTick) {
    if (clock.DayHold) {
      clock.DayInt = kNightfallTick - 1;
      // Each hold steps back to 711 and the next advancing tick returns to 712; the 31st hold ends
      // it, letting nightfall through one tick later.
      if (++clock.DayHoldCount > kHoldLimit) {
        clock.DayHold = false;
        clock.DayHoldCount = 0;
      }
    } else {
      tick.nightfall = true;
    }
  }
  return tick;
}

void HomeState::NextDay() {
  clock.DayInt = 0;
}

HomeState::Episode HomeState::resumedEpisode(const std::string& party) {
  switch (story.JuQing_ID) {
    case 1:
    case 2:
    case 3:
    case 12:
    case 13:
    case 14:
      return {story.JuQing_ID, 0};
    case 6:
    case 7:
    case 10:
    case 11:
    case 15:
      return {story.JuQing_ID, -10};
    case 16:
      if (!party.empty()) return {16, 0};
      // Nobody came back to walk in with: no episode this visit, the stored key keeps 16.
      story.JuQing_ID = 0;
      return {};
    default:
      return {};
  }
}

HomeState::Episode HomeState::triggeredEpisode() {
  if (story.JQ_run) return {};
  const int song = save().songStage();
  const int exploration = save().mapExploration(1);
  if (song <= 1 && story.JuQing_ID <= 0) {
    const bool shortOfSupplies = count(22) < 20 || count(16) < 1 || count(17) < 1 || count(18) < 1;
    if (song == 0 && exploration > 10 && exploration < 30 && shortOfSupplies) return {9, -5};
    // Stage 1 still passes the outer test, so episode 9 can be offered again until the stage goes
    // past 1.
    if (exploration > 35) {
      save().setSongStage(1);
      return {9, -5};
    }
  }
  // The commas on both sides keep a finished 15 from counting as 5.
  if (story.Over_JQ.find(",5,") == std::string::npos && count(103) > 0) return {5, -12};
  if (!save().buttonRevealed("suangua") && exploration > 60) return {17, -2};
  return {};
}
