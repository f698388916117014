// The buttons of the features menu's panels. Each stands for one value of one look and hands a press to its panel's
// menu (UIFeaturesSubMenus.h), which knows what is selected.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "state/records/Looks.h"

namespace zyla {

class Drawable;
class UIFeaturesEyebrowsMenu;
class UIFeaturesEyesMenu;
class UIFeaturesHairMenu;
class UIFeaturesLipsMenu;
class UIFeaturesSkinMenu;

template <class Feature>
struct UIFeaturesMenuOf;
template <>
struct UIFeaturesMenuOf<HairType> {
  using Type = UIFeaturesHairMenu;
};
template <>
struct UIFeaturesMenuOf<EyebrowsType> {
  using Type = UIFeaturesEyebrowsMenu;
};
template <>
struct UIFeaturesMenuOf<SkinType> {
  using Type = UIFeaturesSkinMenu;
};

// A tile with a picture of the choice, shown as chosen while its menu has it selected. Feature is the hair style,
// the eyebrow shape or the skin tone.
template <class Feature>
class UIFeaturesChoiceTile : public Component {
 public:
  static void Describe(Type<UIFeaturesChoiceTile> aType);

  void ReportButtonPressed();

 private:
  using Menu = typename UIFeaturesMenuOf<Feature>::Type;

  void Start() override;
  void LateUpdate() override;
  Menu& GetMenu();

  Ref<Menu> menu;
  Feature value{};
  Ref<Object> selectionHighlight;
  std::vector<Ref<Drawable>> tinted;  // these take the value's colour, when it is one
};

class UIFeaturesHairTypeButton : public UIFeaturesChoiceTile<HairType> {};
class UIFeaturesEyebrowsButton : public UIFeaturesChoiceTile<EyebrowsType> {};
class UIFeaturesSkinButton : public UIFeaturesChoiceTile<SkinType> {};

// The hair and eye colour swatches, which their menu selects by their place in its list.
class UIFeaturesHairColorButton : public Component {
 public:
  static void Describe(Type<UIFeaturesHairColorButton> aType);

  void ReportHairColor();
  void Refresh(bool aIsSelected);

 private:
  void Start() override;
  UIFeaturesHairMenu& Menu();

  HairColorType thisHairColor{};
  Ref<Drawable> buttonImage;  // painted in the colour
  Ref<Object> selectionHighlight;
  bool isSelected = false;
  Ref<UIFeaturesHairMenu> menu;
};

class UIFeaturesEyeColorButton : public Component {
 public:
  static void Describe(Type<UIFeaturesEyeColorButton> aType);

  // The eye colour, under the name that both kinds of colour swatch share.
  void ReportHairColor();
  void Refresh(bool aIsSelected);

 private:
  void Start() override;
  UIFeaturesEyesMenu& Menu();

  EyeColorType thisEyeColor{};
  Ref<Drawable> buttonImage;
  Ref<Object> selectionHighlight;
  bool isSelected = false;
  Ref<UIFeaturesEyesMenu> menu;
};

// The eye shadow and lip swatches, which show their highlight while their colour is their menu's selection.
class UIFeaturesEyeShadowButton : public Component {
 public:
  static void Describe(Type<UIFeaturesEyeShadowButton> aType);

  void ReportButtonPressed();
  void RefreshHighlight();

 private:
  void Start() override;
  UIFeaturesEyesMenu& Menu();

  EyeShadowColorType thisShadowColor{};
  Ref<Drawable> eyeShadowImage;
  Ref<Object> selectionHighlightImage;
  Ref<UIFeaturesEyesMenu> menu;
};

class UIFeaturesLipColorButton : public Component {
 public:
  static void Describe(Type<UIFeaturesLipColorButton> aType);

  void ReportButtonPressed();
  void RefreshHighlight();

 private:
  void Start() override;
  UIFeaturesLipsMenu& Menu();

  LipsColorType thisLipColor{};
  Ref<Drawable> lipColorImage;
  Ref<Object> selectionHighlightImage;
  Ref<UIFeaturesLipsMenu> menu;
};

// Keeps the picture on a button in the player's own colours.
class UIFeaturesPreview : public Component {
 public:
  static void Describe(Type<UIFeaturesPreview> aType);

 private:
  void LateUpdate() override;

  std::vector<Ref<Drawable>> skin;
  std::vector<Ref<Drawable>> hair;
  std::vector<Ref<Drawable>> eyes;
  std::vector<Ref<Drawable>> eyeShadow;
  std::vector<Ref<Drawable>> lips;
};

}  // namespace zyla
