// What the sandbox network shows in place of an ad: a countdown that earns the reward, unless it is closed first.
#pragma once

#include "shell/panels/OpenCloseComponentBase.h"

namespace zyla {

class Image;
class Text;

class SandboxAdSheet : public OpenCloseComponentBase {
 public:
  static void Describe(Type<SandboxAdSheet> aType);

 private:
  void OnCreate() override;
  void Update() override;
  void PrepareOpen() override;
  void PrepareClose() override;
  void ShowTimeLeft() const;

  Ref<Text> countdown;
  Ref<Image> dial;
  float seconds = 3;
  float secondsLeft = 0;
};

}  // namespace zyla
