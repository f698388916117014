// One run of the game. Only one exists at a time. Whoever owns it (the window, the playtest driver or a test) feeds it
// input and steps it; when it ends, every object and all run state go with it.
#pragma once

#include "engine/base/Event.h"
#include "engine/platform/Environment.h"

namespace zyla {

class Runtime {
 public:
  // Registers the engine's own types. The world is empty until a scene is loaded.
  explicit Runtime(Environment aEnvironment);
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;
  ~Runtime();

  // One frame, all but the screen: service answers, scene changes, input, start hooks, updates, routines, animators,
  // late updates, end-of-frame hooks, destruction, layout, and the cameras that have a target texture.
  void Step(float aSeconds);

  // Each is ignored when it changes nothing. No frame is stepped while paused.
  void Pause();
  void Resume();
  bool IsPaused() const { return paused; }

  // Runs the quit hooks, once.
  void Quit();

 private:
  static void AdvanceClocks(float aSeconds);
  void AnnouncePause() const;

  bool paused = false;
  bool hasQuit = false;
};

namespace App {

// Runs the callback at the start of the next frame. This is how services answer.
void Post(Callback<> aAnswer);

// Raised at the start of every frame, for services that keep time or poll.
Event<>& OnFrameStart();
// Raised before the components' pause hooks.
Event<bool /*paused*/>& OnPause();

// Asks whoever owns the Runtime to quit after this frame.
void RequestQuit();
bool IsQuitRequested();

struct Census {
  int objects = 0;
  int routines = 0;
  int listeners = 0;
};
Census TakeCensus();

}  // namespace App
}  // namespace zyla
