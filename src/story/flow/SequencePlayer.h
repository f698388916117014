// Steps through a list that it does not own, and reports the start and the end of each element and of the whole. Any of
// the callbacks may drive the player further, or drop it.
#pragma once

#include <algorithm>
#include <memory>
#include <span>

#include "engine/base/Callback.h"
#include "engine/platform/Log.h"

namespace zyla {

enum class CompleteHandlerType { None, CurrentElement, Sequence, ElementAndSequence };

template <class T>
class SequencePlayer : public std::enable_shared_from_this<SequencePlayer<T>> {
 public:
  // Make it with std::make_shared.
  explicit SequencePlayer(std::span<const T> aCollection) : elements(aCollection) {}

  bool IsPlaying() const { return isPlaying; }
  // Null while it is idle.
  const T* Current() const { return cursor >= 0 && cursor < Count() ? &elements[cursor] : nullptr; }
  // Those after the current one; all of them while it is idle.
  std::span<const T> Remaining() const { return elements.subspan(std::min(cursor + 1, Count())); }

  void Play() {
    const auto lHeld = this->shared_from_this();
    if (isPlaying) Next();
    isPlaying = true;
    onSequenceStart();
    MoveTo(cursor + 1);
  }

  // For an element that is not in the list, both complete the sequence.
  void PlayFrom(const T& aElement, bool aInvokeSequenceStartEvent) {
    Restart(IndexOf(aElement), aInvokeSequenceStartEvent);
  }
  void PlayAfter(const T& aElement, bool aInvokeSequenceStartEvent) {
    Restart(IndexOf(aElement) + 1, aInvokeSequenceStartEvent);
  }

  void Next() {
    if (!isPlaying) {
      return Log::Warning(
          "Attempted to call Next on sequence that isn't playing. Call \"Play\" to begin the sequence.");
    }
    const auto lHeld = this->shared_from_this();
    if (Current()) onElementComplete(*Current());
    MoveTo(cursor + 1);
  }

  void Stop(CompleteHandlerType aCompleteHandlerType) {
    using enum CompleteHandlerType;
    const auto lHeld = this->shared_from_this();
    const bool lBoth = aCompleteHandlerType == ElementAndSequence;
    isPlaying = false;
    if ((lBoth || aCompleteHandlerType == CurrentElement) && Current()) onElementComplete(*Current());
    if (lBoth || aCompleteHandlerType == Sequence) onSequenceComplete();
    cursor = -1;
  }

  Callback<> onSequenceStart;
  Callback<> onSequenceComplete;
  Callback<const T&> onElementStart;
  Callback<const T&> onElementComplete;

 private:
  int Count() const { return static_cast<int>(elements.size()); }

  int IndexOf(const T& aElement) const {
    int i = 0;
    while (i < Count() && elements[i] != aElement) ++i;
    return i;
  }

  void Restart(int aIndex, bool aInvokeSequenceStartEvent) {
    const auto lHeld = this->shared_from_this();
    cursor = -1;
    if (aInvokeSequenceStartEvent) onSequenceStart();
    isPlaying = true;
    MoveTo(aIndex);
  }

  void MoveTo(int aIndex) {
    cursor = aIndex;
    Current() ? onElementStart(*Current()) : Stop(CompleteHandlerType::Sequence);
  }

  std::span<const T> elements;
  int cursor = -1;
  bool isPlaying = false;
};

}  // namespace zyla
