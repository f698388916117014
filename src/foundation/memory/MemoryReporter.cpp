#include "foundation/memory/MemoryReporter.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/platform/Environment.h"

namespace zyla {
namespace {

struct MemoryDiary {
  std::deque<MemorySample> samples;
  int64_t maxReserved = 0;
};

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

std::string MemorySample::ToString() const {
  const DateTime lLocalTime = DateTime::FromFileTime(timestampUTC) + Device::UtcOffset();
  std::string lText = fmt::format("Memory Sample ({}):\n\tLoaded Scenes: ", lLocalTime.ToString());
  if (!loadedSceneNames.empty()) lText += Join(loadedSceneNames, ", ") + "\n";
  lText += fmt::format("\tTotal reserved: {} MB\n", MegabytesText(reservedBytes, 3));
  lText += fmt::format("\tTotal allocated: {} MB\n", MegabytesText(allocatedBytes, 3));
  return lText + fmt::format("\tTotal unused: {} MB", MegabytesText(unusedBytes, 3));
}

namespace MemoryReporter {

MemorySample TakeSample(bool aShouldAddToCache) {
  auto& lDiary = RunState<MemoryDiary>();
  MemorySample lSample = MemorySample::Create();
  lDiary.maxReserved = std::max(lDiary.maxReserved, lSample.reservedBytes);
  if (aShouldAddToCache) lDiary.samples.push_back(lSample);
  if (lDiary.samples.size() > CACHE_SIZE) lDiary.samples.pop_front();
  return lSample;
}

const std::deque<MemorySample>& Samples() { return RunState<MemoryDiary>().samples; }

void LogAllSamples() {
  std::string lReport = "Memory Report:\n";
  for (const MemorySample& lSample : Samples()) lReport += lSample.ToString() + "\n";
  Log::Info("{}", lReport);
}

int64_t MaxLifetimeReservedSize() { return RunState<MemoryDiary>().maxReserved; }

float MaxLifetimeReservedSizeMB() {
  return static_cast<float>(static_cast<double>(MaxLifetimeReservedSize()) * MemorySample::BYTES_TO_MEGABYTES);
}

}  // namespace MemoryReporter
}  // namespace zyla
