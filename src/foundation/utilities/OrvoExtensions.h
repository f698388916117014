// Calendar helpers and a fair shuffle.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/DateTime.h"
#include "engine/platform/Random.h"

namespace zyla::OrvoExtensions {

// The same time a month later. The last day of a month leads to the last day of the next.
DateTime NextMonth(DateTime aDate);

// "st", "nd", "rd" or "th", for the day of the month.
std::string DaySuffix(DateTime aDate);

// Every order is equally likely.
template <class T>
void Shuffle(std::vector<T>& aList) {
  for (int n = static_cast<int>(aList.size()); n > 1; --n) std::swap(aList[Random::Shared().Range(0, n)], aList[n - 1]);
}

}  // namespace zyla::OrvoExtensions
