// What the home screen shows before a level: its number, its objectives, the boosters that can be brought in and, in
// the win-streak version, the steps of the streak. The templates are "level/StartPopup" and "level/StreakStartPopup".
#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/base/Math.h"
#include "shell/panels/PopupMenuController.h"

namespace zyla {

class BoosterCostSO;
class BoosterSlotUI;
class ICollectiblePreview;
class Image;
class Match3EntityDataList;
class Match3LevelData;
class MenuTranslator;
class Sprite;
class SpriteLookupSO;
class Text;
class UIBoosterUpsell;

class UIStartMatch3Popup : public PopupMenuController {
 public:
  static void Describe(Type<UIStartMatch3Popup> aType);

  // Raised just before the home screen is asked to start the level.
  static Event<>& OnPlayButtonClicked();

  void InitializeUI(const Match3LevelData& aLevelData);
  // Ignored until it has been given a level.
  void Open(Callback<> aStartAction = {}, Callback<> aCompleteAction = {}) override;

 private:
  struct WinStreakSpritePair {
    static void Describe(Type<WinStreakSpritePair> aType);

    Asset<Sprite> active;
    Asset<Sprite> inactive;
  };

  void OnCreate() override;
  void PrepareOpen() override;
  void FinalizeClose() override;

  void UpdateHeaderText();
  void SetBonusBoosterCount();
  void ShowWinStreak();
  void ToggleBooster(int aSlot);
  void HandlePlayButtonClicked();
  void Button_WinStreakHelpClicked() { ShowHelp(true); }
  void Button_WinStreakBackClicked() { ShowHelp(false); }
  void ShowHelp(bool aShown);

  Asset<Match3EntityDataList> match3EntityDataList;
  Ref<Text> levelText;
  std::vector<Ref<Image>> objectiveIcons;
  std::vector<Ref<BoosterSlotUI>> boosterSlots;
  Asset<BoosterCostSO> boosterCost;
  Ref<UIBoosterUpsell> boosterUpsell;
  Ref<MenuTranslator> menuTranslator;
  Ref<Object> boostersContainer;
  Ref<Object> noBoostersNote;
  Ref<ICollectiblePreview> zidovevuvidPreview;
  Asset<SpriteLookupSO> zidovevuvidIconSpriteLookup;

  bool isWinStreakVersion = false;
  std::vector<Ref<Image>> winStreakBonusImages;
  std::vector<WinStreakSpritePair> winStreakBonusSpritePairs;
  Ref<Object> winStreakHelpContainer;
  Ref<Object> winStreakMainContainer;
  Color silhouetteColorTint;
  float streakBonusVerticalPos_Boosters = 0;
  float streakBonusVerticalPos_NoBoosters = 0;
  Ref<Object> streakBonusContainerTransform;

  bool canOpen = false;
};

}  // namespace zyla
