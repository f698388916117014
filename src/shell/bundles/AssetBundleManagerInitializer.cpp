/*
 * Takes the manager from its first check to a finished update, each step started from the callback
 * of the one before. Both a good start and a completed update end in the ready hook, which runs at
 * once if the manager is initialised already. Other failures are only logged.
 */
#include "shell/bundles/AssetBundleManagerInitializer.h"

#include "engine/Engine.h"

namespace zyla {

void AssetBundleManagerInitializer::Describe(Type<AssetBundleManagerInitializer> aType) {
  aType.Field("assetBundleConnectionType", &AssetBundleManagerInitializer::assetBundleConnectionType);
}

bool AssetBundleManagerInitializer::InitAssetBundleManager(ConnectionType aType) {
  const auto lManager = AssetBundleManager::Instance();
  if (!lManager) return false;
  if (lManager->IsInitialized()) {
    OnAssetBundleManagerReady();
  } else {
    StartRoutine(lManager->Initialize({this, &AssetBundleManagerInitializer::OnAssetBundleManagerInitialized}, aType));
  }
  return true;
}

// May run more than once for one start, since Finishing is reported before the final state. Only
// Success and FailedUpdateRequired lead on.
void AssetBundleManagerInitializer::OnAssetBundleManagerInitialized(InitializeResults aResults) {
  Log::Info("AssetBundleManager Initialized: {}", aResults);
  if (aResults == InitializeResults::Success) OnAssetBundleManagerReady();
  if (aResults != InitializeResults::FailedUpdateRequired) return;
  StartRoutine(AssetBundleManager::Instance()->UpdateAssetBundles(
      {this, &AssetBundleManagerInitializer::AssetBundleDownloadingProgress}));
}

void AssetBundleManagerInitializer::AssetBundleDownloadingProgress(UpdateResults aResults,
                                                                   const std::string& /*aFileName*/,
                                                                   const std::string& /*aMessage*/,
                                                                   float /*aPercentage*/) {
  Log::Info("AssetBundleManager Downloading: {}", aResults);
  if (aResults == UpdateResults::Success) OnAssetBundleManagerReady();
}

}  // namespace zyla
