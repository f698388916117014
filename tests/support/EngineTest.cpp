/*
 * Runs the engine one fixed frame at a time and gathers what it logs. The environment carries the
 * data folder and the clock from one run to the next: EndRun saves the time reached, and StartRun
 * builds a new Runtime from it. The logged lines and errors belong to the test, not the run, so
 * they add up over restarts until TearDown checks the errors.
 */
#include "support/EngineTest.h"

#include <SDL.h>

#include <algorithm>

#include "engine/render/GraphicsDevice.h"

namespace zyla {

EngineTest::EngineTest() {
  environment.dataFolder = dataFolder.Path();
  environment.simulatedNow = DateTime::From(2027, 1, 4, 12);
}

unsigned EngineTest::TakeDeviceFault() {
  // Drawing that SDL still holds back is sent first, so that its faults are recorded by the time
  // they are asked for.
  SDL_RenderFlush(GraphicsDevice::Renderer());
  if (!SDL_GL_GetCurrentContext()) return 0;
  const auto lTakeError = reinterpret_cast<unsigned (*)()>(SDL_GL_GetProcAddress("glGetError"));
  if (!lTakeError) return 0;
  // Each call takes one of the faults recorded.
  const unsigned lFirst = lTakeError();
  // Several faults can be waiting; draining them keeps old ones out of the next call's answer.
  for (unsigned lFault = lFirst; lFault != 0;) lFault = lTakeError();
  return lFirst;
}

void EngineTest::TearDown() {
  // The run ends before the check, so errors logged while it shuts down count too.
  EndRun();
  EXPECT_THAT(errors, testing::IsEmpty()) << "Errors were logged";
}

void EngineTest::Restart(double aSecondsLater) {
  EndRun();
  environment.simulatedNow = environment.simulatedNow->AddSeconds(aSecondsLater);
  StartRun();
}

void EngineTest::StartRun() {
  runtime = std::make_unique<Runtime>(environment);
  Log::SetPrintedLevel(LogLevel::Warning);
  // The log outlives runs, and a restart must not hear each line twice.
  Log::OnLine().Remove(this);
  Log::OnLine().Add(this, [this](LogLevel aLevel, const std::string& aLine) {
    lines.push_back(aLine);
    if (aLevel == LogLevel::Error) errors.push_back(aLine);
  });
  // Comes after the listener is added, so errors logged by the hook are caught.
  OnRunStarted();
}

void EngineTest::EndRun() {
  // The clock is read while the runtime still exists, so the next run goes on from there.
  if (runtime) environment.simulatedNow = Device::UtcNow();
  runtime.reset();
}

void EngineTest::Frames(int aCount) {
  for (int i = 0; i < aCount; ++i) runtime->Step(kFrame);
}

bool EngineTest::StepUntil(const std::function<bool()>& aCondition, float aMaxSeconds) {
  // The condition is tested before the first frame and again after the last: with a limit of 0 it
  // is tested once and no frame runs.
  for (int i = 0; !aCondition(); ++i) {
    if (static_cast<float>(i) * kFrame >= aMaxSeconds) return false;
    Frames();
  }
  return true;
}

Ref<Object> EngineTest::Make(std::string_view aXml, const Ref<Object>& aParent) {
  Ref<Object> lObject = Template::Parse(aXml)->Instantiate(aParent);
  // Drops the "(Clone)" mark from the name, so that tests can find the object under the name in
  // its template.
  lObject->SetName(ReplaceAll(lObject->Name(), "(Clone)", ""));
  return lObject;
}

int EngineTest::CountLogged(std::string_view aPart) const {
  // Counts lines of every level that the listener received, in all runs of the test; TakeErrors
  // does not lower it.
  return static_cast<int>(std::ranges::count_if(lines, [&](const std::string& a) { return Contains(a, aPart); }));
}

}  // namespace zyla
