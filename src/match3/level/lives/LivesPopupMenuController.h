// The home screen's popup in which an ad earns a life: the template "level/LivesPopup".
#pragma once

#include "shell/panels/PopupMenuController.h"

namespace zyla {

class LivesAdOffer;

class LivesPopupMenuController : public PopupMenuController {
 public:
  static void Describe(Type<LivesPopupMenuController> aType);

 private:
  void PrepareOpen() override;
  void WatchAd();

  Ref<LivesAdOffer> offer;
};

}  // namespace zyla
