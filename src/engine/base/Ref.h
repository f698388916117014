// Checked weak handles. A Ref tests false once its target is gone, and using it then throws instead of touching freed
// memory. Anything that derives from Owner can be the target of a Ref and can own listeners and callbacks.
#pragma once

#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>

namespace zyla {

// A shared view of whether one Owner still exists.
class Lifeline {
 public:
  Lifeline() = default;
  Lifeline(const Lifeline& aOther) : cell(aOther.cell) {
    if (cell) ++cell->watchers;
  }
  Lifeline(Lifeline&& aOther) noexcept : cell(std::exchange(aOther.cell, nullptr)) {}
  Lifeline& operator=(Lifeline aOther) noexcept {
    std::swap(cell, aOther.cell);
    return *this;
  }
  ~Lifeline() {
    if (cell && --cell->watchers == 0) Release();
  }

  bool IsAlive() const { return cell && cell->alive; }
  bool operator==(const Lifeline&) const = default;

 private:
  friend class Owner;
  struct Cell {
    int watchers = 1;
    bool alive = true;
  };

  static Lifeline Begin();
  void Release();

  Cell* cell = nullptr;
};

// A copy of an Owner is a new owner: handles and listeners stay with the original.
class Owner {
 public:
  Owner() = default;
  Owner(const Owner&) {}
  Owner& operator=(const Owner&) { return *this; }
  virtual ~Owner() { EndLife(); }

  // Owns what should last as long as this run of the game.
  static const Owner* Run();

  const Lifeline& Life() const;

  // Names the owner in error lines.
  virtual std::string Path() const { return {}; }

 protected:
  void EndLife();

 private:
  mutable Lifeline life;
};

[[noreturn]] void ThrowDeadRef();

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  // T may be an interface, as long as U is an Owner.
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(U* aTarget) : target(aTarget), life(aTarget ? aTarget->Life() : Lifeline()) {}

  template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
  Ref(const Ref<U>& aOther) : target(aOther.Get()), life(aOther.Life()) {}

  // A handle to something that lives exactly as long as the owner of aLife.
  Ref(T* aTarget, Lifeline aLife) : target(aTarget), life(aTarget ? std::move(aLife) : Lifeline()) {}

  T* Get() const { return life.IsAlive() ? target : nullptr; }
  explicit operator bool() const { return life.IsAlive(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!life.IsAlive()) ThrowDeadRef();
    return target;
  }

  template <class U>
  Ref<U> As() const {
    return {dynamic_cast<U*>(Get()), life};
  }

  const Lifeline& Life() const { return life; }

  // Handles whose targets are gone equal each other and null.
  template <class U>
  bool operator==(const Ref<U>& aOther) const {
    return Get() == aOther.Get();
  }
  bool operator==(const T* aOther) const { return Get() == aOther; }

 private:
  T* target = nullptr;
  Lifeline life;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace zyla
