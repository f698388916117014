/*
 * Runs the testers' overlay: a spawner creates it once, and the controller then fills a header and
 * switches panels on and off. The header takes the account from the login event, the lock
 * indicator from the save data, and the server time from each Update. Most switches are the same
 * toggle, made from one template for each panel field. The main menu differs, as opening it also
 * hides a fixed list of other panels.
 */
#include "devtools/overlay/DebugMenuController.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Graphic.h"
#include "engine/render/Text.h"
#include "engine/ui/Interface.h"
#include "services/ServiceOptions.h"
#include "services/analytics/Installation.h"
#include "state/PersistentGameData.h"
#include "state/backend/PlayFabManager.h"

namespace zyla {

namespace {

void LogPointerTarget() {
  const Ref<Object> lHit = Interface::ObjectAt(Input::PointerPosition());
  // With nothing under the pointer no line is written. Otherwise there is one for each frame,
  // since Update calls this while logPointerRaycast is set.
  if (lHit) Log::Info("First Raycast Target: {}", lHit->Path());
}

}  // namespace

void DebugOverlaySpawner::Describe(Type<DebugOverlaySpawner> aType) {
  aType.Field("overlay", &DebugOverlaySpawner::overlay);
}

void DebugOverlaySpawner::Start() {
  // The overlay outlives scene changes, so a return to the spawner's scene would add a second one
  // without the instance check.
  if (PlayFabManager::IsDevEnvironment() && !DebugMenuController::Instance()) overlay->Instantiate();
}

// The panel is a template argument, not a parameter, so that each panel gets its own TogglePanel
// without arguments, which can be registered as an action. One call thus binds both the field and
// its switch.
template <DebugMenuController::Panel kPanel>
void DebugMenuController::DescribePanel(Type<DebugMenuController>& aType, const char* aField, const char* aToggle) {
  aType.Field(aField, kPanel).Action(aToggle, &DebugMenuController::TogglePanel<kPanel>);
}

template <DebugMenuController::Panel kPanel>
void DebugMenuController::TogglePanel() {
  (this->*kPanel)->SetActive(!(this->*kPanel)->IsActive());
}

void DebugMenuController::Describe(Type<DebugMenuController> aType) {
  using Self = DebugMenuController;
  aType.Field("logPointerRaycast", &Self::logPointerRaycast)
      .Field("devTitleId", &Self::devTitleId)
      .Field("liveTitleId", &Self::liveTitleId)
      .Field("serverTimeText", &Self::serverTimeText)
      .Field("playFabIdText", &Self::playFabIdText)
      .Field("playFabEnvText", &Self::playFabEnvText)
      .Field("installTokenText", &Self::installTokenText)
      .Field("saveWriteLockIndicator", &Self::saveWriteLockIndicator)
      .Field("debugMenuPanel", &Self::debugMenuPanel)
      .Action("ToggleDebugMenu", &Self::ToggleDebugMenu)
      .Action("ToggleDebugLogRaycast", &Self::ToggleDebugLogRaycast)
      .Action("DisableDebugUI", &Self::DisableDebugUI)
      .Action("ClearIAPData", &Self::ClearIAPData)
      .Action("GetFirebaseInstallToken", &Self::GetFirebaseInstallToken);
  DescribePanel<&Self::loggerPanel>(aType, "loggerPanel", "ToggleDebugLog");
  DescribePanel<&Self::currencyMenuPanel>(aType, "currencyMenuPanel", "ToggleCurrencyMenu");
  DescribePanel<&Self::modifyCurrencyPanel>(aType, "modifyCurrencyPanel", "ToggleModifyCurrencyMenu");
  DescribePanel<&Self::currencyUI>(aType, "currencyUI", "ToggleCurrencyUI");
  DescribePanel<&Self::livesUI>(aType, "livesUI", "ToggleLivesUI");
  DescribePanel<&Self::inAppPurchasePanel>(aType, "inAppPurchasePanel", "ToggleIAPPanel");
  DescribePanel<&Self::itemInventoryPanel>(aType, "itemInventoryPanel", "ToggleItemInventoryPanel");
  DescribePanel<&Self::adsMenuPanel>(aType, "adsMenuPanel", "ToggleAdsMenu");
  DescribePanel<&Self::scenePanel>(aType, "scenePanel", "ToggleScenesMenu");
  DescribePanel<&Self::match3Panel>(aType, "match3Panel", "ToggleMatch3Menu");
  DescribePanel<&Self::match3StatsUI>(aType, "match3StatsUI", "ToggleMatch3StatsUI");
  DescribePanel<&Self::saveFilePanel>(aType, "saveFilePanel", "ToggleSaveFileMenu");
  DescribePanel<&Self::socialLoginsPanel>(aType, "socialLoginsPanel", "ToggleSocialLoginsMenu");
  DescribePanel<&Self::inboxMessageCreationPanel>(aType, "inboxMessageCreationPanel",
                                                  "ToggleInboxMessageCreationPanel");
  DescribePanel<&Self::storyPanel>(aType, "storyPanel", "ToggleStoryCompletionMenu");
  DescribePanel<&Self::streetPanel>(aType, "streetPanel", "ToggleStreetGoalsMenu");
  DescribePanel<&Self::specialOfferPanel>(aType, "specialOfferPanel", "ToggleSpecialOffersMenu");
  DescribePanel<&Self::memoryProfilingPanel>(aType, "memoryProfilingPanel", "ToggleMemoryProfilingMenu");
  DescribePanel<&Self::notificationPanel>(aType, "notificationPanel", "ToggleNotificationMenu");
  DescribePanel<&Self::calendarRewardsPanel>(aType, "calendarRewardsPanel", "ToggleCalendarRewardsManeu");
}

void DebugMenuController::OnCreate() {
  Singleton::OnCreate();
  // Subscribes first and then checks for a login that has already happened, since that event may
  // have passed before the overlay existed. Without the check the header would stay unfilled until
  // the next login.
  PlayFabManager::OnPlayFabLogin().Add(this, [this](const LoginResult&) { ShowAccount(); });
  if (PlayFabManager::IsLoggedIn()) ShowAccount();
  PersistentGameData::WhenReady(this, [this] {
    // The event reports changes only, so the current state is passed in by hand once to set the
    // indicator at the start.
    PersistentGameData::Instance()->OnWriteLockChanged.Add(this, &DebugMenuController::HandleSaveFileLockChanged);
    HandleSaveFileLockChanged(PersistentGameData::Instance()->IsFileWriteLocked());
  });
}

void DebugMenuController::Update() {
  serverTimeText->SetText(PlayFabManager::ServerTime().ToString());
  if (logPointerRaycast) LogPointerTarget();
}

void DebugMenuController::ShowAccount() {
  const PlayFabUser& lUser = PlayFabManager::CurrentUser();
  playFabIdText->SetText(fmt::format("{}({})", lUser.username, lUser.id));
  const std::string lTitleId = ServiceOptions::Current().TitleId();
  const bool lIsDev = PlayFabManager::IsDevEnvironment();
  // The environment and the title must agree. In the development environment with devTitleId
  // "dev", a title of "dev" shows DEV(dev), while a title equal to liveTitleId falls through to
  // the text for an unknown environment.
  if (lTitleId == (lIsDev ? devTitleId : liveTitleId)) {
    playFabEnvText->SetText(fmt::format("{}({})", lIsDev ? "DEV" : "LIVE", lTitleId));
  } else {
    playFabEnvText->SetText("UNKOWN ENV!");
  }
}

void DebugMenuController::HandleSaveFileLockChanged(bool aLocked) { saveWriteLockIndicator->SetActive(aLocked); }

void DebugMenuController::ToggleDebugMenu() {
  // Closing hides the menu alone, so a panel opened from it stays on screen.
  if (debugMenuPanel->IsActive()) return debugMenuPanel->SetActive(false);
  // A new panel that should give way to the main menu has to be added to this list; DescribePanel
  // does not do that.
  for (const Ref<Object>& lPanel :
       {currencyMenuPanel, modifyCurrencyPanel, inAppPurchasePanel, itemInventoryPanel, adsMenuPanel, scenePanel,
        saveFilePanel, socialLoginsPanel, inboxMessageCreationPanel, storyPanel, streetPanel, specialOfferPanel,
        memoryProfilingPanel}) {
    lPanel->SetActive(false);
  }
  debugMenuPanel->SetActive(true);
}

void DebugMenuController::ToggleDebugLogRaycast() {
  // Searches inactive children too, so the switch also works while the logger is hidden. It
  // changes whether the logger catches input and leaves logPointerRaycast alone.
  Group& lGroup = *loggerPanel->GetInChildren<Group>(Search::IncludeInactive);
  lGroup.blocksInput = !lGroup.blocksInput;
}

// Clears the purchase records held in the save data; the rest of the save is not touched by this
// call.
void DebugMenuController::ClearIAPData() { PersistentGameData::Instance()->IAPs().ClearAllData(); }

// The token is a secret, and the log gets copied around.
void DebugMenuController::GetFirebaseInstallToken() {
  // The two callbacks go to different places: a token is put on screen, while a failure writes its
  // reason to the log. Keep aToken out of log calls when changing this.
  Installation::RefreshToken(
      {this, [this](const std::string& aToken) { installTokenText->SetText(aToken); }},
      {this, [](const std::string& aWhy) { Log::Error("[Debug Menu] - No installation token: {}", aWhy); }});
}

}  // namespace zyla
