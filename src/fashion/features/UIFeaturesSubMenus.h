// The five panels of the features menu. Each keeps its own selection, taken from the save when the panel first shows,
// and a press on the selection already chosen puts nothing on and plays nothing (the skin tone is still heard).
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "state/records/Looks.h"
#include "state/save/PlayerProfile.h"

namespace zyla {

class MannequinController;
class UIFeaturesEyeColorButton;
class UIFeaturesEyeShadowButton;
class UIFeaturesHairColorButton;
class UIFeaturesLipColorButton;
class UIFeaturesMenuController;

class UIFeaturesSubMenu : public Component {
 protected:
  UIFeaturesMenuController& Features() const;
  MannequinController& Rig() const;
  // Whether it was a new value, which is then on the rig and in the save.
  template <class Feature>
  bool Apply(Feature& aSelection, Feature aValue, Feature PlayerProfile::* aSaved,
             void (MannequinController::*aApply)(Feature)) const;
};

class UIFeaturesHairMenu : public UIFeaturesSubMenu {
 public:
  static void Describe(Type<UIFeaturesHairMenu> aType);

  void ReportHairTypePressed(HairType aHairType);
  void ReportHairColorPressed(HairColorType aColorNum);

  HairType SelectedHairType() const { return selectedHairType; }

 private:
  void Start() override;
  // A colour chosen elsewhere shows at once.
  void Update() override;
  void RefreshHairColorButtons() const;

  HairType selectedHairType{};
  HairColorType selectedHairColor{};
  std::vector<Ref<UIFeaturesHairColorButton>> hairColorButtonArray;
};

class UIFeaturesEyebrowsMenu : public UIFeaturesSubMenu {
 public:
  static void Describe(Type<UIFeaturesEyebrowsMenu> aType);

  // The eyebrow shape, under the name its buttons have always called.
  void ReportSkinButtonPressed(EyebrowsType aButtonNum);

  EyebrowsType SelectedEyebrowType() const { return selectedEyebrowType; }

 private:
  void Start() override;

  EyebrowsType selectedEyebrowType{};
};

class UIFeaturesEyesMenu : public UIFeaturesSubMenu {
 public:
  static void Describe(Type<UIFeaturesEyesMenu> aType);

  // The eye colour.
  void ReportHairColorPressed(EyeColorType aColorNum);
  void ReportEyeShadowColorPressed(EyeShadowColorType aColorNum);

  EyeShadowColorType SelectedEyeShadow() const { return selectedEyeShadow; }

 private:
  void Start() override;
  void RefreshEyeColorButtons() const;

  EyeColorType selectedEyeColor{};
  EyeShadowColorType selectedEyeShadow{};
  std::vector<Ref<UIFeaturesEyeColorButton>> eyesColorButtonArray;
  std::vector<Ref<UIFeaturesEyeShadowButton>> eyeShadowButtons;
};

class UIFeaturesLipsMenu : public UIFeaturesSubMenu {
 public:
  static void Describe(Type<UIFeaturesLipsMenu> aType);

  void ReportLipsButtonPressed(LipsColorType aButtonNum);

  LipsColorType SelectedLipsColorType() const { return selectedLipsColorType; }

 private:
  void Start() override;

  LipsColorType selectedLipsColorType{};
  std::vector<Ref<UIFeaturesLipColorButton>> lipButtons;
};

class UIFeaturesSkinMenu : public UIFeaturesSubMenu {
 public:
  static void Describe(Type<UIFeaturesSkinMenu> aType);

  void ReportSkinButtonPressed(SkinType aButtonNum);

  SkinType SelectedSkinType() const { return selectedSkinType; }

 private:
  void Start() override;

  SkinType selectedSkinType{};
};

}  // namespace zyla
