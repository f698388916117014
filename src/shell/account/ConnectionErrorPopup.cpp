/*
 * Turns the backend's connection errors into one popup and runs the check behind its button.
 * ConnectionErrorMonitor calls Initialize, which subscribes to the errors, and the handler logs an
 * error and opens the popup. The button either leaves for the boot scene or starts
 * CheckConnection, which asks for the server's time and waits in ShowDotsUntilAnswered. The
 * request's callbacks and both routines meet in checkSucceeded, which is empty until the answer is
 * there.
 */
#include "shell/account/ConnectionErrorPopup.h"

#include "engine/Engine.h"
#include "engine/render/Text.h"
#include "shell/audio/PlaySound.h"
#include "shell/loading/LoadingController.h"
#include "shell/localization/MenuTranslator.h"
#include "state/PersistentGameData.h"
#include "state/analytics/AnalyticsManager.h"
#include "state/backend/PlayFabManager.h"

namespace zyla {
namespace {

// Empty for a room that has no name, which a damaged or newer save may hold.
std::string CurrentRoomName(PersistentGameData& aGame) {
  const RoomID lRoom = aGame.StoryData().CurrentRoomId();
  if (IsDefined(lRoom)) return EnumName(lRoom);
  Log::Error("Error parsing current room ID for analytics: {} is not a room", static_cast<int>(lRoom));
  return "";
}

// An error may come before there is a game or a loading controller. The event then still goes out
// with the same keys, holding false, an empty text or -1 for what can't be known.
void LogConnectionError() {
  const Ref<PersistentGameData> lGame = PersistentGameData::Instance();
  const Ref<LoadingController> lLoading = LoadingController::Instance();
  AnalyticsManager::LogEvent("connection_error",
                             {{"scene_name", Scenes::ActiveName()},
                              {"loading_screen_active", lLoading && lLoading->IsLoading()},
                              {"current_chapter_id", lGame ? lGame->StoryData().CurrentChapterId() : ""},
                              {"current_room_id", lGame ? CurrentRoomName(*lGame) : ""},
                              {"match_3_level", lGame ? lGame->Match3LevelProgress() : -1},
                              {"street_goal_in_progress", lGame && lGame->StreetGoalInProgress()}});
}

}  // namespace

void UIConnectionErrorPopup::Describe(Type<UIConnectionErrorPopup> aType) {
  using Self = UIConnectionErrorPopup;
  OpenCloseComponentBase::Describe(aType);
  aType.Field("buttonText", &Self::buttonText)
      .Field("offlineButton", &Self::offlineButton)
      .Field("menuTranslator", &Self::menuTranslator)
      .Field("minConnectionCheckTime", &Self::minConnectionCheckTime)
      .Field("minProgressDisplayDots", &Self::minProgressDisplayDots)
      .Field("maxProgressDisplayDots", &Self::maxProgressDisplayDots)
      .Field("timeBetweenProgressDots", &Self::timeBetweenProgressDots)
      .Field("closeDelayOnSuccess", &Self::closeDelayOnSuccess)
      .Field("retryDelayOnFailed", &Self::retryDelayOnFailed)
      .Action("HandleButtonClicked", &Self::HandleButtonClicked)
      .Action("PlayOffline", &Self::PlayOffline);
}

// Called from outside, so that listening does not wait for the popup's first opening.
void UIConnectionErrorPopup::Initialize() {
  PlayFabManager::OnConnectionError().Add(this, &UIConnectionErrorPopup::ConnectionErrorPopup_HandleConnectionError);
}

void UIConnectionErrorPopup::PrepareOpen() {
  OpenCloseComponentBase::PrepareOpen();
  retryButtonString = menuTranslator->GetAltText("Retry");
  successButtonString = menuTranslator->GetAltText("Success");
  failedButtonString = menuTranslator->GetAltText("Failed");
  buttonText->SetText(retryButtonString);
  // The same test decides in PlayOffline whether the popup may close, so the button shows just
  // when it would work.
  offlineButton->SetActive(!PlayFabManager::IsLoggedIn());
  // Also when it can't be closed, so that the key does not reach the menus beneath.
  HoldBackAction({this, &UIConnectionErrorPopup::PlayOffline});
  PlayUiSound("Error");
}

void UIConnectionErrorPopup::FinalizeClose() {
  OpenCloseComponentBase::FinalizeClose();
  animator->SetActive(false);
}

void UIConnectionErrorPopup::ConnectionErrorPopup_HandleConnectionError() {
  // Errors that come while the popup is up are neither logged nor shown a second time.
  if (IsOpen() || IsOpening()) return;
  LogConnectionError();
  Open();
}

// Without a sign-in there is no session to check: the boot scene signs in again.
void UIConnectionErrorPopup::HandleButtonClicked() {
  if (!PlayFabManager::IsLoggedIn()) {
    Close();
    LoadingController::Instance()->StartLoadToScene("AssetBundleDownloader");
  } else if (!IsConnectionCheckInProgress()) {
    // The routine also covers the result text and its delay, so a press while "Failed" shows does
    // nothing until the retry text is back.
    connectionCheckRoutine = StartRoutine(CheckConnection());
  }
}

void UIConnectionErrorPopup::PlayOffline() {
  if (!PlayFabManager::IsLoggedIn()) Close();
}

Routine UIConnectionErrorPopup::CheckConnection() {
  // The last answer has to go before the new request. A leftover one would end the wait after the
  // minimum time and pass for the result of this check.
  checkSucceeded.reset();
  PlayFabManager::GetServerTime({this, [this] { checkSucceeded = true; }}, {this, [this] { checkSucceeded = false; }});
  co_await ShowDotsUntilAnswered();
  if (checkSucceeded == false) {
    buttonText->SetText(failedButtonString);
    co_await Seconds(retryDelayOnFailed);
    buttonText->SetText(retryButtonString);
    co_return;
  }
  buttonText->SetText(successButtonString);
  co_await Seconds(closeDelayOnSuccess);
  Close();
  // A match-3 level stays loaded, so the player goes on with it instead of starting over.
  if (Scenes::ActiveName() != "Match3") LoadingController::Instance()->StartLoadToScene(Scenes::ActiveName());
}

Routine UIConnectionErrorPopup::ShowDotsUntilAnswered() {
  const double lEarliestEnd = Time::Now() + minConnectionCheckTime;
  // Goes on until there is an answer and the minimum time has passed. With the default values the
  // dots run 3, 4, 5, 6 and then 3 again, a step each 0.25 seconds, so an answer after 0.1 seconds
  // still shows about one second of dots. A late answer is noticed at the next step.
  for (int lDots = minProgressDisplayDots; !checkSucceeded || Time::Now() < lEarliestEnd;) {
    buttonText->SetText(std::string(static_cast<size_t>(lDots), '.'));
    lDots = lDots < maxProgressDisplayDots ? lDots + 1 : minProgressDisplayDots;
    co_await Seconds(timeBetweenProgressDots);
  }
}

void ConnectionErrorMonitor::Describe(Type<ConnectionErrorMonitor> aType) {
  aType.Field("errorPopup", &ConnectionErrorMonitor::errorPopup);
}

void ConnectionErrorMonitor::OnCreate() {
  Singleton::OnCreate();
  // Only the singleton's instance connects its popup. If a duplicate did so too, one error would
  // open two popups.
  if (IsInstance()) errorPopup->Initialize();
}

}  // namespace zyla
