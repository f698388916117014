/*
 * Fills the popup's two rank labels from translated lists that hold one rank per line, picked by
 * the player's current rank index. The labels are set as the popup prepares to open, and again on
 * a language change while it is enabled.
 */
#include "liveops/rank/RankIncreasePopupController.h"

#include "engine/Engine.h"
#include "engine/render/Text.h"
#include "shell/localization/LocalizationManager.h"
#include "shell/localization/MenuTranslator.h"
#include "state/PersistentGameData.h"

namespace zyla {

void RankIncreasePopupController::Describe(Type<RankIncreasePopupController> aType) {
  PopupMenuController::Describe(aType);
  aType.Field("letterRankText", &RankIncreasePopupController::letterRankText)
      .Field("titleRankText", &RankIncreasePopupController::titleRankText)
      .Field("menuTranslator", &RankIncreasePopupController::menuTranslator);
}

void RankIncreasePopupController::OnEnable() {
  PopupMenuController::OnEnable();
  if (const auto lLanguages = LocalizationManager::Instance()) {
    lLanguages->OnLanguageChange.Add(this, &RankIncreasePopupController::UpdateRankText);
  }
}

// The manager is looked up again and may be absent, so the removal is skipped when there is none.
void RankIncreasePopupController::OnDisable() {
  PopupMenuController::OnDisable();
  if (const auto lLanguages = LocalizationManager::Instance()) lLanguages->OnLanguageChange.Remove(this);
}

void RankIncreasePopupController::PrepareOpen() {
  PopupMenuController::PrepareOpen();
  UpdateRankText();
}

void RankIncreasePopupController::UpdateRankText() {
  ShowEntry(*letterRankText, "RankLetters", "No translation found for rank LETTER at the given index: ");
  ShowEntry(*titleRankText, "RankNames", "No translation found for rank NAME at the given index: ");
}

void RankIncreasePopupController::ShowEntry(Text& aLabel, const std::string& aListKey,
                                            std::string_view aMissingLine) const {
  // The line order in the translation is the rank order: index 0 shows the first line and index 3
  // the fourth.
  const std::vector<std::string> lEntries = SplitTrimmed(menuTranslator->GetAltText(aListKey), '\n');
  // A negative index turns into a huge one in this cast, so it fails the range check as well. The
  // label then keeps its former text.
  const auto lRank = static_cast<size_t>(PersistentGameData::Instance()->Followers().CurrentRankIndex());
  if (lRank < lEntries.size()) return aLabel.SetText(lEntries[lRank]);
  Log::Error("{}{}", aMissingLine, lRank);
}

}  // namespace zyla
