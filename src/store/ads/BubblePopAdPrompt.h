// Offers an ad to free the booster in a tapped bubble. The board takes no input until the player has answered.
#pragma once

#include "engine/scene/Component.h"
#include "match3/board/modifiers/Match3BubblePopTileModifier.h"
#include "shell/panels/PopupMenuController.h"

namespace zyla {

class BubblePopAdPrompt : public PopupMenuController, public IBubblePopPrompt {
 public:
  static void Describe(Type<BubblePopAdPrompt> aType);

  bool IsPopupActive() const override { return static_cast<bool>(selectedBubblePop); }
  // Ignored while another bubble waits.
  void AttemptPopup(const Ref<Match3BubblePopTileModifier>& aBubble) override;

 private:
  void PrepareClose() override;
  void ReportWatchAnAd();
  void ReportAdCancel() { Close({}, {}, true); }
  void FreeBooster();

  Ref<Match3BubblePopTileModifier> selectedBubblePop;
};

}  // namespace zyla
