// The closet's menu of looks: five tabs, each with a panel of the buttons in UIFeaturesButtons.h.
#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/Enum.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"

namespace zyla {

class Image;
class MannequinController;
class Sprite;

class UIFeaturesMenuController : public Component {
 public:
  NESTED_ENUM(FeaturesMenuMode, NONE, HAIR, EYEBROWS, EYESHADOW_AND_COLOR, LIPS, SKIN);

  static void Describe(Type<UIFeaturesMenuController> aType);

  // Opens on the hair the first time; after that the menu keeps the tab last chosen.
  void AttemptInitMenu();
  void ReportMenuModeButtonPressed(FeaturesMenuMode aMode);

  MannequinController& Mannequin() const { return *playerMannequinControl; }

  Event<> onLookChanged;

 private:
  void ShowMode(FeaturesMenuMode aMode);

  Ref<MannequinController> playerMannequinControl;
  OrderedMap<FeaturesMenuMode, Ref<Image>> modeButtons;
  OrderedMap<FeaturesMenuMode, Ref<Object>> menuAnchors;
  Asset<Sprite> spriteButtonSelected;
  Asset<Sprite> spriteButtonUnselected;
  FeaturesMenuMode currentMenuMode = FeaturesMenuMode::NONE;
};

}  // namespace zyla
