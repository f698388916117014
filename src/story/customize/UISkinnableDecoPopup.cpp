/*
 * Builds a card for each look of a customisation event, previews the chosen one and stores it on
 * confirm. Open finds the saved choice, makes the cards and, once the popup is open, raises
 * onChoiceSelected, which leads to HandleOptionSelected for the highlight and the preview. The
 * option set found for the task number decides between plain cards and cards with a price. A
 * confirmed look reaches Finish at once, after a payment or after an ad. Finish saves it and drops
 * menuIsRequestedState. The cards last until FinalizeClose.
 */
#include "story/customize/UISkinnableDecoPopup.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/Text.h"
#include "foundation/values/ValueAssets.h"
#include "shell/ads/AdManager.h"
#include "shell/audio/PlaySound.h"
#include "state/PersistentGameData.h"
#include "state/tuning/ABTestContoller.h"
#include "story/customize/UISkinnableDecoOption.h"
#include "story/data/StoryEvents.h"
#include "story/flow/StoryController.h"

namespace zyla {
namespace {

StorySaveData& Progress() { return PersistentGameData::Instance()->StoryData(); }

VirtualCurrency& Bucks() { return PersistentGameData::Instance()->ZylaBucks(); }

}  // namespace

void UISkinnableDecoPopup::Describe(Type<UISkinnableDecoPopup> aType) {
  using Self = UISkinnableDecoPopup;
  PopupMenuController::Describe(aType);
  aType.Field("optionTemplate", &Self::optionTemplate)
      .Field("unlockableOptionTemplate", &Self::unlockableOptionTemplate)
      .Field("menuIsRequestedState", &Self::menuIsRequestedState)
      .Field("uiChoicesContainer", &Self::uiChoicesContainer)
      .Field("bucksContainer", &Self::bucksContainer)
      .Field("bucksText", &Self::bucksText)
      .Field("defaultContainerAnchoredPosY", &Self::defaultContainerAnchoredPosY)
      .Field("unlockableContainerAnchoredPosY", &Self::unlockableContainerAnchoredPosY)
      .Action("HandleAndroidBackButton", &Self::HandleAndroidBackButton)
      .Action("HandleConfirmClicked", &Self::HandleConfirmClicked)
      .Action("HandleAddBucksClicked", &Self::HandleAddBucksClicked);
}

void UISkinnableDecoPopup::OnCreate() {
  PopupMenuController::OnCreate();
  onChoiceSelected.Add(this, &UISkinnableDecoPopup::HandleOptionSelected);
  // The balance is part of the persistent data, so the listener can be added only once that is
  // ready.
  PersistentGameData::WhenReady(
      this, [this] { Bucks().OnValueChanged.Add(this, &UISkinnableDecoPopup::UpdateBucksTextDisplay); });
}

void UISkinnableDecoPopup::Open(const Asset<CustomizeRoomEventDataSO>& aEventData, const std::string& aTaskNumber) {
  if (!aEventData) {
    Log::Error("The customisation menu was opened without an event.");
    return menuIsRequestedState->SetValue(false);
  }
  // A close still under way would reach FinalizeClose later, and its Clear would destroy the cards
  // made below.
  if (IsClosing()) CloseImmediate();
  eventData = aEventData;
  taskNumber = aTaskNumber;
  // The first visit records look 0, so that a record exists before the cards ask IsUnlocked, which
  // counts every look as unlocked without one.
  if (!Progress().RoomCustomizationDataContains(eventData->id))
    Progress().TrySetRoomCustomizationChoice(eventData->id, 0, true);
  currentChoiceIndex = SavedChoice();
  // This also settles bucksVisible, which PrepareOpen reads, so it has to come before the popup is
  // opened.
  InitializeChoices(eventData->Options());
  UpdateBucksTextDisplay();
  OpenWithCompleteAction({this, [this] { onChoiceSelected.Raise(currentChoiceIndex); }});
}

void UISkinnableDecoPopup::HandleAndroidBackButton() {
  // Once the flag is down a close has already been requested, and the look must not be changed
  // back.
  if (!menuIsRequestedState->Value()) return;
  HandleOptionSelected(SavedChoice());
  menuIsRequestedState->SetValue(false);
}

void UISkinnableDecoPopup::PrepareOpen() {
  bucksContainer->SetActive(bucksVisible);
  PopupMenuController::PrepareOpen();
}

void UISkinnableDecoPopup::FinalizeClose() {
  PopupMenuController::FinalizeClose();
  SetActive(false);
  Clear();
}

// Without an option set all looks get plain cards. With one, its options are matched to the icons
// by index, so the counts must agree: 3 options for 4 icons log an error and leave the popup
// without cards.
void UISkinnableDecoPopup::InitializeChoices(const Icons& aIcons) {
  Clear();
  bucksVisible = false;
  abOptionSet = FindOptionSet();
  uiChoicesContainer->SetPosition({0, abOptionSet ? unlockableContainerAnchoredPosY : defaultContainerAnchoredPosY});
  if (!abOptionSet) return AddPlainCards(aIcons);
  if (abOptionSet->options.size() == aIcons.size()) return AddUnlockableCards(aIcons);
  Log::Error("Payload option count does not match the number of options in the UI. Payload: {0}, UI: {1}",
             abOptionSet->options.size(), aIcons.size());
}

// The task's own set comes first. The default set is used only if it stands at the front of the
// payload; elsewhere in the list it is not found. The answer is a copy, so it does not depend on
// the payload staying as it is.
std::optional<ABRoomOptionSet> UISkinnableDecoPopup::FindOptionSet() const {
  if (!ABTestContoller::Instance()) return std::nullopt;
  const std::vector<ABRoomOptionSet>& lSets = ABTestContoller::Instance()->AbRoomCustomizationPayload();
  const auto lOwn = std::ranges::find(lSets, taskNumber, &ABRoomOptionSet::taskNumber);
  if (lOwn != lSets.end()) return *lOwn;
  Log::Info("AB option set not found for task: {}", taskNumber);
  if (!lSets.empty() && lSets.front().taskNumber == ABRoomOptionSet::DEFAULT_TASK) return lSets.front();
  return std::nullopt;
}

void UISkinnableDecoPopup::AddPlainCards(const Icons& aIcons) {
  for (const Asset<Sprite>& lIcon : aIcons) {
    options.push_back(optionTemplate->Instantiate<UISkinnableDecoOption>(uiChoicesContainer));
    options.back()->Initialize(this, lIcon);
  }
}

// Needs as many options as icons, which InitializeChoices has checked.
void UISkinnableDecoPopup::AddUnlockableCards(const Icons& aIcons) {
  for (int i = 0; i < std::ssize(aIcons); ++i) {
    const UnlockableRoomOption& lOption = abOptionSet->options[i];
    const auto lCard = unlockableOptionTemplate->Instantiate<UISkinnableDecoOptionUnlockable>(uiChoicesContainer);
    lCard->Initialize(this, aIcons[i]);
    lCard->ShowPrice(lOption, IsUnlocked(i));
    options.emplace_back(lCard);
    // One locked look with a price in bucks is enough to show the balance. Looks that are free,
    // unlocked or paid for with an ad do not count.
    bucksVisible |= !lOption.canWatchAdToUnlock && lOption.cost > 0 && !IsUnlocked(i);
  }
}

void UISkinnableDecoPopup::Clear() {
  uiChoicesContainer->DestroyChildren();
  options.clear();
}

void UISkinnableDecoPopup::UpdateDisplay() const {
  for (int i = 0; i < std::ssize(options); ++i) options[i]->UpdateDisplay(i == currentChoiceIndex);
}

void UISkinnableDecoPopup::UpdateBucksTextDisplay() const { bucksText->SetText(std::to_string(Bucks().Value())); }

// A missing record and a negative choice both give look 0, so the result can serve as an index.
int UISkinnableDecoPopup::SavedChoice() const {
  const RoomCustomizationData* lSaved = Progress().TryGetRoomCustomizationData(eventData->id);
  return lSaved ? std::max(lSaved->choice, 0) : 0;
}

bool UISkinnableDecoPopup::IsUnlocked(int aOptionIndex) const {
  const RoomCustomizationData* lSaved = Progress().TryGetRoomCustomizationData(eventData->id);
  return !lSaved || lSaved->unlockedChoices.Contains(aOptionIndex);
}

void UISkinnableDecoPopup::HandleOptionSelected(int aOptionIndex) {
  currentChoiceIndex = aOptionIndex;
  if (const auto lStory = StoryController::Instance()) lStory->HandleSkinnableChoiceSelected(aOptionIndex);
  UpdateDisplay();
}

void UISkinnableDecoPopup::HandleConfirmClicked() {
  // Held by value for the ad's callback: selecting another card in the meantime does not change
  // which look is stored.
  const int lChoice = currentChoiceIndex;
  // The bounds test also guards the index into the options on the next line.
  if (!abOptionSet || IsUnlocked(lChoice) || lChoice >= std::ssize(abOptionSet->options)) return Finish(lChoice);
  const UnlockableRoomOption& lOption = abOptionSet->options[lChoice];
  // An ad takes precedence over the price, so a look that allows one never costs bucks here.
  if (lOption.canWatchAdToUnlock) {
    AdManager& lAds = *AdManager::Instance();
    lAds.WatchRewardedVideoAd(lAds.customizationAdId, {this, [this, lChoice] { Finish(lChoice); }});
  } else if (TryPay(lOption.cost)) {
    Finish(lChoice);
  } else {
    HandleAddBucksClicked();
  }
}

void UISkinnableDecoPopup::HandleAddBucksClicked() const {
  if (const auto lStory = StoryController::Instance()) lStory->OpenStorePopup();
}

// A cost of 0 or less succeeds without a sound. The balance may be used up exactly: 200 bucks pay
// for a cost of 200, while 199 leave the balance untouched and answer false.
bool UISkinnableDecoPopup::TryPay(int aCost) const {
  if (aCost <= 0) return true;
  if (Bucks().Value() < aCost) return false;
  Bucks().SubtractValue(aCost);
  PlayUiSound("StorePurchase");
  return true;
}

void UISkinnableDecoPopup::Finish(int aOptionIndex) const {
  // The choice is stored before the flag drops, so that whatever reacts to the flag finds the new
  // look saved.
  Progress().TrySetRoomCustomizationChoice(eventData->id, aOptionIndex, true);
  menuIsRequestedState->SetValue(false);
}

}  // namespace zyla
