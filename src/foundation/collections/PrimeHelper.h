// The capacities of a SerializableDictionary.
#pragma once

namespace zyla::PrimeHelper {

bool IsPrime(int aCandidate);
// The smallest capacity that is at least aMin.
int GetPrime(int aMin);
// The capacity that follows aOldSize: about twice as much.
int ExpandPrime(int aOldSize);

}  // namespace zyla::PrimeHelper
