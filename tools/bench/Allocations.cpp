/*
 * Replaces the global operator new and delete to count allocations, with a separate count for each
 * thread.
 */
#include "bench/Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local int64_t sCount = 0;

}  // namespace

int64_t zyla::AllocationCount() { return sCount; }

void* operator new(size_t aSize) {
  ++sCount;
  // malloc(0) may return null, which would look like running out of memory.
  if (void* lMemory = std::malloc(aSize == 0 ? 1 : aSize)) return lMemory;
  throw std::bad_alloc();
}

void operator delete(void* aMemory) noexcept { std::free(aMemory); }
void operator delete(void* aMemory, size_t /*aSize*/) noexcept { std::free(aMemory); }
