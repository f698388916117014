/*
 * Turns SDL's events into game input and paces the frames. Each turn of the loop first empties the
 * event queue, then steps the game by the time since the last frame began, draws, and rests until
 * the next beat. Positions reach the input in window pixels, whatever unit SDL gives them in. The
 * mouse and the first finger share pointer number 0. Pausing stops the stepping but not the
 * events, since one of them must end the pause.
 */
#include "engine/Window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/Runtime.h"
#include "engine/base/Error.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace zyla {
namespace {

// After a longer stall the game goes on from where it was instead of jumping ahead.
constexpr double kLongestFrame = 0.25;
constexpr Vec2Int kSmallestWindow{640, 360};

double Seconds() {
  return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// With no display SDL falls back to drivers that show nothing. Those will do only when asked for by name.
bool StartVideo() {
  const bool lIsAskedFor = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
  // Read before the hint is set: a driver named in the environment is left alone, and so is SDL's
  // own choice in a Wayland session.
  if (!lIsAskedFor && !SDL_getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  const std::string_view lDriver = SDL_GetCurrentVideoDriver();
  return lIsAskedFor || (lDriver != "offscreen" && lDriver != "dummy");
}

Key KeyOf(SDL_Keycode aCode) {
  constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
      {SDLK_ESCAPE, Key::Back},         {SDLK_AC_BACK, Key::Back},  {SDLK_RETURN, Key::Enter},
      {SDLK_KP_ENTER, Key::Enter},      {SDLK_TAB, Key::Tab},       {SDLK_SPACE, Key::Space},
      {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete}, {SDLK_LEFT, Key::Left},
      {SDLK_RIGHT, Key::Right},         {SDLK_UP, Key::Up},         {SDLK_DOWN, Key::Down},
      {SDLK_HOME, Key::Home},           {SDLK_END, Key::End},       {SDLK_LSHIFT, Key::Shift},
      {SDLK_RSHIFT, Key::Shift},        {SDLK_LCTRL, Key::Control}, {SDLK_RCTRL, Key::Control},
  };
  // Letters rely on both sets of codes running from A to Z without gaps: SDLK_c is 2 past SDLK_a,
  // so it becomes the key 2 past Key::A.
  if (aCode >= SDLK_a && aCode <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + aCode - SDLK_a);
  const auto* lFound = std::ranges::find(kKeys, aCode, &std::pair<SDL_Keycode, Key>::first);
  return lFound == std::end(kKeys) ? Key::None : lFound->second;
}

void HandleKey(const SDL_KeyboardEvent& aEvent) {
  const Key lKey = KeyOf(aEvent.keysym.sym);
  // A held back key would close one menu after another.
  if (lKey == Key::None || (lKey == Key::Back && aEvent.repeat)) return;
  Input::FeedKey(lKey, aEvent.state == SDL_PRESSED);
}

}  // namespace

Window::Window(const std::string& aTitle, Vec2Int aSize) {
  // Otherwise SDL would report each touch a second time as a mouse event, and one tap would press
  // twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that brings the window to the front also reaches the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (!StartVideo()) throw Error("there is no display to open a window on");
  window = Screen::OpenWindow(aTitle, aSize);
  SDL_SetWindowMinimumSize(window, kSmallestWindow.x, kSmallestWindow.y);
  SDL_StartTextInput();
}

void Window::Run(Runtime& aRuntime) {
  frameStart = Seconds();
  while (!App::IsQuitRequested()) RunFrame(aRuntime);
  aRuntime.Quit();
}

void Window::RunFrame(Runtime& aRuntime) {
  // Zero means that no frame has run yet. Without this the first step would be as long as the
  // limit allows.
  if (frameStart == 0) frameStart = Seconds();
  // Given no place to put it, SDL leaves the event in the queue, and the loop below handles it.
  if (aRuntime.IsPaused()) SDL_WaitEvent(nullptr);
  for (SDL_Event lEvent; SDL_PollEvent(&lEvent);) Handle(lEvent, aRuntime);
  if (aRuntime.IsPaused()) return;

  // Measured from start to start, so drawing and resting count too. Starts at 10.00 and 10.02 give
  // a step of 0.02, while a stall of 3 seconds gives 0.25.
  const double lLastStart = std::exchange(frameStart, Seconds());
  // Set before the step, so that layout already fits a window that was just resized.
  Screen::SetSize(Screen::WindowSizeInPixels());
  aRuntime.Step(static_cast<float>(std::min(frameStart - lLastStart, kLongestFrame)));
  // A frame that changes nothing is neither drawn nor shown.
  Screen::Draw();
  Screen::Present();
  AwaitNextFrame();
}

void Window::Handle(const SDL_Event& aEvent, Runtime& aRuntime) {
  switch (aEvent.type) {
    case SDL_QUIT:
      // Only notes the wish. A running game finishes this frame first; a paused one leaves the
      // loop without another step.
      return App::RequestQuit();
    case SDL_WINDOWEVENT:
      return HandleWindow(aEvent, aRuntime);
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return HandleMouse(aEvent);
    case SDL_MOUSEWHEEL:
      return Input::FeedWheel(aEvent.wheel.preciseY);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return HandleFinger(aEvent);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return HandleKey(aEvent.key);
    case SDL_TEXTINPUT:
      return Input::FeedText(aEvent.text.text);
    default:
      return;
  }
}

void Window::HandleWindow(const SDL_Event& aEvent, Runtime& aRuntime) {
  const int lChange = aEvent.window.event;
  if (lChange == SDL_WINDOWEVENT_FOCUS_LOST) {
    // Releases may now go to another window, so the touches are forgotten here and cancelled in
    // the input together.
    fingers.clear();
    Input::FeedCancel();
  } else if (lChange == SDL_WINDOWEVENT_EXPOSED) {
    Screen::Expose();
  } else if (lChange == SDL_WINDOWEVENT_MINIMIZED) {
    aRuntime.Pause();
  } else if (aRuntime.IsPaused() && (lChange == SDL_WINDOWEVENT_RESTORED || lChange == SDL_WINDOWEVENT_MAXIMIZED)) {
    aRuntime.Resume();
    Screen::Expose();
    // The time spent minimised must not count as part of the next frame.
    frameStart = Seconds();
  }
}

void Window::HandleMouse(const SDL_Event& aEvent) const {
  Vec2Int lPoints;
  SDL_GetWindowSize(window, &lPoints.x, &lPoints.y);
  // SDL gives mouse positions in window points. In a window 1280 points and 2560 pixels wide the
  // scale is 2, so x = 100 becomes 200.
  const Vec2 lScale = Screen::WindowSizeInPixels().ToVec2() / lPoints.ToVec2();
  if (aEvent.type == SDL_MOUSEMOTION) {
    Input::FeedMove(0, Vec2Int{aEvent.motion.x, aEvent.motion.y}.ToVec2() * lScale);
  } else if (aEvent.button.button == SDL_BUTTON_LEFT) {
    const auto lFeed = aEvent.type == SDL_MOUSEBUTTONDOWN ? Input::FeedPress : Input::FeedRelease;
    lFeed(0, Vec2Int{aEvent.button.x, aEvent.button.y}.ToVec2() * lScale);
  } else if (aEvent.button.button == SDL_BUTTON_MIDDLE || aEvent.button.button == SDL_BUTTON_RIGHT) {
    const Key lKey = aEvent.button.button == SDL_BUTTON_MIDDLE ? Key::MiddleButton : Key::RightButton;
    Input::FeedKey(lKey, aEvent.type == SDL_MOUSEBUTTONDOWN);
  }
}

void Window::HandleFinger(const SDL_Event& aEvent) {
  const SDL_TouchFingerEvent& lTouch = aEvent.tfinger;
  if (SDL_GetTouchDeviceType(lTouch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // A touchpad moves the mouse.
  const bool lIsNew = aEvent.type == SDL_FINGERDOWN;
  // A new touch looks for a free place, any other for its own id. With the ids 7, none and 9, a
  // new touch gets number 1, and a move of 9 is number 2. A finger keeps its number while it is
  // down.
  const auto lWanted = lIsNew ? std::optional<int64_t>() : lTouch.fingerId;
  const auto lFinger = static_cast<int>(std::ranges::find(fingers, lWanted) - fingers.begin());
  if (lFinger == std::ssize(fingers)) {
    // A touch forgotten when the focus was lost stays ignored until it is put down again.
    if (!lIsNew) return;
    fingers.emplace_back();
  }

  const bool lIsLifted = aEvent.type == SDL_FINGERUP;
  fingers[lFinger] = lIsLifted ? std::optional<int64_t>() : lTouch.fingerId;
  const auto lFeed = lIsNew ? Input::FeedPress : (lIsLifted ? Input::FeedRelease : Input::FeedMove);
  // SDL gives touches as fractions of the window: 0.5 across 1920 pixels is 960.
  lFeed(lFinger, Vec2{lTouch.x, lTouch.y} * Screen::WindowSizeInPixels().ToVec2());
}

// Where presenting does not wait for the display, this keeps the game from spinning.
void Window::AwaitNextFrame() {
  SDL_DisplayMode lMode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &lMode);
  // An unknown rate reads as 0 and counts as 60, as does any slower one. At 144 the period is
  // about 7 milliseconds.
  const double lPeriod = 1.0 / std::max(lMode.refresh_rate, 60);
  const double lNow = Seconds();
  frameDue += lPeriod;
  // Behind by more than a frame, as after a stall, it goes on at once and keeps the beat from now.
  if (frameDue < lNow - lPeriod) frameDue = lNow;
  if (frameDue > lNow) std::this_thread::sleep_for(std::chrono::duration<double>(frameDue - lNow));
}

}  // namespace zyla
