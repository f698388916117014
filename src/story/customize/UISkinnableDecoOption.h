// The cards of the room-customisation popup, one for each look.
#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "state/tuning/Payloads.h"

namespace zyla {

class Image;
class Sprite;
class Text;
class UISkinnableDecoPopup;

class UISkinnableDecoOption : public Component {
 public:
  static void Describe(Type<UISkinnableDecoOption> aType);

  void Initialize(const Ref<UISkinnableDecoPopup>& aController, Asset<Sprite> aIcon);
  void UpdateDisplay(bool aIsSelected) const;

 protected:
  Ref<Image> selectedIndicatorRenderer;

 private:
  void Select() const;

  Ref<Image> iconRenderer;
  Ref<UISkinnableDecoPopup> controller;
};

// A card that shows what its look costs, until it has been paid for.
class UISkinnableDecoOptionUnlockable : public UISkinnableDecoOption {
 public:
  struct SpriteSet {
    static void Describe(Type<SpriteSet> aType);

    Asset<Sprite> unselectedSprite;
    Asset<Sprite> selectedSprite;
  };

  static constexpr const char* SPRITE_PREFIX = "<sprite index=0 color=fff> ";

  static void Describe(Type<UISkinnableDecoOptionUnlockable> aType);

  void ShowPrice(const UnlockableRoomOption& aRoomUnlockData, bool aIsUnlocked) const;

 private:
  Ref<Object> costContainer;
  Ref<Object> adContainer;
  Ref<Text> textCost;
  Ref<Text> textAd;
  SpriteSet defaultSprites;
  SpriteSet adSprites;
  SpriteSet purchaseSprites;
  Ref<Image> unselectedImage;
};

}  // namespace zyla
