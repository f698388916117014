// A lock with any number of holders, each known by a number. It is open when none is left.
#pragma once

#include <vector>

namespace zyla {

class MultiLock {
 public:
  // 0, 1, 2 and so on through this run.
  static int GetUniqueLock();

  void AddLock(int aLock);
  void RemoveLock(int aLock) { std::erase(locks, aLock); }
  bool IsLocked() const { return !locks.empty(); }
  // Logs the holders.
  void OutputList() const;

 private:
  std::vector<int> locks;
};

}  // namespace zyla
