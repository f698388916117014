// What the player did this frame, whatever the interface makes of it. Positions are screen pixels from the top left.
//
// The window or a driver feeds events at any time, and they are read from the next frame on. Nothing is lost in a slow
// frame: a press, the moves after it and the release arrive in frames of their own, as do two presses of one key.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace zyla {

// Back is Escape. Keys that are held down repeat. The mouse's middle and right buttons count as keys, for the tools.
// clang-format off
enum class Key {
  None, Back, Enter, Tab, Space, Backspace, Delete, Left, Right, Up, Down, Home, End, Shift, Control,
  MiddleButton, RightButton,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
};
// clang-format on

// A finger on the screen. The mouse is finger 0 while its left button is down.
struct Touch {
  int finger = 0;
  Vec2 position;
  Vec2 delta;  // since the last frame
  bool pressed = false;
  bool released = false;
  bool cancelled = false;  // released by the system, not by the player
};

// Either a key or a piece of typed UTF-8 text.
struct Keystroke {
  Key key = Key::None;
  std::string text;
};

namespace Input {

// The fingers that are down or were lifted this frame.
const std::vector<Touch>& Touches();
const Touch* FindTouch(int aFinger);

bool WasPressed(int aFinger = 0);
bool IsHeld(int aFinger = 0);
bool WasReleased(int aFinger = 0);
// Where finger 0 is or was last, pressed or not.
Vec2 PointerPosition();
// Notches turned this frame; positive is away from the player, which scrolls up.
float Wheel();

// Whether something of the interface lay under that finger when this frame's input was dispatched.
bool IsPointerOverInterface(int aFinger = 0);

bool WasKeyPressed(Key aKey);
bool IsKeyHeld(Key aKey);
// Let go of this frame, after a press that nothing consumed.
bool WasKeyReleased(Key aKey);
// This frame's, in order.
const std::vector<Keystroke>& Keystrokes();
// Hides this frame's keystrokes from later readers, as a text field does, and their releases when they come.
void ConsumeKeystrokes();

void FeedPress(int aFinger, Vec2 aPosition);
// For finger 0 also while it is up.
void FeedMove(int aFinger, Vec2 aPosition);
void FeedRelease(int aFinger, Vec2 aPosition);
// Lets go of every finger and key without a click, as when the window loses the focus.
void FeedCancel();
void FeedWheel(float aNotches);
void FeedKey(Key aKey, bool aDown);
void FeedText(std::string aText);

// Takes in what was fed. The Runtime calls it.
void BeginFrame();
// The interface reports what it found under a finger.
void MarkOverInterface(int aFinger);

}  // namespace Input
}  // namespace zyla
