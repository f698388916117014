// Shows the local and the cloud copy of the save side by side when they conflict, and applies the one that the player
// picks. It is the only way out of the conflict, so it can't be dismissed.
#pragma once

#include "shell/panels/OpenCloseComponentBase.h"

namespace zyla {

class MenuTranslator;
class SaveFile;
class Text;

class SaveSyncController : public OpenCloseComponentBase {
 public:
  static void Describe(Type<SaveSyncController> aType);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void PrepareOpen() override;
  // The level lines, in the language in force.
  void RefreshLocalizedText();

  void LoadLocalSave();
  void LoadCloudSave();
  void Reload();

  Ref<Text> localName;
  Ref<Text> localLevel;
  Ref<Text> localFollowers;
  Ref<Text> localBucks;
  Ref<Text> localCoins;
  Ref<Text> cloudName;
  Ref<Text> cloudLevel;
  Ref<Text> cloudFollowers;
  Ref<Text> cloudBucks;
  Ref<Text> cloudCoins;
  Ref<MenuTranslator> menuTranslator;
};

}  // namespace zyla
