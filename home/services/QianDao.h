#pragma once

#include <array>
#include <string>

#include "home/HomeRecords.h"

// Sign-in days: one claim a calendar day of the Java side's date. Claims 1 to 7 take the first
// week's rewards; every later week takes the cyclic table's group kept in "xhqiandaozu", the next
// group after each such week. A missed day only waits: the week goes on where it stopped.
struct QianDaoRecord {
  int claimed = 0;       // days claimed so far, all weeks
  std::string lastDate;  // "YYYY-MM-DD" of the last claim; empty before the first
  int group = 0;         // the cyclic table's group of the week under way, 0 to 4
};

inline constexpr int kSignInWeek = 7;
inline constexpr int kSignInGroups = 5;

// "YYYY-MM-DD" from the Java side's date text ("YYYY-MM-DD#<marker>"); empty when it is not one.
std::string signInDate(const std::string& javaDate, const std::string& marker);

// True when `today` is a date later than the last claim (a clock turned back claims nothing).
bool canClaim(const QianDaoRecord& record, const std::string& today);

struct SignInTables {
  const std::array<RewardPair, kSignInWeek>& firstWeek;
  const std::array<std::array<RewardPair, kSignInWeek>, kSignInGroups>& cyclic;
};

// The reward of claim number `claim` (0 the very first) in a week of the given cyclic group.
RewardPair signInReward(const SignInTables& tables, int claim, int group);

// The record after today's claim.
QianDaoRecord afterClaim(const QianDaoRecord& record, const std::string& today);

// The week the calendar shows: the one of the next claim, or, on the day a week was finished, that
// week with all its days marked.
struct SignInWeek {
  int firstClaim = 0;  // the claim number of its day 1
  int group = 0;       // its cyclic group (unused in the first week)
};
SignInWeek shownWeek(const QianDaoRecord& record, bool claimable);
