// The base of a scene controller that needs bundles: it gets the manager initialised, and updated if it must be, and
// then calls OnAssetBundleManagerReady.
#pragma once

#include "shell/bundles/AssetBundleManager.h"

namespace zyla {

class AssetBundleManagerInitializer : public Component {
 public:
  static void Describe(Type<AssetBundleManagerInitializer> aType);

  // False when there is no manager.
  bool InitAssetBundleManager() { return InitAssetBundleManager(assetBundleConnectionType); }
  bool InitAssetBundleManager(ConnectionType aType);

 protected:
  virtual void OnAssetBundleManagerInitialized(InitializeResults aResults);
  virtual void AssetBundleDownloadingProgress(UpdateResults aResults, const std::string& aFileName,
                                              const std::string& aMessage, float aPercentage);
  virtual void OnAssetBundleManagerReady() {}

  ConnectionType assetBundleConnectionType = ConnectionType::ProjectFolder;
};

}  // namespace zyla
