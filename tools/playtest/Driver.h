// Plays a Runtime without a display, in fixed steps of 1/60 s, through the real input path. It knows only the engine,
// so any layer's tests can use it; Playtest adds the game. Whatever cannot be done throws an Error that says why.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Runtime.h"
#include "engine/platform/Json.h"

namespace zyla {

// A text or a control that can be seen.
struct UiItem {
  std::string name;
  std::string path;
  Rect rect;
  std::string text;
  bool isControl = false;
  bool tappable = false;
  bool overflows = false;
};

class Driver : public Owner {
 public:
  static constexpr int kFramesPerSecond = 60;
  static constexpr float kPatienceSeconds = 60;

  // Takes the rest of its line, and returns an object whose members join the answer, or null.
  using Command = std::function<Json(std::string_view aArguments)>;

  // Without a simulated clock in the environment, the clock goes on from where the last run on its data folder ended.
  explicit Driver(Environment aEnvironment = {});
  // Quits as closing the window does.
  ~Driver() override;

  void Frames(int aCount);
  void Seconds(float aSeconds);
  // Steps until the condition holds; false when it still doesn't after that much game time.
  [[nodiscard]] bool WaitUntil(const std::function<bool()>& aCondition, float aSeconds = kPatienceSeconds);
  // Steps at least two frames, and then until no busy check objects.
  void Settle();
  // Pauses the game, moves the clock on and resumes.
  void Skip(double aSeconds);
  void Quit();
  // Ends the run as a kill does: the quit hooks don't run, so the game writes nothing more of its own.
  void Kill();
  bool HasQuit() const { return hasQuit; }
  int64_t FrameCount() const { return frames; }
  // For whoever steps it in real time instead, such as a window.
  Runtime& GetRuntime() { return *runtime; }

  void Tap(Vec2 aPoint);
  // By object name or path. Exactly one tappable control must have it.
  void Tap(std::string_view aName);
  void Drag(Vec2 aFrom, Vec2 aTo);
  // Moves the pointer there and turns the wheel: positive notches away from the player, which scrolls up.
  void Wheel(Vec2 aPoint, float aNotches);
  void Type(std::string_view aText);
  void Back();

  std::vector<UiItem> Ui() const;
  bool CanTap(std::string_view aName) const { return TappableNamed(aName).size() == 1; }
  // Whether some visible text contains this.
  bool Shows(std::string_view aText) const;
  void Shot(const std::string& aFile) const;

  // The error lines logged since the last call, or the last answer.
  std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }
  // Likewise the warning lines: what the game went on without, such as a tutorial's missing target.
  std::vector<std::string> TakeWarnings() { return std::exchange(warnings, {}); }
  // The clips that began to sound since the last call, oldest first: {clip, volume, loop, frame}. The oldest go past a
  // few hundred.
  Json TakeSounds();
  // The clips playing now, in their sources' order, as {clip, volume, loop}.
  Json Playing() const;

  // Carries out one command line and returns its answer. It never throws.
  Json Execute(std::string_view aLine);
  // Replaces a command of the same name.
  void AddCommand(const std::string& aName, Command aCommand) { commands[aName] = std::move(aCommand); }
  // A command that adds nothing to the answer.
  void AddAction(const std::string& aName, std::function<void(std::string_view aArguments)> aAction);
  // Settle waits while aIsBusy holds. aReason completes "still busy: ...".
  void AddBusyCheck(std::string aReason, std::function<bool()> aIsBusy);

 protected:
  // Lets a scene that was asked for load before the first frame.
  void StepWithoutTime();

 private:
  struct BusyCheck {
    std::string reason;
    std::function<bool()> isBusy;
  };

  void AddEngineCommands();
  // Taps its centre, and throws unless the control took the click.
  void TapThrough(const UiItem& aControl);
  // What a player waits for on any screen: nothing that still fades or types.
  void AddScreenBusyChecks();
  const BusyCheck* FindBusy() const;
  // Those that are found by aName, tappable or not.
  std::vector<UiItem> ControlsNamed(std::string_view aName) const;
  std::vector<UiItem> TappableNamed(std::string_view aName) const;

  std::vector<std::string> errors;
  std::vector<std::string> warnings;
  std::vector<Json> sounds;
  std::unique_ptr<Runtime> runtime;
  std::map<std::string, Command, std::less<>> commands;
  std::vector<BusyCheck> busyChecks;
  int64_t frames = 0;
  bool hasQuit = false;
};

}  // namespace zyla
