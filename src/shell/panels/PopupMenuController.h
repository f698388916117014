// A panel that makes a sound as it opens and closes, and that the back key closes.
#pragma once

#include <string>

#include "shell/panels/OpenCloseComponentBase.h"

namespace zyla {

class PopupMenuController : public OpenCloseComponentBase {
 public:
  static void Describe(Type<PopupMenuController> aType);

  void MuteNextCloseSound() { shouldMuteNextCloseSound = true; }
  virtual void HandleAndroidBackButton() { Close(); }

  void Validate() const override;

 protected:
  void PrepareOpen() override;
  void PrepareClose() override;

  std::string soundKeyOpen = "PopupOpen";
  std::string soundKeyClose = "PopupClose";
  std::string soundChannel = "UI";

 private:
  bool shouldMuteNextCloseSound = false;
};

}  // namespace zyla
