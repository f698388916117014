#include "engine/platform/Environment.h"

#include <SDL.h>
#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <random>

#include "engine/platform/Log.h"
#include "engine/platform/Sha256.h"

namespace zyla {
namespace {

std::string UserDataFolder() {
  if (const char* lData = std::getenv("XDG_DATA_HOME"); lData && *lData) return std::string(lData) + "/zyla-glamora";
  const char* lHome = std::getenv("HOME");
  return std::string(lHome ? lHome : ".") + "/.local/share/zyla-glamora";
}

// Hashed, because the machine's own id is not to leave it.
std::string DeviceId() {
  std::string lMachine;
  if (!(std::ifstream("/etc/machine-id") >> lMachine)) std::ifstream("/proc/sys/kernel/hostname") >> lMachine;
  return Sha256Hex(fmt::format("zyla-glamora {} {}", lMachine, getuid())).substr(0, 32);
}

}  // namespace

// It outlasts the run state, whose destructors may still need the data folder and the file system.
Environment& Environment::Current() {
  static Environment sCurrent;
  return sCurrent;
}

std::string Environment::DefaultContentFolder() {
  std::error_code lIgnored;
  return std::filesystem::read_symlink("/proc/self/exe", lIgnored).parent_path().parent_path() / "content";
}

Environment Environment::ForThisMachine() {
  return {.dataFolder = UserDataFolder(),
          .deviceId = DeviceId(),
          .seed = static_cast<int>(std::random_device()()),
          .isInteractive = true};
}

namespace Device {

DateTime UtcNow() {
  if (const auto& lSimulated = Environment::Current().simulatedNow) return *lSimulated;
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
  const auto lSince1970 = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
  return DateTime::FromUnixSeconds(0) + TimeSpan(lSince1970.count());
}

TimeSpan UtcOffset() {
  if (Environment::Current().simulatedNow) return {};
  const std::time_t lNow = std::time(nullptr);
  std::tm lLocal{};
  localtime_r(&lNow, &lLocal);
  return TimeSpan::FromSeconds(static_cast<double>(lLocal.tm_gmtoff));
}

void OpenUrl(const std::string& aUrl) {
  // Addresses may come from a server, and the desktop's opener would just as readily run a local file.
  if (!aUrl.starts_with("https://") && !aUrl.starts_with("http://") && !aUrl.starts_with("mailto:")) {
    Log::Warning("Not a web or mail address: \"{}\"", aUrl);
    return;
  }
  Environment::Current().openedUrls.push_back(aUrl);
  if (Environment::Current().isInteractive && SDL_OpenURL(aUrl.c_str()) != 0) {
    Log::Warning("Could not open {}: {}", aUrl, SDL_GetError());
  }
}

void SetClipboard(const std::string& aText) {
  Environment::Current().clipboard = aText;
  if (Environment::Current().isInteractive) SDL_SetClipboardText(aText.c_str());
}

Memory MemoryInUse() {
  int64_t lAllPages = 0;
  int64_t lResidentPages = 0;
  std::ifstream("/proc/self/statm") >> lAllPages >> lResidentPages;
  const struct mallinfo2 lHeap = mallinfo2();
  return {.resident = lResidentPages * sysconf(_SC_PAGESIZE),
          .heapReserved = static_cast<int64_t>(lHeap.arena + lHeap.hblkhd),
          .heapAllocated = static_cast<int64_t>(lHeap.uordblks + lHeap.hblkhd)};
}

void ReturnFreeMemory() { malloc_trim(0); }

void KeepLargeBlocksApart() {
  // Left to itself, the allocator raises this bound to the largest block freed so far, and keeps such blocks after.
  constexpr int kLargeBlock = 1 << 20;
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
}

}  // namespace Device
}  // namespace zyla
