// One row of the collectible event's popup, "this + that = reward", and one collectible in it.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"
#include "state/tuning/ABZidovevuvidData.h"

namespace zyla {

class Image;
class Template;
class Text;

// How many of each collectible are held. One that is absent was never encountered.
using CollectibleCounts = OrderedMap<std::string, int>;

class UIZidovevuvidCollectible : public Component {
 public:
  static constexpr const char* COUNT_PREFIX = "x";

  static void Describe(Type<UIZidovevuvidCollectible> aType);

  void Initialize(Asset<Sprite> aIcon, bool aShouldEnablePlusIcon) const;
  // Without a count it is a silhouette.
  void ShowCount(const int* aCount) const;
  // All in fractions: of the row for the slot, and of the slot for the icon.
  void SetContainerLayout(float aLeft, float aRight) const;
  void SetIconLayout(float aCentre, float aVerticalPadding) const;

 private:
  Color collectedIconColor;
  Color uncollectedIconColor;
  Color silhouetteIconColor;
  Ref<Object> iconContainer;
  Ref<Object> plusIconContainer;
  Ref<Image> imageIcon;
  Ref<Text> textCount;
};

class UIZidovevuvidRecipe : public Component {
 public:
  struct Config {
    static void Describe(Type<Config> aType);

    float stickerNormalizedVerticalPadding = 0;
    float equalSymbolNormalizedPosition = 0.5F;  // the collectibles share what is left of it
    // How far the outer icons are pushed from the middle of their slots.
    float twoVarSquishAndStretchBias = 0;
    float threeVarSquishAndStretchBias = 0;
  };

  static void Describe(Type<UIZidovevuvidRecipe> aType);

  // aIndex is the recipe's place in its set, which picks the reward's picture.
  void Initialize(ZidovevuvidRecipe aRecipe, int aIndex, const SpriteLookupSO& aIcons,
                  const Template& aCollectibleTemplate, const Config& aLayoutConfig);
  // Spreads the shown collectibles over the part left of "=", and the reward over the rest.
  void RefreshLayout() const;
  void UpdateForInventoryChanges(const CollectibleCounts& aInventory) const;

  Event<const ZidovevuvidRecipe&> OnRewardClaimClicked;

 private:
  void HandleClaimButtonClicked() const { OnRewardClaimClicked.Raise(recipe); }

  Asset<SpriteLookupSO> rewardSpriteLookup;
  Ref<Object> rewardContainer;
  Ref<Image> rewardImage;
  Ref<Object> claimButton;

  Config layoutConfig;
  ZidovevuvidRecipe recipe;
  std::vector<Ref<UIZidovevuvidCollectible>> collectibleContainers;
};

}  // namespace zyla
