// All components of one kind in this run, in creation order, for engine phases that visit them every frame. A component
// joins in its creation hook and drops out by itself when destroyed.
#pragma once

#include <vector>

#include "engine/base/Error.h"
#include "engine/base/Ref.h"
#include "engine/base/RunState.h"

namespace zyla {

template <class T>
class Roster {
 public:
  static void Join(T* aMember) { RunState<Roster>().members.emplace_back(aMember); }

  // Visits the live ones, also those that join on the way. An error from one visit is logged and the rest go on.
  template <class Visit>
  static void ForEachLive(Visit aVisit) {
    Roster& lRoster = RunState<Roster>();
    bool lAnyGone = false;
    ++lRoster.visitors;
    for (size_t i = 0; i < lRoster.members.size(); ++i) {
      T* lMember = lRoster.members[i].Get();
      lAnyGone |= lMember == nullptr;
      if (!lMember || !lMember->IsLive()) continue;
      try {
        aVisit(*lMember);
      } catch (...) {
        LogCurrentError(lMember->Path());
      }
    }
    if (--lRoster.visitors == 0 && lAnyGone) std::erase_if(lRoster.members, [](const Ref<T>& a) { return !a; });
  }

 private:
  std::vector<Ref<T>> members;
  int visitors = 0;
};

}  // namespace zyla
