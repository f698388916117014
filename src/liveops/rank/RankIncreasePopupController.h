// Announces the social rank that the player has just reached, in the words of its translation file.
#pragma once

#include "shell/panels/PopupMenuController.h"

namespace zyla {

class MenuTranslator;
class Text;

class RankIncreasePopupController : public PopupMenuController {
 public:
  static void Describe(Type<RankIncreasePopupController> aType);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void PrepareOpen() override;
  void UpdateRankText();
  // Logs aMissingLine and the index when the list has no entry for the player's rank.
  void ShowEntry(Text& aLabel, const std::string& aListKey, std::string_view aMissingLine) const;

  Ref<Text> letterRankText;
  Ref<Text> titleRankText;
  Ref<MenuTranslator> menuTranslator;
};

}  // namespace zyla
