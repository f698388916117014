#include "foundation/memory/MemoryReporter.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/platform/Environment.h"

namespace zyla {
namespace {

struct MemoryDiary {
  std::array<MemorySample, MemoryReporter::CACHE_SIZE> samples;
  size_t nextSampleIndex = 0;
  size_t sampleCount = 0;
  int64_t maxReserved = 0;
};

MemoryDiary& Diary() { return RunState<MemoryDiary>(); }

}  // namespace

void MemorySample::Describe(Type<MemorySample> aType) {
  aType.Field("timestampUTC", &MemorySample::timestampUTC)
      .Field("reservedBytes", &MemorySample::reservedBytes)
      .Field("allocatedBytes", &MemorySample::allocatedBytes)
      .Field("unusedBytes", &MemorySample::unusedBytes)
      .Field("loadedSceneNames", &MemorySample::loadedSceneNames);
}

MemorySample MemorySample::Create() {
  const Device::Memory lMemory = Device::MemoryInUse();
  return {Device::UtcNow().ToFileTime(), lMemory.heapReserved, lMemory.heapAllocated,
          lMemory.heapReserved - lMemory.heapAllocated, Scenes::LoadedNames()};
}

std::string MemorySample::MegabytesText(int64_t aBytes, int aDecimals) {
  std::string lText = fmt::format("{:#.{}f}", static_cast<double>(aBytes) * BYTES_TO_MEGABYTES, aDecimals);
  while (lText.ends_with('0')) lText.pop_back();
  if (lText.ends_with('.')) lText.pop_back();
  return lText;
}

std::string MemorySample::FormatMegabytes(std::string_view aPattern, int64_t aBytes) {
  constexpr std::string_view kOpening = "{0:0.";
  const size_t lStart = aPattern.find(kOpening);
  const size_t lEnd = aPattern.find('}', lStart);
  if (lStart == std::string_view::npos || lEnd == std::string_view::npos) return std::string(aPattern);
  const auto lDecimals = static_cast<int>(lEnd - lStart - kOpening.size());
  return fmt::format("{}{}{}", aPattern.substr(0, lStart), MegabytesText(aBytes, lDecimals), aPattern.substr(lEnd + 1));
}

std::string MemorySample::ToString() const {
  const DateTime lLocalTime = DateTime::FromFileTime(timestampUTC) + Device::UtcOffset();
  std::string lText;
  lText.reserve(256);
  lText += fmt::format("Memory Sample ({}):\n\tLoaded Scenes: ", lLocalTime.ToString());
  if (!loadedSceneNames.empty()) lText += Join(loadedSceneNames, ", ") + "\n";
  lText += FormatMegabytes("\tTotal reserved: {0:0.###} MB", reservedBytes) + "\n";
  lText += FormatMegabytes("\tTotal allocated: {0:0.###} MB", allocatedBytes) + "\n";
  return lText + FormatMegabytes("\tTotal unused: {0:0.###} MB", unusedBytes);
}

MemorySampleEnumerator::MemorySampleEnumerator(std::span<const MemorySample> aBuffer, size_t aStart, size_t aCount)
    : buffer(aBuffer), start(aStart), count(aCount) {
  if (aCount > aBuffer.size()) {
    throw Error(
        fmt::format("Total count must be less than or equal to the length of the buffer. Buffer length: {}, "
                    "Count: {}",
                    aBuffer.size(), aCount));
  }
}

bool MemorySampleEnumerator::MoveNext() {
  if (steps >= count) return false;
  index = steps == 0 ? start : (index + 1) % buffer.size();
  ++steps;
  return true;
}

namespace MemoryReporter {

MemorySample TakeSample(bool aShouldAddToCache) {
  MemoryDiary& lDiary = Diary();
  MemorySample lSample = MemorySample::Create();
  if (aShouldAddToCache) {
    lDiary.samples[lDiary.nextSampleIndex] = lSample;
    lDiary.nextSampleIndex = (lDiary.nextSampleIndex + 1) % CACHE_SIZE;
    lDiary.sampleCount = std::min(lDiary.sampleCount + 1, CACHE_SIZE);
  }
  lDiary.maxReserved = std::max(lDiary.maxReserved, lSample.reservedBytes);
  return lSample;
}

MemorySampleEnumerable Samples() {
  const MemoryDiary& lDiary = Diary();
  const size_t lStart = (lDiary.nextSampleIndex + CACHE_SIZE - lDiary.sampleCount) % CACHE_SIZE;
  return {lDiary.samples, lStart, lDiary.sampleCount};
}

void IterateSamples(const std::function<void(const MemorySample&)>& aAction) {
  for (const MemorySample& lSample : Samples()) aAction(lSample);
}

void LogAllSamples() {
  std::string lReport;
  lReport.reserve(SampleCount() * 256);
  lReport += "Memory Report:\n";
  IterateSamples([&](const MemorySample& aSample) { lReport += aSample.ToString() + "\n"; });
  Log::Info("{}", lReport);
}

size_t NextSampleIndex() { return Diary().nextSampleIndex; }
size_t SampleCount() { return Diary().sampleCount; }

int64_t MaxLifetimeReservedSize() { return Diary().maxReserved; }

float MaxLifetimeReservedSizeMB() {
  return static_cast<float>(static_cast<double>(MaxLifetimeReservedSize()) * MemorySample::BYTES_TO_MEGABYTES);
}

}  // namespace MemoryReporter
}  // namespace zyla
