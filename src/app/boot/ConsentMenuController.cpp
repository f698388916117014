/*
 * Picks the popup's wording from the save each time it is about to open, and writes the player's
 * agreement back to the save. PrepareOpen only reads the save, while Agree changes it and then
 * hands control to the login controller, which carries on with start-up. The two links leave the
 * popup open and the consent as it was.
 */
#include "app/boot/ConsentMenuController.h"

#include "app/boot/PlayFabLoginController.h"
#include "engine/Engine.h"
#include "engine/render/Text.h"
#include "shell/localization/MenuTranslator.h"
#include "shell/settings/WebLinks.h"
#include "state/PersistentGameData.h"

namespace zyla {
namespace {

constexpr const char* UNDER_16_TRANSLATION_KEY = "under_16_consent";
constexpr const char* OVER_16_TRANSLATION_KEY = "over_16_consent";

}  // namespace

void ConsentMenuController::Describe(Type<ConsentMenuController> aType) {
  OpenCloseComponentBase::Describe(aType);
  aType.Field("controller", &ConsentMenuController::controller)
      .Field("menuTranslator", &ConsentMenuController::menuTranslator)
      .Field("consentText", &ConsentMenuController::consentText)
      .Field("newUserSubtitle", &ConsentMenuController::newUserSubtitle)
      .Field("newUserSubtitleUnder16", &ConsentMenuController::newUserSubtitleUnder16)
      .Field("returningUserSubtitle", &ConsentMenuController::returningUserSubtitle)
      .Field("returningUserSubtitleUnder16", &ConsentMenuController::returningUserSubtitleUnder16)
      .Action("Agree", &ConsentMenuController::Agree)
      .Action("OpenTermsOfUse", &ConsentMenuController::OpenTermsOfUse)
      .Action("OpenPrivacyPolicy", &ConsentMenuController::OpenPrivacyPolicy);
}

void ConsentMenuController::PrepareOpen() {
  const PersistentGameData& lGame = *PersistentGameData::Instance();
  // A fresh PlayerProfile supplies the default version, so a save that still holds that default
  // counts as one that has never agreed.
  const bool lIsNew = lGame.agreedLegalTextVersion == PlayerProfile().agreedLegalTextVersion;
  consentText->SetText(menuTranslator->GetAltText(lGame.isKid ? UNDER_16_TRANSLATION_KEY : OVER_16_TRANSLATION_KEY));
  // The four conditions exclude each other, so exactly one subtitle shows. For a returning child
  // the calls get false, false, false and true.
  newUserSubtitle->SetActive(lIsNew && !lGame.isKid);
  newUserSubtitleUnder16->SetActive(lIsNew && lGame.isKid);
  returningUserSubtitle->SetActive(!lIsNew && !lGame.isKid);
  returningUserSubtitleUnder16->SetActive(!lIsNew && lGame.isKid);
  OpenCloseComponentBase::PrepareOpen();
}

void ConsentMenuController::Agree() {
  PersistentGameData& lGame = *PersistentGameData::Instance();
  lGame.userConsented = true;
  lGame.agreedLegalTextVersion = PlayFabManager::LegalTextVersion();
  lGame.MarkDirty();
  // The consent has to be in the save first: InitializePlugins checks it and would otherwise ask
  // again. It also repeats the upgrade check, but the call that led to this popup has already
  // stored the current app version, so the new consent is kept.
  controller->InitializePlugins();
  Close();
}

void ConsentMenuController::OpenTermsOfUse() { WebLinks::Open(&WebLinks::termsOfUse); }

void ConsentMenuController::OpenPrivacyPolicy() { WebLinks::Open(&WebLinks::privacyPolicy); }

}  // namespace zyla
