/*
 * Carries out the start-up steps on shared singletons, keeping just one flag of its own for the
 * current run. The boot scene calls them in order, and each relies on the one before: the save
 * must be loaded before the consent in it can be reset, and the consent settled before the
 * services start. The last app version is kept in the preferences, apart from the save.
 */
#include "app/boot/StartUp.h"

#include "engine/Engine.h"
#include "engine/platform/Culture.h"
#include "engine/platform/Environment.h"
#include "engine/platform/Preferences.h"
#include "liveops/notifications/NotificationController.h"
#include "shell/ads/AdManager.h"
#include "shell/settings/SettingsPopupController.h"
#include "state/PersistentGameData.h"
#include "state/analytics/AnalyticsController.h"
#include "state/analytics/AnalyticsManager.h"
#include "state/backend/PlayFabManager.h"
#include "state/tuning/ABTestContoller.h"
#include "state/tuning/FirebaseController.h"
#include "store/purchasing/IAPManager.h"

namespace zyla::StartUp {
namespace {

constexpr const char* kVersionKey = "lastAppVersion";

// Belongs to the run and not to the save, so the services start anew each time the game does.
struct Progress {
  bool servicesStarted = false;
};

// These compare as versions do: "1.2" is below "1.2.0", and text that is no version is below all.
std::vector<int> VersionNumbers(const std::string& aVersion) {
  // Vectors compare number by number, so "1.10" ranks above "1.9", which a comparison of the texts
  // would get wrong. A part that is no number counts as -1, below any real one.
  std::vector<int> lNumbers;
  for (const std::string& lPart : Split(aVersion, '.')) lNumbers.push_back(ParseInt(lPart).value_or(-1));
  return lNumbers;
}

// Passed to the A/B tests as their callback, because the piggy bank's limit comes from their data.
// The bank keeps its own limit if the test does not use it.
void StartTunedServices() {
  IAPManager::Instance()->Initialize();
  const ABTestContoller& lTuning = *ABTestContoller::Instance();
  if (lTuning.UsePiggyBank()) PersistentGameData::Instance()->Bank().SetMax(lTuning.ABPiggyBankData().maxValue);
  NotificationController::Instance()->Initialize();
}

void ReportOnce(bool& aReported, std::string aEvent, AnalyticsParameter aParameter) {
  // Sets the flag in the save and tests its old value in one step. Saving at once after the event
  // keeps a restart from logging it again.
  if (std::exchange(aReported, true)) return;
  AnalyticsManager::LogEvent(std::move(aEvent), std::move(aParameter));
  PersistentGameData::Instance()->SaveImmediate();
}

}  // namespace

void ReadSave() {
  PersistentGameData& lGame = *PersistentGameData::Instance();
  lGame.SetLocalSave();
  lGame.LoadLocalSave();
  lGame.SetCloudSave();
  // Comes last, so that the switches can follow the settings just loaded.
  ApplySoundSwitches();
}

void ResetConsentAfterUpgrade() {
  const std::string lLast = Preferences::GetString(kVersionKey, "0.0");
  const std::string& lCurrent = Environment::Current().appVersion;
  Log::Info("PlayfabLogin - Last app version: {}", lLast);
  // From "1.4.2" to "1.5.0" the consent is reset. With no stored version "0.0" stands in, so a
  // first start normally passes through here too. An equal or older app returns, and the higher
  // stored version stays.
  if (VersionNumbers(lLast) >= VersionNumbers(lCurrent)) return;
  Log::Info("PlayfabLogin - Outdated app version: {}, updating to {} and consent reset", lLast, lCurrent);
  PersistentGameData::Instance()->userConsented = false;
  PersistentGameData::Instance()->MarkDirty();
  // Stored along with the reset, so that a second check in the same boot finds equal versions and
  // leaves a new consent alone.
  Preferences::SetString(kVersionKey, lCurrent);
  Preferences::Save();
}

void StartServices() {
  if (std::exchange(RunState<Progress>().servicesStarted, true)) return;
  // The child flag is read at this moment, so the age has to be recorded before the services
  // start.
  SingularSDKInitializer::Instance()->Initialize(PersistentGameData::Instance()->isKid,
                                                 PlayFabManager::CurrentUser().id);
  AnalyticsController::Instance()->Initialize();
  FirebaseController::Instance()->Initialize();
  AdManager::Instance()->Initialize();
  ABTestContoller::Instance()->Initialize({Owner::Run(), StartTunedServices});
}

bool HaveServicesStarted() { return RunState<Progress>().servicesStarted; }

void ReportOneTimeEvents() {
  PersistentGameData& lGame = *PersistentGameData::Instance();
  // Each event has its own flag, so one that is already reported does not hold back the other.
  ReportOnce(lGame.reportedAccountCreation, "account_created",
             {"date", Culture::FormatDate(PlayFabManager::CurrentUser().accountCreationDate, "MM/dd/yyyy h:mm:ss tt")});
  ReportOnce(lGame.isKidStatusReported, "is_kid", {"under_16", lGame.isKid});
}

}  // namespace zyla::StartUp
