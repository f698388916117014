// Asks whether to quit, with no sound of its own. The back key, pressed again, is a yes.
#pragma once

#include "shell/panels/OpenCloseComponentBase.h"

namespace zyla {

class ExitMenuController : public OpenCloseComponentBase {
 public:
  static void Describe(Type<ExitMenuController> aType);

  void ExitApp();

 private:
  void PrepareOpen() override;
};

}  // namespace zyla
