/*
 * Shows a note naming the boosters that the board gave back. The board's onBoosterGivenBack event
 * leads to Tell, which adds a name key to the shared list, rebuilds the message from it, opens the
 * panel if need be and restarts the countdown to Close. The list lasts until FinalizeClose empties
 * it.
 */
#include "match3/level/hud/BoosterReturnedNotice.h"

#include "engine/Engine.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "match3/board/Match3GameBoard.h"
#include "match3/level/start/PreLevelBoosters.h"
#include "shell/audio/PlaySound.h"
#include "shell/localization/MenuTranslator.h"
#include "shell/localization/TextVariableParser.h"
#include "state/PersistentGameData.h"

namespace zyla {

void BoosterReturnedNotice::Describe(Type<BoosterReturnedNotice> aType) {
  using Self = BoosterReturnedNotice;
  OpenCloseComponentBase::Describe(aType);
  aType.Field("board", &Self::board)
      .Field("menuTranslator", &Self::menuTranslator)
      .Field("icon", &Self::icon)
      .Field("message", &Self::message)
      .Field("secondsShown", &Self::secondsShown);
}

void BoosterReturnedNotice::OnCreate() {
  OpenCloseComponentBase::OnCreate();
  board->onBoosterGivenBack.Add(this, &BoosterReturnedNotice::Tell);
}

void BoosterReturnedNotice::FinalizeClose() {
  OpenCloseComponentBase::FinalizeClose();
  given.clear();
}

void BoosterReturnedNotice::Tell(int aBooster) {
  const auto lGame = PersistentGameData::Instance();
  // An index outside 0 to kCount - 1 must stop here, since NameKey and the stock lookup below rely
  // on it.
  if (!lGame || aBooster < 0 || aBooster >= PreLevelBoosters::kCount) return;
  given.push_back(PreLevelBoosters::NameKey(aBooster));
  icon->sprite = lGame->Boosters().at(aBooster)->Icon();
  message->SetText(
      TextVariableParser::ReplaceOccurrences(menuTranslator->GetAltText("BoosterReturned"), "STRING", Names()));
  if (!IsOpen() && !IsOpening()) Open();
  PlayUiSound("PopupOpen");
  // The old countdown has to go first, or it could close the note before a newly named booster has
  // had its full time.
  hiding.Stop();
  hiding = After(secondsShown, {this, [this] { Close(); }});
}

// "Red Carpet", or "Red Carpet and Lipstick".
std::string BoosterReturnedNotice::Names() const {
  std::string lNames;
  for (size_t i = 0; i < given.size(); ++i) {
    // The last name gets the word for "and", earlier ones a comma: three names give "A, B and C".
    if (i > 0) lNames += i + 1 == given.size() ? " " + menuTranslator->GetAltText("And") + " " : ", ";
    lNames += menuTranslator->GetAltText(given[i]);
  }
  return lNames;
}

}  // namespace zyla
