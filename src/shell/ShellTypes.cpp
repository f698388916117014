/*
 * Enters the shell's types in the engine's type registry, with roughly one call for each feature
 * folder. The calls share nothing but that registry. A new shell type joins it through an include
 * above and a place in one of the lists.
 */
#include "shell/ShellTypes.h"

#include "engine/data/Type.h"
#include "shell/account/ConnectionErrorPopup.h"
#include "shell/account/PlayFabGoogleController.h"
#include "shell/account/SaveSyncController.h"
#include "shell/account/SaveTroubleNotice.h"
#include "shell/account/SignInSheet.h"
#include "shell/ads/AdManager.h"
#include "shell/ads/AdMarkers.h"
#include "shell/ads/SandboxAdSheet.h"
#include "shell/agegate/AgeGateMenuController.h"
#include "shell/audio/AudioManager.h"
#include "shell/audio/SimpleMusicStarter.h"
#include "shell/audio/SoundPlayers.h"
#include "shell/bundles/AssetBundleManagerInitializer.h"
#include "shell/loading/LoadingController.h"
#include "shell/loading/UIButtonSceneBack.h"
#include "shell/localization/InventoryLocalizationManager.h"
#include "shell/localization/LocalizationManager.h"
#include "shell/localization/MenuTranslator.h"
#include "shell/localization/TranslatedWidgets.h"
#include "shell/panels/AndroidBackButtonController.h"
#include "shell/panels/ExitMenuController.h"
#include "shell/panels/OpenCloseExample.h"
#include "shell/panels/PopupMenuController.h"
#include "shell/rating/RatingsPrompts.h"
#include "shell/rewards/RewardSpriteLocator.h"
#include "shell/rewards/RewardUI.h"
#include "shell/settings/SettingsPopupController.h"

namespace zyla {

void RegisterShellTypes() {
  // OpenCloseComponentBase is the base of types in the later calls too: UIConnectionErrorPopup,
  // SaveSyncController and SaveTroubleNotice extend it directly, and SignInSheet extends
  // PopupMenuController. Each of their Describe functions calls that of its base first, so a field
  // or action that the base describes belongs to them as well.
  Types::Register<OpeningStateBehaviour, ClosingStateBehaviour, OpenCloseComponentBase, PopupMenuController,
                  AndroidBackButtonController, ExitMenuController, ExampleOpenCloseComponent,
                  ExampleOpenCloseSceneController>();
  Types::Register<LoadingController, LoadingScreenCoverState, UIButtonSceneBack>();
  Types::Register<AudioDatabase, AudioManager, AudioManagerUI, AudioManagerAnimationEvent, BackgroundMusic,
                  SimpleMusicStarter>();
  Types::Register<LocalizationConfig, LocalizationManager, InventoryLocalizationManager, MenuTranslator,
                  TranslatableImage, OneOffTranslatableText, OneOffTranslatableImage, PlatformText>();
  Types::Register<AssetBundleManager, AssetBundleManagerInitializer>();
  Types::Register<AdManager, AdAvailable, UIAdDisclaimer, SandboxAdSheet>();
  Types::Register<RewardSpriteLocator, RewardUI>();
  // Three folders share this call: agegate, settings and rating.
  Types::Register<AgeGateMenuController, MasterAgeGateMenuController, SettingsPopupController, SettingsTabUI, WebLinks,
                  RatingsPrompts>();
  // ConnectionErrorMonitor comes with the popup's header. It holds the popup and sets it
  // listening, so the two belong together.
  Types::Register<PlayFabGoogleController, SignInSheet, SaveSyncController, UIConnectionErrorPopup,
                  ConnectionErrorMonitor, SaveTroubleNotice>();
}

}  // namespace zyla
