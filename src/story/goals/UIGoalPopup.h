// The goals tab of the goals popup: a card for each goal that the player can see.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"

namespace zyla {

class BoolValueSO;
class Button;
class GoalDataSO;
class IStoryModuleHandler;
class Image;
class Sprite;
class Template;
class Text;
enum class GoalType;

// Starts its goal if the player can pay for it, and otherwise sends them to a level to earn the coins. The story takes
// the coins.
class UIGoal : public Component {
 public:
  static void Describe(Type<UIGoal> aType);
  static Ref<UIGoal> Create(const Ref<IStoryModuleHandler>& aController, Asset<GoalDataSO> aGoalAsset,
                            const Template& aTemplate, const Ref<Object>& aParent, const Asset<Sprite>& aIcon);

 private:
  void OnCreate() override;
  void UpdateTexts() const;
  void HandleButtonClicked();
  bool FlyCoins(int aCoins);

  Asset<BoolValueSO> match3PopupOpenTrigger;
  Asset<BoolValueSO> idleStateRequest;
  Ref<Button> button;
  Ref<Text> nameLabel;
  Ref<Image> iconImage;
  Ref<Text> costLabel;
  Ref<IStoryModuleHandler> controller;
  Asset<GoalDataSO> dataAsset;
  bool isPaying = false;
};

class UIGoalPopup {
 public:
  struct GoalIconDisplay {
    static void Describe(Type<GoalIconDisplay> aType);

    GoalType type{};
    Asset<Sprite> sprite;
  };

  static void Describe(Type<UIGoalPopup> aType);

  void UpdateDisplay(const std::vector<Asset<GoalDataSO>>& aGoalAssets);

  Ref<IStoryModuleHandler> controller;

 private:
  void AddGoal(const Asset<GoalDataSO>& aGoal);
  Asset<Sprite> IconFor(GoalType aType) const;

  Asset<Template> goalTemplate;
  std::vector<GoalIconDisplay> goalIcons;
  Ref<Object> goalsContentContainer;
  Ref<Object> emptyNotice;
  OrderedMap<std::string, Ref<UIGoal>> goalComponentLookup;
};

}  // namespace zyla
