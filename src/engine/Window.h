// The game's window and its main loop: it turns the desktop's events into input, steps the Runtime in real time and
// shows each frame. Minimising pauses the game and closing quits it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"

struct SDL_Window;
union SDL_Event;

namespace zyla {

class Runtime;

class Window {
 public:
  // Open it before the Runtime is made. Throws an Error, of one line, when there is no display.
  Window(const std::string& aTitle, Vec2Int aSize);

  // Returns once the quit hooks have run.
  void Run(Runtime& aRuntime);
  // One turn of Run's loop: the desktop's events, a step, the screen where it changed, and a rest until the next frame
  // is due. While paused it sleeps until an event comes.
  void RunFrame(Runtime& aRuntime);

 private:
  void Handle(const SDL_Event& aEvent, Runtime& aRuntime);
  void HandleWindow(const SDL_Event& aEvent, Runtime& aRuntime);
  void HandleMouse(const SDL_Event& aEvent) const;
  void HandleFinger(const SDL_Event& aEvent);
  void AwaitNextFrame();

  SDL_Window* window;
  double frameStart = 0;
  // When the next frame is due. Frames are due on a steady beat, so that a rest that ends a little early or late is
  // made up by the next one.
  double frameDue = 0;
  // The system's id of each finger that is down, at the game's number for it.
  std::vector<std::optional<int64_t>> fingers;
};

}  // namespace zyla
