/*
 * Checks the sign-in rules as plain functions that get their dates and records as arguments.
 * signInDate takes the date out of a text, canClaim compares it with the record's last one,
 * signInReward picks the reward, and afterClaim returns the record to use next. shownWeek works
 * out the calendar's week from the same claim count and group.
 */
#include <gtest/gtest.h>

#include "home/HomeTables.h"
#include "home/services/QianDao.h"

namespace {

const SignInTables kTables{home_tables::kSignInRewards, home_tables::kCyclicSignInRewards};

TEST(QianDao, TheDateIsTakenOnlyFromADateTextWithItsMarker) {
  struct Case {
    const char* java;
    const char* date;
  } cases[] = {
      {"2026-01-01#mark", "2026-01-01"}, {"2026-01-01#other", ""}, {"2026-01-01", ""}, {"", ""}, {"2026-1-01#mark", ""},
      {"2026/01/01#mark", ""},           {"20a6-01-01#mark", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(signInDate(c.java, "mark"), c.date) << c.java;
}

TEST(QianDao, OneClaimACalendarDayAndNoneWhenTheClockWentBack) {
  QianDaoRecord record;
  EXPECT_TRUE(canClaim(record, "2026-01-01"));
  // An empty date is what signInDate returns for a text it rejects, so such a text never earns a
  // claim.
  EXPECT_FALSE(canClaim(record, ""));
  record = afterClaim(record, "2026-01-01");
  EXPECT_FALSE(canClaim(record, "2026-01-01"));
  EXPECT_TRUE(canClaim(record, "2026-01-02"));
  EXPECT_TRUE(canClaim(record, "2026-03-15")) << "a missed day does not stop the next claim";
  EXPECT_FALSE(canClaim(record, "2025-12-31"));
  // As plain text this sorts after any date, so a bare comparison would lock the player out for
  // good.
  record.lastDate = "damaged";
  EXPECT_TRUE(canClaim(record, "2026-01-01"));
}

TEST(QianDao, TheFirstWeekThenTheCyclicGroupsOneAWeekRoundAgain) {
  QianDaoRecord record;
  std::vector<RewardPair> given;
  std::vector<int> groups;
  for (int day = 0; day < 7 * 7; ++day) {
    given.push_back(signInReward(kTables, record.claimed, record.group));
    // The date can stay the same because afterClaim counts without checking it; that check belongs
    // to canClaim.
    record = afterClaim(record, "2026-01-01");
    groups.push_back(record.group);
  }
  for (int day = 0; day < 7; ++day) EXPECT_EQ(given[day].id, home_tables::kSignInRewards[day].id) << day;
  EXPECT_EQ(given[6].id, 61);
  EXPECT_EQ(given[6].amount, 1000);
  // Week 2 is group 0, week 3 group 1, ... week 6 group 4, week 7 group 0 again.
  for (int week = 1; week < 7; ++week) {
    const int group = (week - 1) % 5;
    for (int d = 0; d < 7; ++d) {
      const RewardPair& want = home_tables::kCyclicSignInRewards[group][d];
      EXPECT_EQ(given[week * 7 + d].id, want.id) << week << " " << d;
      EXPECT_EQ(given[week * 7 + d].amount, want.amount) << week << " " << d;
    }
  }
  EXPECT_EQ(given[7].id, 16);
  // The groups are noted after each claim: index 12 is the sixth claim of week 2, index 13 the
  // seventh, which ends it.
  EXPECT_EQ(groups[7 + 5], 0) << "the group moves on only when its week ends";
  EXPECT_EQ(groups[7 + 6], 1);
  EXPECT_EQ(record.claimed, 49);
}

TEST(QianDao, TheCalendarShowsTheWeekOfTheNextClaimOrTheWeekJustFinished) {
  struct Case {
    int claimed;
    int group;
    bool claimable;
    int firstClaim;
    int shownGroup;
  } cases[] = {
      {0, 0, true, 0, 0},  {3, 0, false, 0, 0},  {7, 0, false, 0, 0},  {7, 0, true, 7, 0},
      {10, 0, true, 7, 0}, {14, 1, false, 7, 0}, {14, 1, true, 14, 1}, {42, 0, false, 35, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.claimed);
    // After a full week the record's group may already be the next one, so the finished week needs
    // the group before it: 42 claims with group 0 show the claims from 35 on and group 4.
    const SignInWeek week = shownWeek({c.claimed, "2026-01-01", c.group}, c.claimable);
    EXPECT_EQ(week.firstClaim, c.firstClaim);
    EXPECT_EQ(week.group, c.shownGroup);
  }
}

}  // namespace
