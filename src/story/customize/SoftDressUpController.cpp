/*
 * Runs a dressing menu for one character as a loop between cards and rig. InitMenu picks that
 * character's clothing lists, loads their icons and fills the cards. A card press comes back to
 * the controller, which dresses or undresses the rig through DressUpHandler and then refills the
 * cards from what the rig now wears. The active mode decides which list the cards show and how a
 * press is treated. InitMenu has to come first, since the handlers work on the rig and lists it
 * sets.
 */
#include "story/customize/SoftDressUpController.h"

#include "engine/Engine.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "fashion/rig/CharacterSpriteManager.h"
#include "fashion/rig/MannequinController.h"
#include "fashion/wardrobe/DressUpHandler.h"
#include "fashion/wardrobe/ItemAssets.h"
#include "shell/audio/PlaySound.h"

namespace zyla {
namespace {

using Mode = SoftDressUpMenuMode;

// The enum value doubles as the index into categoryButtonsList and as the slot number a category
// button reports, so the buttons must be laid out in enum order: slot 2 is SHOES.
constexpr Mode kModes[] = {Mode::TOPS, Mode::BOTTOMS, Mode::SHOES, Mode::ACCESSORIES};

MannequinNPCType NpcTypeOf(ZylaCharacter::ID aCharacter) {
  if (aCharacter == ZylaCharacter::ID::Corin) return MannequinNPCType::CORIN;
  if (aCharacter == ZylaCharacter::ID::Fenwick) return MannequinNPCType::FENWICK;
  if (aCharacter == ZylaCharacter::ID::Wendel) return MannequinNPCType::WENDEL;
  throw Error(fmt::format("Soft Dressup - No softdressup enabled for {}", EnumName(aCharacter)));
}

}  // namespace

void ItemCardBasic::Describe(Type<ItemCardBasic> aType) {
  aType.Field("menuControl", &ItemCardBasic::menuControl)
      .Field("thisButton", &ItemCardBasic::thisButton)
      .Field("iconImage", &ItemCardBasic::iconImage)
      .Field("wornMark", &ItemCardBasic::wornMark)
      .Action("ReportButtonPressed", &ItemCardBasic::ReportButtonPressed);
}

// Runs again on each refill, so it must set everything a previous item may have left behind. A
// null icon turns the image off, and the card can still be pressed.
void ItemCardBasic::Show(const std::string& aGuid, Asset<Sprite> aIcon, bool aIsWorn) {
  clothingItemGuid = aGuid;
  thisButton->SetInteractable(true);
  iconImage->SetEnabled(aIcon != nullptr);
  iconImage->sprite = std::move(aIcon);
  wornMark->SetActive(aIsWorn);
}

void ItemCardBasic::Start() {
  // A controller assigned through the described field wins; otherwise the nearest one above this
  // card in the hierarchy is taken.
  if (!menuControl) menuControl = GetObject().GetInParent<SoftDressUpController>();
}

void ItemCardBasic::ReportButtonPressed() const {
  PlayUiSound("Button");
  menuControl->ReportClothingItemButtonPressed(*this);
}

void SoftDressUpController::Describe(Type<SoftDressUpController> aType) {
  using Self = SoftDressUpController;
  OpenCloseComponentBase::Describe(aType);
  aType.Field("itemCardList", &Self::itemCardList)
      .Field("categoryButtonsList", &Self::categoryButtonsList)
      .Field("scrollContentRect", &Self::scrollContentRect)
      .Action("ReportMenuCategoryButtonPressed", &Self::ReportMenuCategoryButtonPressed)
      .Action("ReportClothingButtonPressed", &Self::ReportClothingButtonPressed)
      .Action("ReportConfirmButtonPressed", &Self::ReportConfirmButtonPressed);
}

void SoftDressUpController::InitMenu(const Ref<MannequinController>& aMannequin, ZylaCharacter::ID aCharacter,
                                     Callback<> aCallback) {
  if (!aMannequin) {
    Log::Error("Soft Dressup - There is no rig to dress for {}", EnumName(aCharacter));
    return aCallback();
  }
  // This can throw, so it runs before any of the menu's state changes, and a refused character
  // leaves the previous state as it was.
  selectedNpc = NpcTypeOf(aCharacter);
  isMenuOpen = true;
  targetMannequin = aMannequin;
  activeClothingSelection = DressUpHandler::Instance()->GetNpcClothingSelection(selectedNpc);
  scrollContentRectStartAnchoredPosition = scrollContentRect->Position();
  // The lists must be chosen before this, and the icons loaded before the cards are filled,
  // because the cards only look icons up and never load them.
  LookupIcons();
  PopulateCategoryButtons();
  UpdateClothingCards();
  Open();
  // The event outlives a single opening, so the previous opening's callback is dropped here;
  // otherwise one confirm would call both.
  OnConfirm.Clear();
  if (aCallback) OnConfirm.Add(std::move(aCallback));
}

void SoftDressUpController::ReportMenuCategoryButtonPressed(int aButtonSlot) {
  PlayUiSound("ModeChange");
  activeMenuMode = static_cast<Mode>(aButtonSlot);
  Log::Info("SoftDressup - Mode button pressed for {}", EnumName(activeMenuMode));
  HighlightCategoryButton(activeMenuMode);
  UpdateClothingCards();
  // Another category's list starts from its beginning and does not inherit how far the last one
  // was scrolled.
  scrollContentRect->SetPosition(scrollContentRectStartAnchoredPosition);
}

void SoftDressUpController::ReportClothingItemButtonPressed(const ItemCardBasic& aItemCard) {
  // A copy: dressing refills the cards, this one among them.
  const std::string lGuid = aItemCard.ClothingItemGuid();  // NOLINT(performance-unnecessary-copy-initialization)
  // Only accessories toggle. Pressing a worn top, bottom or pair of shoes dresses the rig in it
  // again, so those presses never take an item off.
  if (activeMenuMode == Mode::ACCESSORIES && DressUpHandler::CheckIfClothingItemIsEquipped(*targetMannequin, lGuid)) {
    UndressMannequinWithClothing(lGuid);
  } else {
    DressMannequinWithClothing(lGuid);
  }
}

void SoftDressUpController::ReportClothingButtonPressed(int aButtonSlot) {
  Log::Info("SoftDressup - Clothing button {} pressed {}", aButtonSlot, EnumName(activeMenuMode));
  const Guids lGuids = ListFor(activeMenuMode);
  // The slot counts within the active category's list. With three items, slots 0 to 2 dress the
  // rig and slot 3 or -1 does nothing. This path never undresses, even for accessories.
  if (aButtonSlot >= 0 && aButtonSlot < std::ssize(lGuids)) DressMannequinWithClothing(lGuids[aButtonSlot]);
}

void SoftDressUpController::ReportConfirmButtonPressed() {
  Log::Info("SoftDressup - Confirm button pressed");
  // The flag is cleared as it is read, so a second press while the menu is closing neither raises
  // the event nor stores the outfit again.
  if (!std::exchange(isMenuOpen, false)) return;
  Close();
  PlayUiSound("ModeChange");
  OnConfirm.Raise();
  targetMannequin->StoreClothingToGameData();
}

// Returns a copy, and an empty list when no selection is set, so callers can loop over the result
// without a null check.
SoftDressUpController::Guids SoftDressUpController::ListFor(Mode aMode) const {
  if (!activeClothingSelection) return {};
  if (aMode == Mode::TOPS) return activeClothingSelection->topsList;
  if (aMode == Mode::BOTTOMS) return activeClothingSelection->bottomsList;
  return aMode == Mode::SHOES ? activeClothingSelection->shoesList : activeClothingSelection->accessoriesList;
}

void SoftDressUpController::LookupIcons() {
  iconLookup.Clear();
  for (const Mode lMode : kModes) {
    for (const std::string& lGuid : ListFor(lMode)) LoadIconIntoLookup(lGuid);
  }
}

void SoftDressUpController::LoadIconIntoLookup(const std::string& aGuid) {
  const UnlockableContent* lItem = CharacterSpriteManager::Instance()->MasterInventory().Find(aGuid);
  // An item the inventory lacks gets no lookup entry; its card still appears, with the icon image
  // off.
  if (!lItem) return Log::Info("SoftDressup - Master inventory did not contain: {}", aGuid);
  iconLookup.Add(aGuid, LoadItemIcon(*lItem));
}

// A category with nothing in it loses its button. The vector needs a button for each mode, as at()
// throws on a missing one.
void SoftDressUpController::PopulateCategoryButtons() const {
  for (const Mode lMode : kModes)
    categoryButtonsList.at(static_cast<size_t>(lMode))->SetActive(!ListFor(lMode).empty());
  HighlightCategoryButton(activeMenuMode);
}

void SoftDressUpController::HighlightCategoryButton(Mode aMode) const {
  // The current category's button is the one that can't be pressed, which both marks it and stops
  // it from being chosen twice.
  for (const Mode lMode : kModes) categoryButtonsList.at(static_cast<size_t>(lMode))->SetInteractable(lMode != aMode);
}

void SoftDressUpController::UpdateClothingCards() const {
  const Guids lGuids = ListFor(activeMenuMode);
  // Card i shows item i. With five cards and three items, cards 0 to 2 are filled and 3 and 4 are
  // hidden; items beyond the last card are not shown. An empty guid hides its own card without
  // moving the later ones up.
  for (size_t i = 0; i < itemCardList.size(); ++i) {
    const bool lHasItem = i < lGuids.size() && !lGuids[i].empty();
    if (lHasItem) {
      itemCardList[i]->Show(lGuids[i], IconFor(lGuids[i]),
                            DressUpHandler::CheckIfClothingItemIsEquipped(*targetMannequin, lGuids[i]));
    }
    itemCardList[i]->SetActive(lHasItem);
  }
}

Asset<Sprite> SoftDressUpController::IconFor(const std::string& aGuid) const {
  if (const Asset<Sprite>* lIcon = iconLookup.Find(aGuid)) return *lIcon;
  Log::Info("Soft Dressup - Could not find an icon for clothing {}", aGuid);
  return nullptr;
}

void SoftDressUpController::DressMannequinWithClothing(const std::string& aGuid) const {
  DressUpHandler::Instance()->EquipClothingToMannequin(*targetMannequin, aGuid);
  PlayUiSound("BodyChange");
  // Refilling all the cards, not just the pressed one, also moves the worn mark off whatever the
  // new item replaced.
  UpdateClothingCards();
}

void SoftDressUpController::UndressMannequinWithClothing(const std::string& aGuid) const {
  Log::Info("SoftDressup - Remove clothing from mannequin, guid: {}", aGuid);
  DressUpHandler::Instance()->UnequipClothing(*targetMannequin, aGuid);
  PlayUiSound("BodyChange");
  UpdateClothingCards();
}

}  // namespace zyla
