// The outcome of work that ends later, shared by whoever does it and whoever waits. A routine can co_await it.
#pragma once

#include <memory>

#include "engine/base/Callback.h"
#include "engine/routines/Routine.h"

namespace zyla {

// T is the operation's own type, which adds whatever result it carries.
template <class T>
class BaseAsyncOp : public std::enable_shared_from_this<T> {
 public:
  static std::shared_ptr<T> Create(Callback<T&> aCallback = {}) {
    auto lOperation = std::make_shared<T>();
    lOperation->callback = std::move(aCallback);
    return lOperation;
  }

  static std::shared_ptr<T> Failure(Callback<T&> aCallback = {}) {
    return Create(std::move(aCallback))->MarkComplete(false);
  }

  virtual ~BaseAsyncOp() = default;

  bool IsComplete() const { return isComplete; }
  bool Success() const { return success; }

  virtual std::shared_ptr<T> MarkComplete(bool aSuccess) {
    std::shared_ptr<T> lSelf = this->shared_from_this();
    success = aSuccess;
    isComplete = true;
    callback(*lSelf);
    return lSelf;
  }

  Wait operator co_await() const {
    return Until([lSelf = this->shared_from_this()] { return lSelf->IsComplete(); });
  }

 private:
  // Only the operation itself derives from its base.
  BaseAsyncOp() = default;
  friend T;

  Callback<T&> callback;
  bool isComplete = false;
  bool success = false;
};

class VoidAsyncOp : public BaseAsyncOp<VoidAsyncOp> {};

}  // namespace zyla
