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
  // The labels that describe one copy.
  struct Summary {
    static void Describe(Type<Summary> aType);
    void Show(const SaveFile& aCopy) const;
    void ShowLevel(const SaveFile& aCopy, const std::string& aLevelPrefix) const;

    Ref<Text> playerName;
    Ref<Text> level;
    Ref<Text> followers;
    Ref<Text> bucks;
    Ref<Text> coins;
  };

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

  Summary local;
  Summary cloud;
  Ref<MenuTranslator> menuTranslator;
};

}  // namespace zyla
