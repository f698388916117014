/*
 * Turns input events that arrive at any time into a steady picture of one frame. The Feed
 * functions only append to queues, and BeginFrame clears what belonged to the last frame and then
 * takes events from the queues. An event that would hide an earlier one in the same frame stays
 * queued for a later frame, together with those behind it. The query functions read the resulting
 * state, which changes within a frame only through ConsumeKeystrokes and MarkOverInterface.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <bitset>
#include <utility>

#include "engine/base/RunState.h"

namespace zyla::Input {
namespace {

// Z must stay the last key, since the bitsets are sized by it and indexed by key value.
constexpr size_t kKeyCount = static_cast<size_t>(Key::Z) + 1;

struct FedPointer {
  enum class Kind { Press, Move, Release, Cancel };
  Kind kind;
  int finger;
  Vec2 position;
};

struct FedKey {
  Keystroke stroke;
  bool down = true;
};

// The fed members collect events for the next BeginFrame. The others are what the queries show for
// this frame.
struct State {
  std::vector<FedPointer> fedPointers;
  std::vector<FedKey> fedKeys;
  float fedWheel = 0;

  std::vector<Touch> touches;
  std::vector<int> overInterface;
  std::vector<Keystroke> keystrokes;
  std::bitset<kKeyCount> heldKeys;
  std::bitset<kKeyCount> releasedKeys;
  std::bitset<kKeyCount> consumedKeys;  // held after a press that was consumed
  // Lies outside the screen until finger 0 first reports a position.
  Vec2 pointer{-1, -1};
  float wheel = 0;
};

State& Current() { return RunState<State>(); }

// The pointer leads into the touches vector, so it must not be kept past a push_back or an erase.
Touch* TouchOf(int aFinger) {
  std::vector<Touch>& lTouches = Current().touches;
  const auto lFound = std::ranges::find(lTouches, aFinger, &Touch::finger);
  return lFound == lTouches.end() ? nullptr : &*lFound;
}

// A finger does one thing a frame: it goes down, moves or comes up.
bool MustWait(const FedPointer& aEvent) {
  const Touch* lTouch = TouchOf(aEvent.finger);
  if (!lTouch) return false;
  // A press and a release fed together show in two frames: the press sets pressed, which holds the
  // release back until BeginFrame clears it.
  if (lTouch->pressed || lTouch->released) return true;
  // Moves in one frame add up, but a release waits until the movement before it has been seen.
  return aEvent.kind == FedPointer::Kind::Release && lTouch->delta != Vec2{};
}

void Cancel() {
  for (Touch& lTouch : Current().touches) {
    if (!lTouch.released) lTouch.released = lTouch.cancelled = true;
  }
}

void Apply(const FedPointer& aEvent) {
  // Runs before the finger is looked up, so the pointer follows the mouse also while no button is
  // down.
  if (aEvent.finger == 0) Current().pointer = aEvent.position;
  // A press for a finger that is already down only moves it. A move or release of an unknown
  // finger makes no touch.
  if (Touch* lTouch = TouchOf(aEvent.finger)) {
    lTouch->delta += aEvent.position - lTouch->position;
    lTouch->position = aEvent.position;
    lTouch->released = aEvent.kind == FedPointer::Kind::Release;
  } else if (aEvent.kind == FedPointer::Kind::Press) {
    Current().touches.push_back({.finger = aEvent.finger, .position = aEvent.position, .pressed = true});
  }
}

bool TryTake(const FedPointer& aEvent) {
  if (aEvent.kind == FedPointer::Kind::Cancel) {
    // Waits like a release does, so that a new press is seen for a frame before it is cancelled.
    if (std::ranges::any_of(Current().touches, &Touch::pressed)) return false;
    Cancel();
    return true;
  }
  if (MustWait(aEvent)) return false;
  Apply(aEvent);
  return true;
}

bool TryTake(const FedKey& aEvent) {
  const Key lKey = aEvent.stroke.key;
  if (lKey != Key::None) {
    // A release waits for the frame after its press, so that both are seen.
    if (WasKeyPressed(lKey)) return false;
    State& lState = Current();
    const auto lIndex = static_cast<size_t>(lKey);
    // The order matters: this needs the held and consumed flags from before the event, which the
    // next lines overwrite. A release without a press before it is not reported.
    if (!aEvent.down && lState.heldKeys[lIndex]) lState.releasedKeys[lIndex] = !lState.consumedKeys[lIndex];
    if (!aEvent.down) lState.consumedKeys[lIndex] = false;
    lState.heldKeys[lIndex] = aEvent.down;
  }
  if (aEvent.down) Current().keystrokes.push_back(aEvent.stroke);
  return true;
}

// Takes events in order, up to the first that belongs to a later frame.
template <class Fed>
void Drain(std::vector<Fed>& aQueue) {
  // Stops at the first event that must wait, even if later ones concern other fingers or keys, so
  // that the order within a queue is kept. Pointers and keys have separate queues and don't hold
  // each other up.
  auto lNext = aQueue.begin();
  while (lNext != aQueue.end() && TryTake(*lNext)) ++lNext;
  aQueue.erase(aQueue.begin(), lNext);
}

void Feed(FedPointer::Kind aKind, int aFinger, Vec2 aPosition) {
  Current().fedPointers.push_back({aKind, aFinger, aPosition});
}

}  // namespace

const std::vector<Touch>& Touches() { return Current().touches; }

const Touch* FindTouch(int aFinger) { return TouchOf(aFinger); }

bool WasPressed(int aFinger) {
  const Touch* lTouch = TouchOf(aFinger);
  return lTouch && lTouch->pressed;
}

bool IsHeld(int aFinger) {
  const Touch* lTouch = TouchOf(aFinger);
  return lTouch && !lTouch->released;
}

bool WasReleased(int aFinger) {
  const Touch* lTouch = TouchOf(aFinger);
  return lTouch && lTouch->released;
}

Vec2 PointerPosition() { return Current().pointer; }

float Wheel() { return Current().wheel; }

bool IsPointerOverInterface(int aFinger) { return std::ranges::count(Current().overInterface, aFinger) > 0; }

void MarkOverInterface(int aFinger) { Current().overInterface.push_back(aFinger); }

bool WasKeyPressed(Key aKey) { return std::ranges::count(Current().keystrokes, aKey, &Keystroke::key) > 0; }

bool IsKeyHeld(Key aKey) { return Current().heldKeys[static_cast<size_t>(aKey)]; }

bool WasKeyReleased(Key aKey) { return Current().releasedKeys[static_cast<size_t>(aKey)]; }

const std::vector<Keystroke>& Keystrokes() { return Current().keystrokes; }

// The marks outlive the cleared list: when Enter is consumed here, its release some frames later
// is not reported either. Typed text has no key and needs no mark.
void ConsumeKeystrokes() {
  State& lState = Current();
  for (const Keystroke& lStroke : lState.keystrokes) {
    if (lStroke.key != Key::None) lState.consumedKeys[static_cast<size_t>(lStroke.key)] = true;
  }
  lState.keystrokes.clear();
}

void FeedPress(int aFinger, Vec2 aPosition) { Feed(FedPointer::Kind::Press, aFinger, aPosition); }

void FeedMove(int aFinger, Vec2 aPosition) { Feed(FedPointer::Kind::Move, aFinger, aPosition); }

void FeedRelease(int aFinger, Vec2 aPosition) { Feed(FedPointer::Kind::Release, aFinger, aPosition); }

void FeedCancel() {
  // The finger and position are placeholders, as a cancel is handled before Apply and doesn't move
  // the pointer.
  Feed(FedPointer::Kind::Cancel, 0, {});
  // Starts at 1 to skip None. For keys that aren't held the release changes nothing.
  for (size_t i = 1; i < kKeyCount; ++i) FeedKey(static_cast<Key>(i), false);
}

void FeedWheel(float aNotches) { Current().fedWheel += aNotches; }

void FeedKey(Key aKey, bool aDown) {
  if (aKey != Key::None) Current().fedKeys.push_back({{aKey, {}}, aDown});
}

void FeedText(std::string aText) { Current().fedKeys.push_back({{Key::None, std::move(aText)}}); }

// Clearing has to come before draining, because the waiting rules look at this frame's presses,
// moves and keystrokes. With old ones left in place, queued events would stay blocked.
void BeginFrame() {
  State& lState = Current();
  std::erase_if(lState.touches, [](const Touch& a) { return a.released; });
  for (Touch& lTouch : lState.touches) {
    lTouch.pressed = false;
    lTouch.delta = {};
  }
  lState.overInterface.clear();
  lState.keystrokes.clear();
  lState.releasedKeys.reset();
  lState.wheel = std::exchange(lState.fedWheel, 0);
  Drain(lState.fedPointers);
  Drain(lState.fedKeys);
}

}  // namespace zyla::Input
