// The children's side of the benchmarks that start this program again: the cold start's ("window", "title" or
// "tour"), which prints its resident bytes once it is there, and the idle ones, which print what they measured.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zyla {

int RunColdStart(std::string_view aWhat);
int RunIdle(std::string_view aWhat);

// Runs this program again as "FLAG WHAT" and waits for the line that it prints once it is ready: that line, and the
// seconds from the spawn until it came. Nothing when it could not start or printed nothing.
struct ChildReport {
  double seconds = 0;
  std::string line;
};
std::optional<ChildReport> SpawnSelf(const char* aFlag, const char* aWhat);

}  // namespace zyla
