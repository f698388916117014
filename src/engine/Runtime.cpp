/*
 * Carries a run through its frames, each stage working on what the earlier ones left: clocks,
 * answers, scene changes, input, game code, destruction, then layout. Posted answers, the frame
 * and pause listeners and the wish to quit are kept in the run state, which the functions of App
 * read and write from wherever they are called.
 */
#include "engine/Runtime.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTypes.h"
#include "engine/data/Type.h"
#include "engine/input/Input.h"
#include "engine/platform/Http.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Rendering.h"
#include "engine/routines/Scheduler.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Interface.h"

namespace zyla {
namespace {

struct AppState {
  std::vector<Callback<>> answers;
  Event<> onFrameStart;
  Event<bool> onPause;
  bool isQuitRequested = false;
};

void DeliverAnswers() {
  // The list is taken out before it is run, so an answer that posts another adds to a new list,
  // which waits for the next frame.
  for (const Callback<>& lAnswer : std::exchange(RunState<AppState>().answers, {})) lAnswer();
  HttpRequest::PollAll();
  App::OnFrameStart().Raise();
}

void RunGameCode(World& aWorld) {
  aWorld.RunStartHooks();
  aWorld.RunTickHooks(World::Tick::Update);
  Scheduler::Current().ResumeDue();
  Animator::UpdateAll();
  // What this frame has enabled so far starts before it is first drawn.
  aWorld.RunStartHooks();
  aWorld.RunTickHooks(World::Tick::LateUpdate);
  Scheduler::Current().ResumeAtEndOfFrame();
  aWorld.RunTickHooks(World::Tick::EndOfFrame);
}

}  // namespace

Runtime::Runtime(Environment aEnvironment) {
  EndRun();
  Environment::Current() = std::move(aEnvironment);
  Device::KeepLargeBlocksApart();
  Types::Register<Animator>();
  RegisterRenderTypes();
  RegisterUiTypes();
  RegisterAudioTypes();
}

Runtime::~Runtime() {
  // Objects go first, while the run state still exists, and what they set in the preferences as
  // they go is still saved.
  World::Current().DestroyAll();
  Preferences::Save();
  EndRun();
}

void Runtime::Step(float aSeconds) {
  if (paused) return;
  AdvanceClocks(aSeconds);
  DeliverAnswers();
  ApplySceneChanges();
  Input::BeginFrame();
  Interface::DispatchInput();
  AudioSource::UpdateAll();
  RunGameCode(World::Current());
  // Objects marked during the frame last until all game code has run, and are gone before layout
  // and drawing.
  World::Current().DestroyMarked();
  Rendering::UpdateEffects();
  Rendering::FitCanvases();
  Interface::LayOut();
  Rendering::RenderTargetCameras();
  Preferences::Save();
}

void Runtime::Pause() {
  // The flag has already changed when the listeners are called, so IsPaused agrees with what they
  // are told.
  if (!std::exchange(paused, true)) AnnouncePause();
}

void Runtime::Resume() {
  if (std::exchange(paused, false)) AnnouncePause();
}

void Runtime::Quit() {
  if (!std::exchange(hasQuit, true)) World::Current().RunQuitHooks();
}

void Runtime::AnnouncePause() const {
  App::OnPause().Raise(paused);
  World::Current().RunPauseHooks(paused);
}

void Runtime::AdvanceClocks(float aSeconds) {
  Time& lTime = Time::Current();
  lTime.realDelta = aSeconds;
  // At a scale of 0.5, a step of 0.02 seconds moves game time by 0.01 and real time by 0.02.
  lTime.delta = aSeconds * lTime.scale;
  lTime.realNow += lTime.realDelta;
  lTime.now += lTime.delta;
  ++lTime.frame;
  if (auto& lNow = Environment::Current().simulatedNow) lNow = lNow->AddSeconds(aSeconds);
}

namespace App {

void Post(Callback<> aAnswer) { RunState<AppState>().answers.push_back(std::move(aAnswer)); }

Event<>& OnFrameStart() { return RunState<AppState>().onFrameStart; }

Event<bool>& OnPause() { return RunState<AppState>().onPause; }

void RequestQuit() { RunState<AppState>().isQuitRequested = true; }

bool IsQuitRequested() { return RunState<AppState>().isQuitRequested; }

Census TakeCensus() {
  return {World::Current().ObjectCount(), Scheduler::Current().RunningCount(), LiveListenerCount()};
}

}  // namespace App
}  // namespace zyla
