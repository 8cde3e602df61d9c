/*
 * Holds the sign-in rules as functions without state: the caller keeps the record and passes it
 * in. afterClaim does not test the date, so canClaim has to be asked first, and the reward has to
 * be looked up before the count and group move on.
 */
#include "home/services/QianDao.h"

#include <cctype>

namespace {

bool isDate(const std::string& text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  for (size_t i = 0; i < text.size(); ++i) {
    if (i != 4 && i != 7 && !std::isdigit(static_cast<unsigned char>(text[i]))) return false;
  }
  return true;
}

}  // namespace

std::string signInDate(const std::string& javaDate, const std::string& marker) {
  const size_t hash = javaDate.find('#');
  if (hash == std::string::npos || javaDate.substr(hash + 1) != marker) return "";
  const std::string date = javaDate.substr(0, hash);
  return isDate(date) ? date : "";
}

bool canClaim(const QianDaoRecord& record, const std::string& today) {
  // Dates of one form order as texts do.
  return isDate(today) && (!isDate(record.lastDate) || today > record.lastDate);
}

RewardPair signInReward(const SignInTables& tables, int claim, int group) {
  if (claim < 0) claim = 0;
  if (claim < kSignInWeek) return tables.firstWeek[claim];
  const int g = group >= 0 && group < kSignInGroups ? group : 0;
  return tables.cyclic[g][claim % kSignInWeek];
}

QianDaoRecord afterClaim(const QianDaoRecord& record, const std::string& today) {
  QianDaoRecord after = record;
  // With claimed = 13, 13 % 7 is 6, so this claim ends the second week and the group moves on, 4
  // wrapping to 0. With claimed = 6 the first week ends and the group stays.
  const bool endsCyclicWeek = record.claimed >= kSignInWeek && record.claimed % kSignInWeek == kSignInWeek - 1;
  if (endsCyclicWeek) after.group = (record.group + 1) % kSignInGroups;
  after.claimed = record.claimed + 1;
  after.lastDate = today;
  return after;
}

SignInWeek shownWeek(const QianDaoRecord& record, bool claimable) {
  // With claimed = 14 and nothing claimable, firstClaim goes from 14 back to 7 and the group back
  // by one; once a claim is possible, it stays 14.
  const bool weekJustEnded = !claimable && record.claimed > 0 && record.claimed % kSignInWeek == 0;
  SignInWeek week;
  week.firstClaim = record.claimed / kSignInWeek * kSignInWeek;
  week.group = record.group;
  if (weekJustEnded) {
    week.firstClaim -= kSignInWeek;
    // The finished week's group was moved on by its last claim.
    if (week.firstClaim >= kSignInWeek) week.group = (record.group + kSignInGroups - 1) % kSignInGroups;
  }
  return week;
}
