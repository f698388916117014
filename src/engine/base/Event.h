// A list of listeners, each of which belongs to an owner and goes when the owner goes. They run in the order added.
// During a raise the event may be changed, raised again or destroyed: a listener removed before its turn does not run,
// and one added waits for the next raise. Copying or assigning an event leaves all listeners where they are, so a
// record that holds one can still be copied.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/MemberKey.h"

namespace zyla {

enum class ListenerId { None };

// How many listeners exist, on all events together.
int& LiveListenerCount();

template <class... Args>
class Event {
 public:
  Event() = default;
  Event(const Event&) {}
  Event& operator=(const Event&) { return *this; }
  ~Event() { Clear(); }

  // aFunction is a lambda or one of the owner's methods.
  template <class O, class F>
  ListenerId Add(const O& aOwner, F aFunction) {
    return Insert(KeyOf(aFunction), {aOwner, aFunction}, false);
  }
  ListenerId Add(Callback<Args...> aCallback) { return Insert({}, std::move(aCallback), false); }

  // The listener is removed just before it first runs.
  template <class O, class F>
  ListenerId AddOnce(const O& aOwner, F aFunction) {
    return Insert(KeyOf(aFunction), {aOwner, aFunction}, true);
  }

  void Remove(ListenerId aId) {
    RemoveIf([&](const Listener& aListener) { return aListener.id == aId; });
  }
  void Remove(const Owner* aOwner) {
    RemoveIf([&](const Listener& aListener) { return aListener.callback.BelongsTo(aOwner); });
  }
  template <class Method>
  void Remove(const Owner* aOwner, Method aMethod) {
    const MemberKey lKey(aMethod);
    RemoveIf(
        [&](const Listener& aListener) { return aListener.method == lKey && aListener.callback.BelongsTo(aOwner); });
  }
  void Clear() {
    RemoveIf([](const Listener&) { return true; });
  }

  int ListenerCount() const {
    if (!list) return 0;
    int lCount = 0;
    for (const Listener& lListener : list->listeners) lCount += lListener.callback ? 1 : 0;
    return lCount;
  }

  void Raise(Args... aArgs) const {
    if (!list) return;
    const std::shared_ptr<List> lList = list;
    ++lList->raising;
    for (size_t i = 0, n = lList->listeners.size(); i < n; ++i) {
      Listener& lListener = lList->listeners[i];
      if (lListener.once) {
        std::exchange(lListener.callback, {})(aArgs...);
      } else {
        lListener.callback(aArgs...);
      }
    }
    --lList->raising;
    lList->Sweep();
  }

 private:
  struct Listener {
    Callback<Args...> callback;
    MemberKey method;
    ListenerId id;
    bool once;
  };

  struct List {
    ~List() { LiveListenerCount() -= static_cast<int>(listeners.size()); }
    void Sweep() {
      if (raising > 0) return;
      LiveListenerCount() -= static_cast<int>(std::erase_if(listeners, [](const Listener& a) { return !a.callback; }));
    }

    std::vector<Listener> listeners;
    int raising = 0;
    int lastId = 0;
  };

  template <class F>
  static MemberKey KeyOf(const F& aFunction) {
    if constexpr (std::is_member_function_pointer_v<F>) return MemberKey(aFunction);
    return {};
  }

  ListenerId Insert(MemberKey aMethod, Callback<Args...> aCallback, bool aOnce) {
    if (!list) list = std::make_shared<List>();
    list->Sweep();
    const auto lId = static_cast<ListenerId>(++list->lastId);
    list->listeners.push_back({std::move(aCallback), aMethod, lId, aOnce});
    ++LiveListenerCount();
    return lId;
  }

  template <class Test>
  void RemoveIf(Test aTest) {
    if (!list) return;
    for (Listener& lListener : list->listeners) {
      if (aTest(lListener)) lListener.callback = {};
    }
    list->Sweep();
  }

  std::shared_ptr<List> list;
};

}  // namespace zyla
