/*
 * Shows, edits and keeps the player's name, and runs the timed choice of pronouns that may follow
 * an edit. Text from the game data or the input field passes through the filter, and KeepName
 * writes a name to the field, the game data and the backend together. Finishing an edit raises
 * isOfferingPronouns, EndEditing opens the panel after the end of the frame, and one restartable
 * timer closes it. An action given to AfterPronounOffer waits on that same flag and runs when the
 * panel closes.
 */
#include "fashion/name/CharacterNameController.h"

#include "engine/Engine.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "fashion/name/BadWordFilter.h"
#include "shell/localization/LocalizationManager.h"
#include "state/PersistentGameData.h"
#include "state/analytics/AnalyticsManager.h"
#include "state/backend/PlayFabManager.h"

namespace zyla {
namespace {

constexpr const char* kFallbackName = "PLAYER NAME";
constexpr float kPronounOfferSeconds = 3;

}  // namespace

void UIPronounSelectPanel::Describe(Type<UIPronounSelectPanel> aType) {
  OpenCloseComponentBase::Describe(aType);
  aType.Field("toggleFemale", &UIPronounSelectPanel::toggleFemale)
      .Field("toggleMale", &UIPronounSelectPanel::toggleMale)
      .Field("toggleNonBinary", &UIPronounSelectPanel::toggleNonBinary);
}

void UIPronounSelectPanel::OnCreate() {
  OpenCloseComponentBase::OnCreate();
  for (const PronounType lPronouns : EnumValues<PronounType>()) {
    // The value is captured by copy, so each toggle reports its own pronouns. The toggle is used
    // here without a check, so the three references have to be set in the scene data.
    ToggleOf(lPronouns)->onSelected.Add(this, [this, lPronouns] { OnPronounSelected.Raise(lPronouns); });
  }
}

void UIPronounSelectPanel::UpdateDisplay(PronounType aPronounChoice) const {
  // Setting the toggle without notifying keeps a mere display of the stored choice from counting
  // as a selection, which would store it again and restart the close timer.
  if (const Ref<Toggle> lToggle = ToggleOf(aPronounChoice)) lToggle->SetOnWithoutNotify(true);
}

Ref<Toggle> UIPronounSelectPanel::ToggleOf(PronounType aPronouns) const {
  switch (aPronouns) {
    case PronounType::Female:
      return toggleFemale;
    case PronounType::NonBinary:
      return toggleNonBinary;
    case PronounType::Male:
      return toggleMale;
  }
  // Reached for a value outside the three cases; UpdateDisplay then leaves the toggles as they
  // are.
  return {};
}

void CharacterNameController::Describe(Type<CharacterNameController> aType) {
  aType.Field("badWordFilter", &CharacterNameController::badWordFilter)
      .Field("pronounSelectPanel", &CharacterNameController::pronounSelectPanel)
      .Field("inputField", &CharacterNameController::inputField)
      .Field("editButtonRaycastReceiver", &CharacterNameController::editButtonRaycastReceiver)
      .Field("closePronounsWaitDuration", &CharacterNameController::closePronounsWaitDuration)
      .Action("EditPlayerName", &CharacterNameController::EditPlayerName)
      .Action("FinishEditPlayerName", &CharacterNameController::FinishEditPlayerName);
}

void CharacterNameController::OnCreate() {
  pronounSelectPanel->OnPronounSelected.Add(this, &CharacterNameController::HandlePronounSelected);
}

void CharacterNameController::OnEnable() {
  const std::string lSaved = PersistentGameData::Instance()->playerName;
  bool lDidChange = false;
  const std::string lClean = GetFilteredText(lSaved, lDidChange);
  inputField->SetTextWithoutNotify(lClean);
  // The field shows the name either way, but a name that the filter left alone is not written
  // back, so enabling the object does not send it to the backend again.
  if (!lDidChange) return;
  Log::Info("<color=yellow>Filtered profane player name. Before: \"{}\" After: \"{}\"</color>", lSaved, lClean);
  KeepName(lClean);
}

std::string CharacterNameController::GetFilteredText(const std::string& aString, bool& aDidChange) const {
  std::string lFiltered = badWordFilter->ReplaceAll(aString);
  aDidChange = lFiltered != aString;
  return lFiltered;
}

void CharacterNameController::KeepName(const std::string& aName) const {
  inputField->SetTextWithoutNotify(aName);
  PersistentGameData::Instance()->SetPlayerName(aName);
  PlayFabManager::UpdateDisplayName(aName);
}

// A player who edits again after tapping Done has changed their mind about leaving.
void CharacterNameController::EditPlayerName() {
  afterPronounOffer = nullptr;
  // The receiver and the field take turns: the receiver is off while the field can be typed in,
  // and EndEditing swaps them back.
  editButtonRaycastReceiver->SetActive(false);
  inputField->SetInteractable(true);
  inputField->Activate();
}

void CharacterNameController::FinishEditPlayerName() {
  bool lDidChange = false;
  const std::string lName = GetFilteredText(inputField->GetText(), lDidChange);
  // Trimming serves the test alone. A name of spaces becomes the fallback, while " Ann " is kept
  // with its spaces.
  KeepName(Trim(lName).empty() ? kFallbackName : lName);
  AnalyticsManager::LogEvent("changed_player_name");
  // The name is kept even on an inactive object, but the offer is not begun there: the flag would
  // go up with no routine to take it down, and AfterPronounOffer would hold its action.
  if (!IsActive()) return;
  // The flag goes up now, although the panel opens after the end of the frame, so that a request
  // to leave made in the same frame already waits.
  isOfferingPronouns = LocalizationManager::CurrentLanguage() == Language::English;
  StartRoutine(EndEditing());
}

void CharacterNameController::NameIfUnnamed() const {
  // Tests the kept name, not the text in the field; a name of nothing but spaces counts as none.
  if (Trim(PersistentGameData::Instance()->playerName).empty()) KeepName(kFallbackName);
}

Routine CharacterNameController::EndEditing() {
  co_await EndOfFrame();
  editButtonRaycastReceiver->SetActive(true);
  inputField->SetInteractable(false);
  if (!isOfferingPronouns) co_return;
  pronounSelectPanel->Open();
  pronounSelectPanel->UpdateDisplay(PersistentGameData::Instance()->pronounChoice);
  // Without a selection the panel closes after three seconds. A selection starts the wait afresh:
  // with the default of 1.5, one made after 2 seconds closes the panel at 3.5.
  ClosePronounsAfter(kPronounOfferSeconds);
}

void CharacterNameController::HandlePronounSelected(PronounType aPronounType) {
  PersistentGameData::Instance()->SetPronounChoice(aPronounType);
  ClosePronounsAfter(closePronounsWaitDuration);
}

void CharacterNameController::ClosePronounsAfter(float aSeconds) {
  // The running timer is stopped before its handle is overwritten; otherwise it would still fire
  // and close the panel too early.
  waitToClosePronounsCoroutine.Stop();
  waitToClosePronounsCoroutine = After(aSeconds, {this, &CharacterNameController::ClosePronouns});
}

void CharacterNameController::ClosePronouns() {
  pronounSelectPanel->Close();
  isOfferingPronouns = false;
  // The flag is already down and the member emptied before the action runs, so an action that
  // calls AfterPronounOffer itself has its request run at once, and nothing is left behind to run
  // a second time.
  std::exchange(afterPronounOffer, nullptr)();
}

void CharacterNameController::AfterPronounOffer(Callback<> aAction) {
  if (!isOfferingPronouns) return aAction();
  afterPronounOffer = std::move(aAction);
}

// Its routines stop with it, the close timer too: nothing is then kept waiting for a choice that no longer closes.
void CharacterNameController::OnDisable() {
  isOfferingPronouns = false;
  afterPronounOffer = nullptr;
}

}  // namespace zyla
