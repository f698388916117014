// The closet's list of clothes: a card for everything that is owned or for sale, in a fixed order, narrowed by
// ownership, category and style.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "state/catalogue/UnlockableContent.h"
#include "state/records/Characters.h"

namespace zyla {

class Animator;
class AvatarCreationSceneController;
class Image;
class InventoryItemInstance;
class MannequinController;
class PurchaseOptionController;
class ScrollView;
class Sprite;
class Template;

// A set of filter buttons, in the order of the values they stand for.
struct FilterButtons {
  static void Describe(Type<FilterButtons> aType);

  template <class Value>
  void Show(std::optional<Value> aSelected) const;

  std::vector<Ref<Image>> images;
  Asset<Sprite> activeSprite;
  Asset<Sprite> inactiveSprite;
};

class InventoryMenuController : public Component {
 public:
  using ContentType = UnlockableContent::ContentType;
  NESTED_ENUM(OwnershipFilter, ALL, STORE, OWNED);

  static void Describe(Type<InventoryMenuController> aType);

  // The closet tells both, in either order: then the menu sets up the rig and builds its cards, once.
  void ReportOverrideReady();
  void ReportSpriteManagerReady(Ref<AvatarCreationSceneController> aParent);
  // Sorts and filters the cards, and shows the list from its top.
  void Refresh();
  // The same, but the player keeps their place in the list.
  void RefreshCards();

  void ToggleOwnershipFilter(OwnershipFilter aFilter);
  // Pressing the current category or style again clears it.
  void ToggleContentFilter(ContentType aType);
  void ToggleStyleFilter(Style aStyle);
  void ToggleStarDisplay();

  // For the cards, which may also be another panel's.
  Ref<InventoryItemInstance> MakeCard(const UnlockableContent& aItem, const Ref<Object>& aContainer);
  bool CheckItemIsUnownedAndEquipped(const std::string& aGuid) const;
  void ShowPurchaseOption(InventoryItemInstance& aCard) const;
  MannequinController& Mannequin() const { return *mannequin; }
  AvatarCreationSceneController& Scene() const { return *parent; }

  bool IsDressingNPC() const { return selectedNPC != MannequinNPCType::NONE; }

  MannequinNPCType selectedNPC = MannequinNPCType::NONE;
  std::optional<ContentType> contentTypeFilter;
  bool isInitWithStarFilterEnabled = false;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void TryInitialize();
  void SetUpRig() const;
  void PutOnEntryOutfit() const;
  void SortCards();
  bool PassesFilters(const UnlockableContent& aItem) const;
  void ApplyFilterChange();
  void ShowStars(bool aShown);
  void HandleItemEquipped(MannequinController& aMannequin, const std::string& aGuid);
  void HandleItemChanged(MannequinController& aMannequin, const std::string& aGuid);
  void HandleLanguageChanged();

  Ref<MannequinController> mannequin;
  Ref<ScrollView> list;
  Ref<Animator> listFade;
  Ref<Object> emptyNotice;
  Ref<PurchaseOptionController> purchaseOptionController;
  Asset<Template> itemPrefab;
  Ref<Image> starImage;
  Asset<Sprite> starButtonOnSprite;
  Asset<Sprite> starButtonOffSprite;
  FilterButtons ownershipButtons;
  FilterButtons styleButtons;
  FilterButtons contentButtons;

  Ref<AvatarCreationSceneController> parent;
  bool isOverrideReady = false;
  bool isInitialized = false;
  OwnershipFilter ownershipFilter = OwnershipFilter::ALL;
  std::optional<Style> styleFilter;
  bool isShowingStars = false;
  std::vector<Ref<InventoryItemInstance>> items;
  OrderedMap<std::string, Ref<InventoryItemInstance>> itemMap;
};

}  // namespace zyla
