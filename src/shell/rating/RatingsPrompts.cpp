/*
 * Runs the rating question and the feedback form as two panels of which at most one shows. Start
 * reads the saved answer and either destroys the object or shows the question, whose buttons lead
 * to the store page, to the form or out. Each way out goes through CloseAllPanels, which also
 * releases the back key, so whatever shows a panel afterwards must hold the key again.
 */
#include "shell/rating/RatingsPrompts.h"

#include <cctype>

#include "engine/Engine.h"
#include "engine/platform/Environment.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "shell/panels/AndroidBackButtonController.h"
#include "shell/rating/IOSReviewRequest.h"
#include "shell/settings/WebLinks.h"

namespace zyla {
namespace {

constexpr int ALREADY_RATED_VALUE = 999;
constexpr const char* HAS_RATED_PREF_NAME = "HasRated";

}  // namespace

int RatingsPrompts::HasRated = 0;

void RatingsPrompts::Describe(Type<RatingsPrompts> aType) {
  aType.Field("Prompt", &RatingsPrompts::Prompt)
      .Field("EmailForm", &RatingsPrompts::EmailForm)
      .Field("AndroidText", &RatingsPrompts::AndroidText)
      .Field("DontAsk", &RatingsPrompts::DontAsk)
      .Field("EmailBody", &RatingsPrompts::EmailBody)
      .Action("Yes_Enjoying", &RatingsPrompts::Yes_Enjoying)
      .Action("Not_Enjoying", &RatingsPrompts::Not_Enjoying)
      .Action("SendEmail", &RatingsPrompts::SendEmail)
      .Action("CloseEmailCanvas", &RatingsPrompts::CloseEmailCanvas)
      .Action("ClosePrompt", &RatingsPrompts::ClosePrompt);
}

bool RatingsPrompts::CheckHasAlreadyRated() {
  // The default of -1 differs from 999, so a player with nothing saved has not rated. This reads
  // the preference and not HasRated, and so works before a prompt has started.
  return Preferences::GetInt(HAS_RATED_PREF_NAME, -1) == ALREADY_RATED_VALUE;
}

std::string RatingsPrompts::MyEscapeURL(std::string_view aText) {
  std::string lEscaped;
  for (const char c : aText) {
    const auto lByte = static_cast<unsigned char>(c);
    // The test against 0x80 keeps a locale from passing high bytes as letters: "é" in UTF-8 is the
    // bytes C3 A9 and becomes "%C3%A9". The unsigned byte matters too, as isalnum does not accept
    // negative values.
    const bool lIsPlain = (lByte < 0x80 && std::isalnum(lByte)) || Contains("-_.", {&c, 1});
    lEscaped += lIsPlain ? std::string(1, c) : fmt::format("%{:02X}", lByte);
  }
  return lEscaped;
}

void RatingsPrompts::Start() {
  // The DontAsk switch has to start off: if it is on, this call saves 999 before the read below,
  // and the prompt goes away without asking.
  CloseAllPanels();
  HasRated = Preferences::GetInt(HAS_RATED_PREF_NAME, 0);
  if (HasRated == ALREADY_RATED_VALUE) return GetObject().Destroy();
  PromptRating();
}

void RatingsPrompts::PromptRating() {
  Prompt->SetActive(true);
  EmailForm->SetActive(false);
  if (AndroidText) AndroidText->SetActive(true);
  HoldBackKey();
}

void RatingsPrompts::HoldBackKey() {
  if (const auto lBackKey = AndroidBackButtonController::Instance())
    lBackKey->Hold(*this, {this, &RatingsPrompts::ClosePrompt});
}

void RatingsPrompts::Yes_Enjoying() {
  // Where the platform has a review sheet of its own, it is asked for first; here it declines, and the store's page
  // opens.
  IOSReviewRequest::RequestReview();
  WebLinks::Open(&WebLinks::storePage);
  Log::Info("WORKS");
  NeverAskAgain();
  CloseAllPanels();
}

void RatingsPrompts::Not_Enjoying() {
  // Closing comes first because it hides both panels and releases the back key, which is then held
  // anew for the form.
  CloseAllPanels();
  EmailForm->SetActive(true);
  HoldBackKey();
}

void RatingsPrompts::SendEmail() {
  // Without the escaping, an "&" or "#" in the player's text would cut the body short; "Hi & bye"
  // is sent as "Hi%20%26%20bye".
  Device::OpenUrl("mailto:" + WebLinks::Load()->supportMail + "?subject=" + MyEscapeURL("Zyla_Feedback") +
                  "&body=" + MyEscapeURL(EmailBody->GetText()));
  CloseAllPanels();
}

void RatingsPrompts::CloseEmailCanvas() { CloseAllPanels(); }

void RatingsPrompts::ClosePrompt() { CloseAllPanels(); }

// Each panel brings its own shade, so that hidden they leave the screen below free.
void RatingsPrompts::CloseAllPanels() {
  if (DontAsk->IsOn()) NeverAskAgain();
  Prompt->SetActive(false);
  EmailForm->SetActive(false);
  if (const auto lBackKey = AndroidBackButtonController::Instance()) lBackKey->Release(*this);
}

void RatingsPrompts::NeverAskAgain() {
  HasRated = ALREADY_RATED_VALUE;
  Preferences::SetInt(HAS_RATED_PREF_NAME, HasRated);
  Preferences::Save();
}

}  // namespace zyla
