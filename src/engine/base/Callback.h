// A function that belongs to an owner and does nothing once the owner is gone. Every callback handed to a service, a
// loader or another component is one:
//
//   panel->Close({this, [this] { ShowRewards(); }});
//   backend.GetServerTime({this, &Clock::HandleTime}, {this, &Clock::HandleError});
//
// The function may take all of the arguments or none. Calling an empty Callback is allowed. A Callback may be replaced
// or destroyed while it runs. An error thrown from it is logged with the owner's path and goes no further.
#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "engine/base/Ref.h"

namespace zyla {

void LogCallbackError(const Ref<const Owner>& aOwner);

template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  // aFunction is a lambda or one of the owner's methods.
  template <class T, class F>
  Callback(T* aOwner, F aFunction) : owner(static_cast<const Owner*>(aOwner)) {
    if constexpr (std::is_member_function_pointer_v<F>) {
      Hold([aOwner, aFunction]([[maybe_unused]] Args... aArgs) {
        if constexpr (std::is_invocable_v<F, T*, Args...>) {
          (aOwner->*aFunction)(aArgs...);
        } else {
          (aOwner->*aFunction)();
        }
      });
    } else {
      Hold(std::move(aFunction));
    }
  }

  template <class T, class F>
  Callback(const Ref<T>& aOwner, F aFunction) : Callback(aOwner.Get(), std::move(aFunction)) {}

  // For a shared owner, which is then kept alive while the function runs.
  template <class T, class F>
  Callback(const std::shared_ptr<T>& aOwner, F aFunction)
      : Callback(aOwner.get(), [lWeak = std::weak_ptr<T>(aOwner),
                                lCall = Callback(aOwner.get(), std::move(aFunction))](Args... aArgs) {
          if (const auto lHeld = lWeak.lock()) lCall(aArgs...);
        }) {}

  explicit operator bool() const { return static_cast<bool>(owner); }
  const Ref<const Owner>& GetOwner() const { return owner; }
  bool BelongsTo(const Owner* aOwner) const { return owner == aOwner; }

  void operator()(Args... aArgs) const {
    if (!owner) return;
    const Callback lRunning = *this;
    try {
      lRunning.invoke(lRunning.function.get(), aArgs...);
    } catch (...) {
      LogCallbackError(lRunning.owner);
    }
  }

 private:
  template <class F>
  void Hold(F aFunction) {
    function = std::make_shared<F>(std::move(aFunction));
    invoke = [](void* aHeld, [[maybe_unused]] Args... aArgs) {
      if constexpr (std::is_invocable_v<F&, Args...>) {
        (*static_cast<F*>(aHeld))(aArgs...);
      } else {
        (*static_cast<F*>(aHeld))();
      }
    };
  }

  Ref<const Owner> owner;
  std::shared_ptr<void> function;
  void (*invoke)(void*, Args...) = nullptr;
};

}  // namespace zyla
