#include "shell/ShellTypes.h"

#include "engine/data/Type.h"
#include "shell/ads/AdManager.h"
#include "shell/ads/AdMarkers.h"
#include "shell/ads/SandboxAdSheet.h"
#include "shell/audio/AudioManager.h"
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
#include "shell/rewards/RewardSpriteLocator.h"
#include "shell/rewards/RewardUI.h"

namespace zyla {

void RegisterShellTypes() {
  Types::Register<OpeningStateBehaviour, ClosingStateBehaviour, OpenCloseComponentBase, PopupMenuController,
                  AndroidBackButtonController, ExitMenuController, ExampleOpenCloseComponent,
                  ExampleOpenCloseSceneController>();
  Types::Register<LoadingController, LoadingScreenCoverState, UIButtonSceneBack>();
  Types::Register<AudioDatabase, AudioManager, AudioManagerUI, AudioManagerAnimationEvent, BackgroundMusic>();
  Types::Register<LocalizationConfig, LocalizationManager, InventoryLocalizationManager, MenuTranslator, TranslatableText,
                  TranslatableRichText, TranslatableImage, OneOffTranslatableText, OneOffTranslatableImage,
                  PlatformText>();
  Types::Register<AssetBundleManager, AssetBundleManagerInitializer>();
  Types::Register<AdManager, AdAvailable, UIAdDisclaimer, SandboxAdSheet>();
  Types::Register<RewardSpriteLocator, RewardUI>();
}

}  // namespace zyla
