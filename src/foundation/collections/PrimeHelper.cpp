#include "foundation/collections/PrimeHelper.h"

#include <cstdint>
#include <limits>

#include "engine/base/Error.h"

namespace zyla::PrimeHelper {
namespace {

constexpr int kPrimes[] = {
    3,      7,       11,      17,      23,      29,      37,      47,      59,      71,      89,      107,
    131,    163,     197,     239,     293,     353,     431,     521,     631,     761,     919,     1103,
    1327,   1597,    1931,    2333,    2801,    3371,    4049,    4861,    5839,    7013,    8419,    10103,
    12143,  14591,   17519,   21023,   25229,   30293,   36353,   43627,   52361,   62851,   75431,   90523,
    108631, 130363,  156437,  187751,  225307,  270371,  324449,  389357,  467237,  560689,  672827,  807403,
    968897, 1162687, 1395263, 1674319, 2009191, 2411033, 2893249, 3471899, 4166287, 4999559, 5999471, 7199369};
constexpr int kLargestCapacity = 2146435069;
constexpr int kAvoidedFactor = 101;

}  // namespace

bool IsPrime(int aCandidate) {
  if (aCandidate % 2 == 0) return aCandidate == 2;
  for (int64_t lDivisor = 3; lDivisor * lDivisor <= aCandidate; lDivisor += 2) {
    if (aCandidate % lDivisor == 0) return false;
  }
  return true;
}

int GetPrime(int aMin) {
  if (aMin < 0) throw Error("min < 0");
  for (const int lPrime : kPrimes) {
    if (lPrime >= aMin) return lPrime;
  }
  for (int n = aMin | 1; n < std::numeric_limits<int>::max(); n += 2) {
    if (IsPrime(n) && (n - 1) % kAvoidedFactor != 0) return n;
  }
  return aMin;
}

int ExpandPrime(int aOldSize) { return aOldSize > kLargestCapacity / 2 ? kLargestCapacity : GetPrime(2 * aOldSize); }

}  // namespace zyla::PrimeHelper
