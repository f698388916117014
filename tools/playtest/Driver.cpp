// The driver's life, its clock and its input.

#include "playtest/Driver.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "engine/input/Input.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Roster.h"
#include "engine/ui/Control.h"
#include "engine/ui/Interface.h"

namespace zyla {
namespace {

constexpr float kStep = 1.0F / Driver::kFramesPerSecond;

std::string ClockFile(const Environment& aEnvironment) { return aEnvironment.dataFolder + "/playtest-clock"; }

// The clock file goes past the game's own file system, which a test may have made to fail.
DateTime StartingTime(const Environment& aEnvironment) {
  const auto lText = aEnvironment.dataFolder.empty() ? std::nullopt : FileSystem().Read(ClockFile(aEnvironment));
  const auto lTicks = ParseInt64(lText.value_or(""));
  // Without a stored number the clock starts at a fixed moment, not at the machine's time, so that
  // runs on fresh folders begin alike.
  return lTicks ? DateTime::FromTicks(*lTicks) : *DateTime::From(2027, 1, 4, 12);
}

// The volume is the one heard: none while muted.
Json DescribeSound(const AudioSource& aSource) {
  // Rounded to hundredths as a double: a float 0.8 would otherwise be written with the stray
  // digits of its binary form.
  const double lVolume = aSource.IsMuted() ? 0 : std::round(static_cast<double>(aSource.Volume()) * 100) / 100;
  return Json::Object({{"clip", aSource.Clip()->Name()}, {"volume", lVolume}, {"loop", aSource.IsLooping()}});
}

// Stores the ticks that StartingTime reads on the next run. Without a data folder nothing is kept.
void RememberTime(const Environment& aEnvironment) {
  if (aEnvironment.dataFolder.empty()) return;
  FileSystem().Replace(ClockFile(aEnvironment), std::to_string(Device::UtcNow().Ticks()));
}

}  // namespace

Driver::Driver(Environment aEnvironment) {
  if (FileSystem lDisk; !aEnvironment.dataFolder.empty() && !lDisk.CreateFolders(aEnvironment.dataFolder)) {
    throw Error(lDisk.LastError());
  }
  if (!aEnvironment.simulatedNow) aEnvironment.simulatedNow = StartingTime(aEnvironment);
  // Both listeners are added before the runtime is made, so that what it logs or sounds while
  // starting is recorded too. Warnings drop their oldest line beyond 400; errors have no such
  // limit.
  Log::OnLine().Add(this, [this](LogLevel aLevel, const std::string& aLine) {
    if (aLevel == LogLevel::Error) errors.push_back(aLine);
    constexpr size_t kKeptWarnings = 400;
    if (aLevel != LogLevel::Warning) return;
    if (warnings.size() >= kKeptWarnings) warnings.erase(warnings.begin());
    warnings.push_back(aLine);
  });
  AudioSource::OnSounded().Add(this, [this](const AudioSource& aSource) {
    constexpr size_t kKept = 400;
    if (sounds.size() >= kKept) sounds.erase(sounds.begin());
    sounds.push_back(DescribeSound(aSource));
    // Frames counts a step once it is over, so a sound that begins during the very first step
    // carries frame 0.
    sounds.back().Set("frame", frames);
  });
  runtime = std::make_unique<Runtime>(std::move(aEnvironment));
  AddEngineCommands();
  AddScreenBusyChecks();
}

Driver::~Driver() {
  Quit();
  // Ended here, while the listeners and the lists they fill still exist, so that lines logged
  // during the shutdown have somewhere to go. Only then are the listeners removed.
  runtime.reset();
  Log::OnLine().Remove(this);
  AudioSource::OnSounded().Remove(this);
}

Json Driver::TakeSounds() {
  std::vector<Json> lSounds = std::exchange(sounds, {});
  return Json::Array({lSounds.begin(), lSounds.end()});
}

Json Driver::Playing() const {
  Json lPlaying = Json::Array();
  Roster<AudioSource>::ForEachLive([&](const AudioSource& aSource) {
    if (aSource.IsPlaying() && aSource.Clip()) lPlaying.Append(DescribeSound(aSource));
  });
  return lPlaying;
}

void Driver::Frames(int aCount) {
  for (int i = 0; i < aCount && !hasQuit; ++i) {
    runtime->Step(kStep);
    ++frames;
    // A quit asked for during a step takes effect after that step has been counted, and the loop
    // condition then drops the remaining frames.
    if (App::IsQuitRequested()) Quit();
  }
}

// Rounds up, so a short positive time still steps: 0.01 s is 0.6 frames and becomes 1.
void Driver::Seconds(float aSeconds) { Frames(static_cast<int>(std::ceil(aSeconds * kFramesPerSecond))); }

void Driver::StepWithoutTime() { runtime->Step(0); }

bool Driver::WaitUntil(const std::function<bool()>& aCondition, float aSeconds) {
  // The condition is tested before each step and once more after the last. 0.05 s allows 3 frames
  // and so up to 4 tests. It also comes before the test for quitting, so a condition that a quit
  // fulfils gives true.
  for (auto lLeft = std::lround(aSeconds * kFramesPerSecond); !aCondition(); --lLeft) {
    if (lLeft <= 0 || hasQuit) return false;
    Frames(1);
  }
  return true;
}

void Driver::AddBusyCheck(std::string aReason, std::function<bool()> aIsBusy) {
  busyChecks.push_back({std::move(aReason), std::move(aIsBusy)});
}

const Driver::BusyCheck* Driver::FindBusy() const {
  // Stops at the first check that objects, so later ones aren't asked in that frame. The returned
  // pointer leads into the list and holds only until a check is added.
  const auto lFound = std::ranges::find_if(busyChecks, [](const BusyCheck& aCheck) { return aCheck.isBusy(); });
  return lFound == busyChecks.end() ? nullptr : &*lFound;
}

// One frame at rest is not enough: a scene change can begin a frame after a fade ends.
void Driver::Settle() {
  constexpr int kQuietFrames = 4;
  Frames(2);
  int lQuiet = 0;
  const BusyCheck* lBusy = nullptr;
  // Counts quiet looks in a row, so it relies on WaitUntil calling it once per frame. Any busy
  // look starts again from 0. With nothing busy, 4 looks take 3 frames after the first 2, making 5
  // in all.
  const auto lIsQuiet = [&] {
    lBusy = FindBusy();
    lQuiet = lBusy ? 0 : lQuiet + 1;
    return hasQuit || lQuiet >= kQuietFrames;
  };
  // The time can run out during a quiet spell that is still too short. No check objects then,
  // hence "something".
  if (!WaitUntil(lIsQuiet)) throw Error("still busy: " + (lBusy ? lBusy->reason : "something"));
}

void Driver::Skip(double aSeconds) {
  runtime->Pause();
  // Moves only the clock: no frame is stepped, and FrameCount stays the same however long the
  // skip.
  Environment::Current().simulatedNow = Device::UtcNow().AddSeconds(aSeconds);
  runtime->Resume();
}

void Driver::Quit() {
  // The flag is set before the runtime quits, so a further call, from the destructor for instance,
  // does nothing.
  if (std::exchange(hasQuit, true)) return;
  runtime->Quit();
  RememberTime(Environment::Current());
}

void Driver::Kill() {
  // Sets the same flag as Quit, which keeps the destructor from running the quit hooks later. The
  // clock is still stored, so the next run goes on from here.
  if (std::exchange(hasQuit, true)) return;
  RememberTime(Environment::Current());
}

void Driver::Tap(Vec2 aPoint) {
  // Press and release each get a frame of their own, so the game sees the pointer held down.
  Input::FeedPress(0, aPoint);
  Frames(1);
  Input::FeedRelease(0, aPoint);
  Frames(1);
}

void Driver::Tap(std::string_view aName) {
  const std::vector<UiItem> lFound = TappableNamed(aName);
  // Tells a control that exists but can't be tapped now from a name that fits nothing.
  if (lFound.empty() && !ControlsNamed(aName).empty()) {
    throw Error(
        fmt::format("no tappable control is named \"{}\": {} takes no tap now, being hidden, covered, out of its "
                    "list's view or locked",
                    aName, ControlsNamed(aName)[0].path));
  }
  if (lFound.empty()) throw Error(fmt::format("no tappable control is named \"{}\"", aName));
  if (lFound.size() > 1) {
    throw Error(
        fmt::format("{} tappable controls are named \"{}\", the first {}", lFound.size(), aName, lFound[0].path));
  }
  TapThrough(lFound[0]);
}

// What can change between the press and the release, a blocker that comes up or a control that moves away, may take
// the tap: it counts only when the control itself took the click.
void Driver::TapThrough(const UiItem& aControl) {
  const Vec2 lCenter = aControl.rect.Center();
  bool lUsed = false;
  const Owner lListener;
  Interface::OnUsed().Add(&lListener,
                          [&](const Control& aUsed) { lUsed |= aUsed.GetObject().Path() == aControl.path; });
  Input::FeedPress(0, lCenter);
  Frames(1);
  Input::FeedRelease(0, lCenter);
  Frames(1);
  // A tap that ended the run counts as done.
  if (lUsed || hasQuit) return;
  const Ref<Object> lThere = Interface::ObjectAt(lCenter);
  throw Error(fmt::format("the tap at {} {} did not reach {}: {}", lCenter.x, lCenter.y, aControl.path,
                          lThere ? lThere->Path() + " is there now" : "nothing that takes a tap is there now"));
}

void Driver::Drag(Vec2 aFrom, Vec2 aTo) {
  constexpr int kMoves = 6;
  Input::FeedPress(0, aFrom);
  Frames(1);
  for (int i = 1; i <= kMoves; ++i) {
    // The moves are evenly spaced and the last is exactly at the end point: from 0 to 60 they come
    // at 10, 20 and so on to 60. The release then happens where the pointer already is.
    Input::FeedMove(0, Lerp(aFrom, aTo, static_cast<float>(i) / kMoves));
    Frames(1);
  }
  Input::FeedRelease(0, aTo);
  Frames(1);
}

void Driver::Wheel(Vec2 aPoint, float aNotches) {
  // The pointer gets a frame to arrive before the wheel turns, as FeedWheel itself is given no
  // position.
  Input::FeedMove(0, aPoint);
  Frames(1);
  Input::FeedWheel(aNotches);
  Frames(1);
}

void Driver::Type(std::string_view aText) {
  Input::FeedText(std::string(aText));
  Frames(2);
}

void Driver::Back() {
  for (const bool lIsDown : {true, false}) {
    Input::FeedKey(Key::Back, lIsDown);
    Frames(1);
  }
}

}  // namespace zyla
