/*
 * Turns a tap on an intact bubble into an offer and pops the bubble when success is reported; the
 * tap is absorbed only if an offer was made.
 */
#include "match3/board/modifiers/Match3BubblePopTileModifier.h"

#include "engine/Engine.h"

namespace zyla {

bool Match3BubblePopTileModifier::HijackClick() {
  if (!IsIntact()) return false;
  Log::Info("BubblePop - click hijacked");
  const Ref<IBubblePopPrompt> lPrompt = IBubblePopPrompt::Find();
  if (!lPrompt || lPrompt->IsPopupActive()) return false;
  lPrompt->AttemptPopup(this);
  return true;
}

void Match3BubblePopTileModifier::ReportAdSuccessful() {
  // A bubble that has already left play is not popped again.
  if (!IsActive() || !IsInPlay()) return;
  SetTrigger("Pop");
  InstantPop();
  Log::Info("Bubblepop - Pop with BOOSTER");
}

Ref<IBubblePopPrompt> IBubblePopPrompt::Find() { return Scenes::FindOfType<IBubblePopPrompt>(Search::IncludeInactive); }

}  // namespace zyla
