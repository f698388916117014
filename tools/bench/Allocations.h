#pragma once

#include <cstdint>

namespace zyla {

// How often this thread has called operator new.
int64_t AllocationCount();

}  // namespace zyla
