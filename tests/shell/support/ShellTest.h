// GameStateTest with the shell's managers running as well: the built-in bundles are registered, the ad network is
// started and the home screen's sounds are cached. The player is a child until a test says otherwise, and so gets ad
// rewards without an ad. A higher layer registers its types in OnLaunch:
//
//   void OnLaunch() override {
//     ShellTest::OnLaunch();
//     RegisterFashionTypes();
//   }
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "state/support/GameStateTest.h"

namespace zyla {

class ShellTest : public GameStateTest {
 protected:
  void OnLaunch() override;

  // An object from text in the template format, under its own name.
  static Ref<Object> Make(std::string_view aXml, const Ref<Object>& aParent = {});
  // Steps until the routine has ended.
  void Await(Routine aRoutine);
  // The names of the clips that are playing on a channel.
  static std::vector<std::string> Playing(const std::string& aChannel = "UI");
  int CountLogged(std::string_view aPart) const;

  // To own a test's callbacks and listeners.
  const Owner* Me() const { return &owner; }

 private:
  Owner owner;
  std::vector<std::string> lines;
};

}  // namespace zyla
