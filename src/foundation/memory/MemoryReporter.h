// A small memory diary: the last few samples of this run, one for each scene change, and the most ever reserved.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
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
  // aPattern with its "{0:0.##}" replaced by the size in megabytes, with as many decimals at most as there are #.
  static std::string FormatMegabytes(std::string_view aPattern, int64_t aBytes);

  std::string ToString() const;

  int64_t timestampUTC = 0;  // a file time
  int64_t reservedBytes = 0;
  int64_t allocatedBytes = 0;
  int64_t unusedBytes = 0;
  std::vector<std::string> loadedSceneNames;
};

// Walks aCount slots of a ring from aStart, wrapping at its end. Before the first MoveNext it stands before the start.
class MemorySampleEnumerator {
 public:
  // Throws when aCount is more than the ring holds.
  MemorySampleEnumerator(std::span<const MemorySample> aBuffer, size_t aStart, size_t aCount);

  bool MoveNext();
  const MemorySample& Current() const { return buffer[index]; }
  void Reset() { steps = 0; }

 private:
  std::span<const MemorySample> buffer;
  size_t start, count;
  size_t index = 0;
  size_t steps = 0;
};

// The kept samples, oldest first, for a range-for.
class MemorySampleEnumerable {
 public:
  MemorySampleEnumerable(std::span<const MemorySample> aBuffer, size_t aStart, size_t aCount)
      : buffer(aBuffer), start(aStart), count(aCount) {}

  MemorySampleEnumerator GetEnumerator() const { return {buffer, start, count}; }

  class Iterator {
   public:
    explicit Iterator(MemorySampleEnumerator aEnumerator) : enumerator(aEnumerator) { ++*this; }
    const MemorySample& operator*() const { return enumerator.Current(); }
    Iterator& operator++() {
      done = !enumerator.MoveNext();
      return *this;
    }
    bool operator==(std::default_sentinel_t) const { return done; }

   private:
    MemorySampleEnumerator enumerator;
    bool done = false;
  };
  Iterator begin() const { return Iterator(GetEnumerator()); }
  std::default_sentinel_t end() const { return {}; }

 private:
  std::span<const MemorySample> buffer;
  size_t start, count;
};

namespace MemoryReporter {

inline constexpr size_t CACHE_SIZE = 20;

// A sample that is not kept still counts towards the maximum. A kept one overwrites the oldest once the ring is full.
MemorySample TakeSample(bool aShouldAddToCache);

// Oldest first.
MemorySampleEnumerable Samples();
void IterateSamples(const std::function<void(const MemorySample&)>& aAction);
void LogAllSamples();

// The slot that the next kept sample goes to, and how many are kept.
size_t NextSampleIndex();
size_t SampleCount();

int64_t MaxLifetimeReservedSize();
float MaxLifetimeReservedSizeMB();

}  // namespace MemoryReporter
}  // namespace zyla
