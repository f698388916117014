// The closet's two displays of stars: an item's in one style, and the whole outfit's in a style of the fashion show.
#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "state/catalogue/UnlockableContent.h"

namespace zyla {

class AvatarCreationSceneController;
class Image;
class Sprite;
class Text;

class InventoryItemStyle : public Component {
 public:
  static void Describe(Type<InventoryItemStyle> aType);

  // aDebuff marks stars that are halved after a fashion show.
  void Initialize(Asset<Sprite> aSprite, int aLevel, bool aDebuff);

 private:
  Ref<Image> styleImage;
  Ref<Text> styleLevel;
  Color debuffColor{1, 0, 0, 1};
};

class InventoryStarScore : public Component {
 public:
  static void Describe(Type<InventoryStarScore> aType);

  void Initialize(Ref<const AvatarCreationSceneController> aParent, Style aStyle);
  void Refresh();

 private:
  Ref<Image> icon;
  Ref<Text> starAmount;
  Ref<const AvatarCreationSceneController> parent;
  Style style = Style::SIMPLE;
};

}  // namespace zyla
