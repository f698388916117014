// Quick dress-up: dresses one of the men where he stands in the room, from his own short lists of clothes. His rig
// shows each change at once, and the outfit is stored when the player confirms.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/base/Math.h"
#include "engine/base/OrderedMap.h"
#include "fashion/wardrobe/DressUpHandler.h"
#include "shell/panels/OpenCloseComponentBase.h"
#include "state/records/Characters.h"

namespace zyla {

class Button;
class Image;
class MannequinController;
class SoftDressUpController;
class Sprite;

NAMED_ENUM(SoftDressUpMenuMode, TOPS, BOTTOMS, SHOES, ACCESSORIES);

class ItemCardBasic : public Component {
 public:
  static void Describe(Type<ItemCardBasic> aType);

  void Show(const std::string& aGuid, Asset<Sprite> aIcon, bool aIsWorn);
  const std::string& ClothingItemGuid() const { return clothingItemGuid; }

 private:
  void Start() override;
  void ReportButtonPressed() const;

  Ref<SoftDressUpController> menuControl;
  std::string clothingItemGuid;
  Ref<Button> thisButton;
  Ref<Image> iconImage;
  Ref<Object> wornMark;
};

class SoftDressUpController : public OpenCloseComponentBase {
 public:
  static void Describe(Type<SoftDressUpController> aType);

  // Without a rig it logs and calls back at once. Throws for a character who has no quick dress-up.
  void InitMenu(const Ref<MannequinController>& aMannequin, ZylaCharacter::ID aCharacter, Callback<> aCallback);

  void ReportMenuCategoryButtonPressed(int aButtonSlot);
  void ReportClothingItemButtonPressed(const ItemCardBasic& aItemCard);
  void ReportClothingButtonPressed(int aButtonSlot);
  void ReportConfirmButtonPressed();

 private:
  using Guids = std::vector<std::string>;

  Guids ListFor(SoftDressUpMenuMode aMode) const;
  void LookupIcons();
  void LoadIconIntoLookup(const std::string& aGuid);
  void PopulateCategoryButtons() const;
  void HighlightCategoryButton(SoftDressUpMenuMode aMode) const;
  void UpdateClothingCards() const;
  Asset<Sprite> IconFor(const std::string& aGuid) const;
  void DressMannequinWithClothing(const std::string& aGuid) const;
  void UndressMannequinWithClothing(const std::string& aGuid) const;

  std::vector<Ref<ItemCardBasic>> itemCardList;
  std::vector<Ref<Button>> categoryButtonsList;
  Ref<Object> scrollContentRect;

  Ref<MannequinController> targetMannequin;
  MannequinNPCType selectedNpc = MannequinNPCType::NONE;
  SoftDressUpMenuMode activeMenuMode = SoftDressUpMenuMode::TOPS;
  // The dress-up rules' lists of the character being dressed.
  const DressUpHandler::NPCClothingSelection* activeClothingSelection = nullptr;
  Vec2 scrollContentRectStartAnchoredPosition;
  OrderedMap<std::string, Asset<Sprite>> iconLookup;
  Event<> OnConfirm;
  bool isMenuOpen = false;
};

}  // namespace zyla
