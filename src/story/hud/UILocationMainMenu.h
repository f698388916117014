// The home screen's counters and buttons, as one panel that the story opens when it rests and closes when it plays. It
// takes input only while fully open.
#pragma once

#include "shell/panels/OpenCloseComponentBase.h"

namespace zyla {

class Button;
class Group;

class UILocationMainMenu : public OpenCloseComponentBase {
 public:
  static void Describe(Type<UILocationMainMenu> aType);

 private:
  void OnCreate() override;
  void PrepareOpen() override;
  void FinalizeOpen() override;
  void PrepareClose() override;

  Ref<Group> inputGroup;
  Ref<Button> buttonCharacterPortrait;
};

}  // namespace zyla
