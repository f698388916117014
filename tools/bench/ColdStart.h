// The child's side of the cold-start benchmarks: "window" or "title". It prints its resident bytes once it is there.
#pragma once

#include <string_view>

namespace zyla {

int RunColdStart(std::string_view aWhat);

}  // namespace zyla
