// A small memory diary: the last few samples of this run, one for each scene change, and the most ever reserved.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace zyla {

template <class T>
class Type;

struct MemorySample {
  static constexpr double BYTES_TO_MEGABYTES = 1.0 / (1024 * 1024);

  static void Describe(Type<MemorySample> aType);
  // Of this moment.
  static MemorySample Create();
  // In megabytes, with up to aDecimals decimals and no trailing zeros.
  static std::string MegabytesText(int64_t aBytes, int aDecimals);

  std::string ToString() const;

  int64_t timestampUTC = 0;  // a file time
  int64_t reservedBytes = 0;
  int64_t allocatedBytes = 0;
  int64_t unusedBytes = 0;
  std::vector<std::string> loadedSceneNames;
};

namespace MemoryReporter {

inline constexpr size_t CACHE_SIZE = 20;

// A sample that is not kept still counts towards the maximum.
MemorySample TakeSample(bool aShouldAddToCache);

// Oldest first.
const std::deque<MemorySample>& Samples();
void LogAllSamples();

int64_t MaxLifetimeReservedSize();
float MaxLifetimeReservedSizeMB();

}  // namespace MemoryReporter
}  // namespace zyla
