// A bubble round a booster. A tap on it offers an ad, and watching that sets the booster free.
#pragma once

#include "match3/board/modifiers/Match3Modifier.h"

namespace zyla {

class Match3BubblePopTileModifier : public Match3TileModifier {
 public:
  bool HijackClick() override;
  void ReportAdSuccessful();
};

// The component that makes the offer. The board looks for one in the loaded scenes, and can do without.
class IBubblePopPrompt {
 public:
  static Ref<IBubblePopPrompt> Find();

  virtual ~IBubblePopPrompt() = default;
  virtual bool IsPopupActive() const = 0;
  virtual void AttemptPopup(const Ref<Match3BubblePopTileModifier>& aBubble) = 0;
};

}  // namespace zyla
