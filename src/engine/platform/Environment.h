// Everything that one run of the game is handed from outside, and the few things it may ask of the machine.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/platform/DateTime.h"

namespace zyla {

class FileSystem;

struct Environment {
  // This run's. The Runtime fills it in.
  static Environment& Current();

  // The packed content beside the running program.
  static std::string DefaultContentFolder();

  // For a player at this machine: their data folder, the machine's id and clock, and a fresh seed.
  static Environment ForThisMachine();

  std::string contentFolder = DefaultContentFolder();
  std::string dataFolder;
  std::string deviceId = "device";
  std::string appVersion = "1.0.0";
  std::string languageCode = "en";
  Vec2Int screenSize{1280, 720};
  int seed = 1;
  std::shared_ptr<FileSystem> files;  // the real disk when null

  // When set, this is the device clock and it moves on with the frames. Otherwise the machine's clock is read.
  std::optional<DateTime> simulatedNow;

  // Whether sound, the browser and the clipboard are the machine's own. When not, they are only recorded.
  bool isInteractive = false;
  std::vector<std::string> openedUrls;
  std::string clipboard;
};

namespace Device {

DateTime UtcNow();
// What to add to UTC for the player's wall clock; zero under a simulated clock.
TimeSpan UtcOffset();

// Hands an address to the desktop's opener, never through a shell.
void OpenUrl(const std::string& aUrl);
void SetClipboard(const std::string& aText);

struct Memory {
  int64_t resident = 0;
  int64_t heapReserved = 0;
  int64_t heapAllocated = 0;
};
Memory MemoryInUse();
// Hands the heap's free pages back to the system, which the allocator would otherwise keep for itself.
void ReturnFreeMemory();
// Gives every large block, a decoded picture above all, pages of its own that go back to the system when it is freed.
void KeepLargeBlocksApart();

}  // namespace Device
}  // namespace zyla
