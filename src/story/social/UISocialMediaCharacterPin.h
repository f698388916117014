// The marker over a character in the photo popup. Tapping it chooses whose face and pose the buttons change.
#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "foundation/motion/Lerper.h"
#include "state/records/Characters.h"

namespace zyla {

class Button;
class Image;
class Sprite;

class UISocialMediaCharacterPin : public Component {
 public:
  static void Describe(Type<UISocialMediaCharacterPin> aType);

  void UpdateDisplay(bool aIsSelected);

  ZylaCharacter::ID characterID = ZylaCharacter::ID::None;
  Event<ZylaCharacter::ID> OnSelect;

 private:
  void OnCreate() override;
  void Update() override;

  Asset<Sprite> selectedSprite;
  Asset<Sprite> unselectedSprite;
  AnimationCurve interpolationCurve;
  Ref<Button> button;
  Ref<Image> image;
  float selectedScale = 1;
  float unselectedScale = 1;
  float interpolationDuration = 0;
  Lerper<float> scaleLerper{true};
};

}  // namespace zyla
