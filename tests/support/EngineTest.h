// A running engine with an empty world, a data folder of its own and a simulated clock. The test fails if an error is
// logged that it did not take.
#pragma once

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Runtime.h"
#include "support/TempFolder.h"

namespace zyla {

class EngineTest : public testing::Test, public Owner {
 protected:
  static constexpr float kFrame = 1.0F / 60;

  EngineTest();

  void SetUp() override { StartRun(); }
  void TearDown() override;

  // Called at the start of every run: register types and make managers here.
  virtual void OnRunStarted() {}

  // Ends the run without its quit hooks, as a crash would, and starts another on the same data folder and clock.
  void Restart(double aSecondsLater = 0);
  void StartRun();
  void EndRun();

  void Frames(int aCount = 1);
  void Advance(float aSeconds) { Frames(static_cast<int>(std::lround(aSeconds / kFrame))); }
  // False when the condition still does not hold after that much game time.
  [[nodiscard]] bool StepUntil(const std::function<bool()>& aCondition, float aMaxSeconds = 30);

  // An object from text in the template format, under its own name.
  static Ref<Object> Make(std::string_view aXml, const Ref<Object>& aParent = {});

  std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }
  // The first fault that the OpenGL device has recorded since it was last asked, or 0; always 0 without OpenGL.
  static unsigned TakeDeviceFault();
  int CountLogged(std::string_view aPart) const;

  TempFolder dataFolder;
  Environment environment;  // for the next run
  std::unique_ptr<Runtime> runtime;

 private:
  std::vector<std::string> errors;
  std::vector<std::string> lines;
};

}  // namespace zyla
