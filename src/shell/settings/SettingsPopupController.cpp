/*
 * Shows and flips the switches kept in the game data, and runs the three tabs. Opening the popup
 * selects the settings tab, which refreshes the switches, the sign-in button and the player's id.
 * A flip changes the game data, marks it dirty and ends in SetSoundSettings, which redraws the
 * switches and brings the audio channels in line. ApplySoundSwitches needs no popup, so the saved
 * switches can be applied without one.
 */
#include "shell/settings/SettingsPopupController.h"

#include "engine/Engine.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "shell/account/PlayFabGoogleController.h"
#include "shell/audio/AudioManager.h"
#include "shell/audio/PlaySound.h"
#include "shell/localization/LocalizationManager.h"
#include "shell/localization/MenuTranslator.h"
#include "state/PersistentGameData.h"
#include "state/backend/PlayFabManager.h"

namespace zyla {
namespace {

// Grey alone is easy to miss, so a switch that is off also shows its child "Off".
void ShowSwitch(Image& aImage, bool aOn) {
  aImage.color = aOn ? Color() : Color{0.5F, 0.5F, 0.5F};
  // The mark is optional: an image without that child shows its state by colour alone.
  if (const Ref<Object> lMark = aImage.GetObject().Child("Off")) lMark->SetActive(!aOn);
}

void SetAudible(AudioManager& aAudio, const char* aChannel, bool aAudible) {
  // Muted and audible are opposites, so unequal values mean that the channel is already as asked.
  // Muted with aAudible true goes on and unmutes; not muted with aAudible true returns here.
  if (aAudio.IsChannelMuted(aChannel) != aAudible) return;
  aAudible ? aAudio.UnmuteChannel(aChannel) : aAudio.MuteChannel(aChannel);
}

}  // namespace

void ApplySoundSwitches() {
  const Ref<PersistentGameData> lGame = PersistentGameData::Instance();
  const Ref<AudioManager> lAudio = AudioManager::Instance();
  // Either may be absent, and the channels then stay as they are until a later call.
  if (!lGame || !lAudio) return;
  SetAudible(*lAudio, kMusicChannel, lGame->musicEnabled);
  SetAudible(*lAudio, kUiChannel, lGame->sfxEnabled);
}

void SettingsTabUI::Describe(Type<SettingsTabUI> aType) {
  aType.Field("backgroundHighlight", &SettingsTabUI::backgroundHighlight)
      .Field("highlightText", &SettingsTabUI::highlightText)
      .Field("defaultText", &SettingsTabUI::defaultText)
      .Field("content", &SettingsTabUI::content)
      .Field("subContent", &SettingsTabUI::subContent);
}

void SettingsTabUI::Show(bool aSelected) {
  for (const Ref<Object>& lObject : {backgroundHighlight, highlightText, content}) lObject->SetActive(aSelected);
  // Hidden for the selected tab as well, so a tab that is chosen again starts without the sub-page
  // left open in it.
  for (const Ref<Object>& lObject : subContent) lObject->SetActive(false);
  defaultText->SetActive(!aSelected);
}

void SettingsPopupController::Describe(Type<SettingsPopupController> aType) {
  using Self = SettingsPopupController;
  PopupMenuController::Describe(aType);
  // OpenPage takes the WebLinks member as a template argument, which makes each link action below
  // a function of its own without parameters. A new link needs a member in WebLinks and one more
  // line here.
  aType.Field("settingsTab", &Self::settingsTab)
      .Field("socialTab", &Self::socialTab)
      .Field("moreGamesTab", &Self::moreGamesTab)
      .Field("sfxToggleImage", &Self::sfxToggleImage)
      .Field("musicToggleImage", &Self::musicToggleImage)
      .Field("notificationToggleImage", &Self::notificationToggleImage)
      .Field("appleSignInButton", &Self::appleSignInButton)
      .Field("googleSignInButton", &Self::googleSignInButton)
      .Field("playfabIDText", &Self::playfabIDText)
      .Field("menuTranslator", &Self::menuTranslator)
      .Action("OnOpenSettingsTab", &Self::OnOpenSettingsTab)
      .Action("OnOpenSocialTab", &Self::OnOpenSocialTab)
      .Action("OnOpenMoreGamesTab", &Self::OnOpenMoreGamesTab)
      .Action("ToggleSFX", &Self::ToggleSFX)
      .Action("ToggleMusic", &Self::ToggleMusic)
      .Action("ToggleNotifications", &Self::ToggleNotifications)
      .Action("RateUs", &Self::OpenPage<&WebLinks::storePage>)
      .Action("Support", &Self::OpenPage<&WebLinks::support>)
      .Action("OpenTermsOfUse", &Self::OpenPage<&WebLinks::termsOfUse>)
      .Action("OpenPrivacyPolicy", &Self::OpenPage<&WebLinks::privacyPolicy>)
      .Action("OpenFacebook", &Self::OpenPage<&WebLinks::facebook>)
      .Action("OpenTwitter", &Self::OpenPage<&WebLinks::twitter>)
      .Action("OpenInstagram", &Self::OpenPage<&WebLinks::instagram>)
      .Action("OpenQuibStorePage", &Self::OpenPage<&WebLinks::quibStorePage>)
      .Action("ClosePopup", &Self::ClosePopup);
}

void SettingsPopupController::OnCreate() {
  PopupMenuController::OnCreate();
  // Run at creation too, so the saved switches reach the audio channels before the popup is first
  // opened.
  SetSoundSettings();
  // Signing in to another account changes the id while the popup is open.
  PlayFabManager::OnPlayFabLogin().Add(this, &SettingsPopupController::UpdatePlayerIdText);
}

void SettingsPopupController::Start() {
  if (!PersistentGameData::Instance()->isKid) return;
  socialTab->SetActive(false);
  moreGamesTab->SetActive(false);
}

void SettingsPopupController::OnEnable() {
  PopupMenuController::OnEnable();
  if (const auto lLanguages = LocalizationManager::Instance()) {
    lLanguages->OnLanguageChange.Add(this, &SettingsPopupController::UpdatePlayerIdText);
  }
}

void SettingsPopupController::OnDisable() {
  PopupMenuController::OnDisable();
  // Looked up again and tested, as the manager may be gone by the time the popup is disabled.
  if (const auto lLanguages = LocalizationManager::Instance()) lLanguages->OnLanguageChange.Remove(this);
}

void SettingsPopupController::PrepareOpen() {
  PopupMenuController::PrepareOpen();
  // Each opening starts on the settings tab, whichever was showing last, and reads the switches
  // afresh, since other code may have changed them meanwhile.
  OnOpenSettingsTab();
}

void SettingsPopupController::OnOpenSettingsTab() {
  SelectTab(*settingsTab);
  SetSoundSettings();
  // The reference may be left empty in content, hence the test; the Google button below is
  // required.
  if (appleSignInButton) appleSignInButton->SetActive(false);
  googleSignInButton->SetActive(!PersistentGameData::Instance()->isKid);
  googleSignInButton->Refresh();
  UpdatePlayerIdText();
}

void SettingsPopupController::SelectTab(SettingsTabUI& aTab) {
  // All three are deselected first, the chosen one included, so there is no current tab to
  // remember and pressing the same tab again resets it.
  for (const Ref<SettingsTabUI>& lTab : {settingsTab, socialTab, moreGamesTab}) lTab->Deselect();
  aTab.Select();
}

// The switch's own click sounded while the effects were still muted.
void SettingsPopupController::ToggleSFX() {
  Flip(&PlayerProfile::sfxEnabled);
  // Tested after the flip, so this is the new value. The sound must also follow Flip, which is
  // what unmutes the channel; turning the effects off plays nothing here.
  if (PersistentGameData::Instance()->sfxEnabled) PlayUiSound("Button");
}

void SettingsPopupController::ToggleMusic() { Flip(&PlayerProfile::musicEnabled); }

void SettingsPopupController::ToggleNotifications() { Flip(&PlayerProfile::readyForPushNotifications); }

// The pointer to member lets one body serve all three switches. The change comes before
// SetSoundSettings, which reads the game data again and would otherwise show the old value.
void SettingsPopupController::Flip(bool PlayerProfile::* aSwitch) {
  PersistentGameData& lGame = *PersistentGameData::Instance();
  lGame.*aSwitch = !(lGame.*aSwitch);
  lGame.MarkDirty();
  SetSoundSettings();
}

// Redraws all three switches, so a caller need not say which one changed. The notification switch
// is only shown here and has no bearing on the audio channels.
void SettingsPopupController::SetSoundSettings() {
  const PersistentGameData& lGame = *PersistentGameData::Instance();
  ShowSwitch(*musicToggleImage, lGame.musicEnabled);
  ShowSwitch(*sfxToggleImage, lGame.sfxEnabled);
  ShowSwitch(*notificationToggleImage, lGame.readyForPushNotifications);
  ApplySoundSwitches();
}

// Builds the whole text anew from the translated label and the current id, so the same method
// serves a login and a change of language.
void SettingsPopupController::UpdatePlayerIdText() {
  playfabIDText->SetText(menuTranslator->GetAltText("PlayerId") + " " + PlayFabManager::CurrentUser().id);
}

}  // namespace zyla
