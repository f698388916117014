/*
 * Steps dates by a month and picks English ordinal endings.
 */
#include "foundation/utilities/OrvoExtensions.h"

namespace zyla::OrvoExtensions {
namespace {

int DaysInMonthOf(DateTime aDate) { return DateTime::DaysInMonth(aDate.Year(), aDate.Month()); }

}  // namespace

DateTime NextMonth(DateTime aDate) {
  const DateTime lNext = aDate.AddMonths(1);
  // From April 30, AddMonths gives May 30; adding May's 31 days to April 30 gives May 31.
  return aDate.Day() == DaysInMonthOf(aDate) ? aDate.AddDays(DaysInMonthOf(lNext)) : lNext;
}

std::string DaySuffix(DateTime aDate) {
  const int lDay = aDate.Day();
  // Whole days are compared, so 11, 12 and 13 get "th".
  if (lDay == 1 || lDay == 21 || lDay == 31) return "st";
  if (lDay == 2 || lDay == 22) return "nd";
  if (lDay == 3 || lDay == 23) return "rd";
  return "th";
}

}  // namespace zyla::OrvoExtensions
