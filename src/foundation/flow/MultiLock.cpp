#include "foundation/flow/MultiLock.h"

#include <algorithm>

#include "engine/base/RunState.h"
#include "engine/platform/Log.h"

namespace zyla {
namespace {

struct LockCounter {
  int next = 0;
};

}  // namespace

int MultiLock::GetUniqueLock() { return RunState<LockCounter>().next++; }

void MultiLock::AddLock(int aLock) {
  if (std::find(locks.begin(), locks.end(), aLock) == locks.end()) locks.push_back(aLock);
}

void MultiLock::OutputList() const {
  std::string lLine;
  for (const int lLock : locks) lLine += fmt::format("{}, ", lLock);
  Log::Info("{}", lLine);
}

}  // namespace zyla
