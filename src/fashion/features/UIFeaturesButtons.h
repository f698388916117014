// The buttons of the features menu. Each stands for one value of one look, and a press puts that on the rig and in the
// save at once. The save is the only record of what is selected, so a change made elsewhere shows too.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "state/records/Looks.h"

namespace zyla {

class Drawable;

// Feature is one of the enumerations of Looks.h.
template <class Feature>
class UIFeaturesButton : public Component {
 public:
  static void Describe(Type<UIFeaturesButton> aType);

  void ReportButtonPressed();

 private:
  void Start() override;
  void LateUpdate() override;
  void Choose(Feature aValue) const;

  Feature value{};
  Ref<Object> selectionHighlight;
  std::vector<Ref<Drawable>> tinted;  // these take the value's colour, when it is one
};

class UIFeaturesHairTypeButton : public UIFeaturesButton<HairType> {};
class UIFeaturesHairColorButton : public UIFeaturesButton<HairColorType> {};
class UIFeaturesEyebrowsButton : public UIFeaturesButton<EyebrowsType> {};
class UIFeaturesEyeColorButton : public UIFeaturesButton<EyeColorType> {};
class UIFeaturesEyeShadowButton : public UIFeaturesButton<EyeShadowColorType> {};
class UIFeaturesLipColorButton : public UIFeaturesButton<LipsColorType> {};
class UIFeaturesSkinButton : public UIFeaturesButton<SkinType> {};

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
