#include "engine/platform/Log.h"

#include <cstdio>

namespace zyla::Log {
namespace {

LogLevel sPrintedLevel = LogLevel::Info;
bool sIsPrinting = true;
bool sIsRaising = false;

}  // namespace

void Write(LogLevel aLevel, const std::string& aLine) {
  constexpr const char* kLabels[] = {"info", "warning", "error"};
  if (sIsPrinting && aLevel >= sPrintedLevel)
    std::fprintf(stderr, "%s: %s\n", kLabels[static_cast<int>(aLevel)], aLine.c_str());
  if (std::exchange(sIsRaising, true)) return;
  OnLine().Raise(aLevel, aLine);
  sIsRaising = false;
}

// Not run state: whoever owns the Runtime listens before it starts and after it ends.
Event<LogLevel, const std::string&>& OnLine() {
  static Event<LogLevel, const std::string&> sOnLine;
  return sOnLine;
}

void SetPrintedLevel(LogLevel aLevel, bool aPrinted) {
  sPrintedLevel = aLevel;
  sIsPrinting = aPrinted;
}

}  // namespace zyla::Log
