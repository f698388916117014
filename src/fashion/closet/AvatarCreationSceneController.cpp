/*
 * Opens the closet on the menu that the game state asks for, loads the items behind a loading
 * screen, and settles what is kept when the player leaves. Start picks the menu and the person to
 * dress, and Load then readies catalogue, bundles and sprites before it unlocks the buttons. On
 * the way out, HandleSceneLoadStart tells a trip to the store, which writes the entry fields for
 * the return, from other exits, which drop clothes that were only tried on. ClosetVisit carries
 * the outfits between visits, since the controller itself belongs to one scene.
 */
#include "fashion/closet/AvatarCreationSceneController.h"

#include <algorithm>
#include <array>

#include "engine/Engine.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "fashion/closet/InventoryMenuController.h"
#include "fashion/closet/StyleStars.h"
#include "fashion/closet/UIBulkOutfitPurchasePanel.h"
#include "fashion/features/UIFeaturesMenuController.h"
#include "fashion/name/CharacterNameController.h"
#include "fashion/rig/CharacterSpriteManager.h"
#include "fashion/rig/MannequinController.h"
#include "fashion/wardrobe/DressUpHandler.h"
#include "fashion/wardrobe/ItemAssets.h"
#include "shell/audio/AudioManager.h"
#include "shell/audio/PlaySound.h"
#include "shell/panels/AndroidBackButtonController.h"
#include "state/analytics/AnalyticsManager.h"

namespace zyla {
namespace {

using CharacterID = ZylaCharacter::ID;
using ContentType = UnlockableContent::ContentType;
using EntryMode = PersistentGameData::CreationSceneEntryMode;

constexpr const char* kHomeScene = "Location";
constexpr const char* kStoreScene = "Store";

// Read in both directions: from character to rig type on entering, and back again when a trip to
// the store is prepared. A value must therefore stay unique in its column, because the look-ups
// take the first match.
constexpr std::array<std::pair<CharacterID, MannequinNPCType>, 9> kDressableCast{{
    {CharacterID::Quenna, MannequinNPCType::QUENNA},
    {CharacterID::Isolde, MannequinNPCType::ISOLDE},
    {CharacterID::Wynne, MannequinNPCType::WYNNE},
    {CharacterID::MallMannequinA, MannequinNPCType::MALL_MODEL_1},
    {CharacterID::MallMannequinB, MannequinNPCType::MALL_MODEL_2},
    {CharacterID::MallMannequinC, MannequinNPCType::MALL_MODEL_3},
    {CharacterID::Tamsin, MannequinNPCType::TAMSIN},
    {CharacterID::Aurette, MannequinNPCType::AURETTE},
    {CharacterID::Helka, MannequinNPCType::HELKA},
}};

// Also read both ways, so a category listed here is open again after the store. One that is
// missing comes back as the unfiltered styles menu.
constexpr std::array<std::pair<EntryMode, ContentType>, 4> kCategoryEntries{{
    {EntryMode::JUMP_TO_TOPS, ContentType::TOP},
    {EntryMode::JUMP_TO_BOTTOMS, ContentType::LEGS},
    {EntryMode::JUMP_TO_SHOES, ContentType::FEET},
    {EntryMode::JUMP_TO_ACCESSORIES, ContentType::ACCESSORY},
}};

// An empty result means that the key is not in the table; the callers decide what stands in for
// it.
template <class First, class Second, size_t N>
std::optional<Second> SecondOf(const std::array<std::pair<First, Second>, N>& aPairs, First aFirst) {
  const auto lFound = std::ranges::find(aPairs, aFirst, &std::pair<First, Second>::first);
  return lFound == aPairs.end() ? std::nullopt : std::optional(lFound->second);
}

template <class First, class Second, size_t N>
std::optional<First> FirstOf(const std::array<std::pair<First, Second>, N>& aPairs, Second aSecond) {
  const auto lFound = std::ranges::find(aPairs, aSecond, &std::pair<First, Second>::second);
  return lFound == aPairs.end() ? std::nullopt : std::optional(lFound->first);
}

// What outlives a trip to the store.
struct ClosetVisit {
  // Filled when the player leaves for the store and emptied at the start of any other scene load
  // that the closet hears of.
  Outfit equipmentCache;
  Outfit previousEquipmentCache;  // what the player wore on entering
};

ClosetVisit& Visit() { return RunState<ClosetVisit>(); }
PersistentGameData& State() { return *PersistentGameData::Instance(); }
bool IsFashionShow() { return State().FashionShowData().fashionShowInSession; }

}  // namespace

void AvatarCreationSceneController::Describe(Type<AvatarCreationSceneController> aType) {
  using Self = AvatarCreationSceneController;
  aType.Field("inventoryMenu", &Self::inventoryMenu)
      .Field("featuresMenu", &Self::featuresMenu)
      .Field("bulkPurchaseMenu", &Self::bulkPurchaseMenu)
      .Field("styleSprites", &Self::styleSprites)
      .Field("featuresButton", &Self::featuresButton)
      .Field("styleButton", &Self::styleButton)
      .Field("buttonActiveSprite", &Self::buttonActiveSprite)
      .Field("buttonInactiveSprite", &Self::buttonInactiveSprite)
      .Field("zylaBucksText", &Self::zylaBucksText)
      .Field("namePanel", &Self::namePanel)
      .Field("starButton", &Self::starButton)
      .Field("starTotalPanel", &Self::starTotalPanel)
      .Field("starScores", &Self::starScores)
      .Field("cancelButton", &Self::cancelButton)
      .Field("acceptButton", &Self::acceptButton)
      .Field("stageAnimator", &Self::stageAnimator)
      .Field("audioDB", &Self::audioDB)
      .Field("onClothingChanged", &Self::OnClothingChanged)
      .Action("OpenStylesMenu", &Self::OpenStylesMenu)
      .Action("OpenFeaturesMenu", &Self::OpenFeaturesMenu)
      .Action("ReportConfirmButtonPressed", &Self::ReportConfirmButtonPressed)
      .Action("GoToScene", &Self::GoToScene);
}

const Outfit& AvatarCreationSceneController::EquipmentCache() { return Visit().equipmentCache; }

MannequinController& AvatarCreationSceneController::Mannequin() const { return inventoryMenu->Mannequin(); }

Asset<Sprite> AvatarCreationSceneController::StyleSprite(Style aStyle) const {
  // The style's number is the index into styleSprites, so the order in content must follow the
  // enum. A number past the end gives null, as does a negative one, which becomes a huge size_t.
  const auto lIndex = static_cast<size_t>(aStyle);
  return lIndex < styleSprites.size() ? styleSprites[lIndex] : nullptr;
}

void AvatarCreationSceneController::OnCreate() {
  AnalyticsManager::LogEvent("fashion_closet_open");
  if (!inventoryMenu) {
    Log::Info("Avatar Creation -  Did not have an inventory menu, grabbing now");
    inventoryMenu = Scenes::FindOfType<InventoryMenuController>(Search::IncludeInactive);
  }
  // Both buttons stay locked until EnableButtons runs at the end of Load, so that nobody confirms
  // or cancels with a rig that is not ready.
  cancelButton->SetInteractable(false);
  acceptButton->SetInteractable(false);
  // The name and the star total take turns: a fashion show has the total, any other visit the
  // name.
  namePanel->SetActive(!IsFashionShow());
  starTotalPanel->SetActive(IsFashionShow());
  if (const auto lAudio = AudioManager::Instance()) lAudio->cachedDatabase = audioDB;
  // Load releases this as its last step. A new early exit from that routine would have to release
  // it too, or the loading screen would stay.
  loadingScreenLock.Take();
  TakeOverBackKey();
  OnClothingChanged.Add(this, &AvatarCreationSceneController::RefreshUI);
}

void AvatarCreationSceneController::TakeOverBackKey() {
  const auto lBackKey = AndroidBackButtonController::Instance();
  if (!lBackKey) return;
  lBackKey->backButtonEnabled = true;
  // Actions left by earlier screens are cleared first, so that the back key leads home from here.
  lBackKey->ClearStack();
  lBackKey->AddBackButtonActionToStack({this, [this] { GoToScene(kHomeScene); }});
}

void AvatarCreationSceneController::OnEnable() {
  LoadingController::OnSceneLoadStart().Add(this, &AvatarCreationSceneController::HandleSceneLoadStart);
  State().ZylaBucks().OnValueChanged.Add(this, &AvatarCreationSceneController::RefreshUI);
}

void AvatarCreationSceneController::OnDisable() {
  LoadingController::OnSceneLoadStart().Remove(this);
  // When the game shuts down, the game state may be gone before this component, and State() would
  // then dereference null.
  if (PersistentGameData::Instance()) State().ZylaBucks().OnValueChanged.Remove(this);
}

void AvatarCreationSceneController::Start() {
  // Reading the flag also clears it, so an override serves one visit. The next visit opens on the
  // features menu unless someone sets the flag again.
  if (std::exchange(State().isCreationSceneEntryOverrideActive, false)) {
    ApplyEntryOverride();
  } else {
    OpenFeaturesMenu();
  }
  // Comes after the choice of menu, because ApplyEntryOverride sets selectedNPC and the category
  // filter, which must be settled before the inventory menu is told so.
  inventoryMenu->ReportOverrideReady();
  RefreshUI();
  StartRoutine(Load());
}

void AvatarCreationSceneController::ApplyEntryOverride() {
  const CharacterID lCharacter = State().creationEntryCharacter;
  if (lCharacter != CharacterID::Player) {
    Log::Info("Avatar creation - NPC init detected");
    // A character outside the table becomes NONE, which the check below catches.
    inventoryMenu->selectedNPC = SecondOf(kDressableCast, lCharacter).value_or(MannequinNPCType::NONE);
    // Nothing of an entry for someone who cannot be dressed here is applied: the closet opens as on any visit, so
    // that the player is not left in front of an empty list.
    if (!inventoryMenu->IsDressingNPC()) {
      Log::Error("Character ID not mapped to an NPC type: {}", lCharacter);
      return OpenFeaturesMenu();
    }
  }
  Log::Info("Avatar Creation - Override detected: {} , {}", lCharacter, State().creationEntryMode);
  OpenEntryMenu();
  Log::Info("Avatar Creation - Is NPC Dressup: {}", inventoryMenu->IsDressingNPC() ? "True" : "False");
  if (inventoryMenu->IsDressingNPC()) HidePlayerControls();
}

void AvatarCreationSceneController::OpenEntryMenu() {
  const EntryMode lMode = State().creationEntryMode;
  const bool lIsPlayer = !inventoryMenu->IsDressingNPC();
  // The features menu is for the player's own face, so a NORMAL entry for one of the cast goes on
  // to the styles instead.
  if (lMode == EntryMode::NORMAL && lIsPlayer) return OpenFeaturesMenu();
  // JUMP_TO_SHOES, for example, sets the filter to FEET. NORMAL_STYLES is not in the table and
  // leaves the filter empty, which also clears a category set before.
  inventoryMenu->contentTypeFilter = SecondOf(kCategoryEntries, lMode);
  OpenStylesMenu(lMode == EntryMode::JUMP_TO_FASHION_STARS && lIsPlayer);
}

// The accept button is left alone, so confirming is still possible while one of the cast is being
// dressed.
void AvatarCreationSceneController::HidePlayerControls() const {
  featuresButton->SetActive(false);
  styleButton->SetActive(false);
  starButton->SetActive(false);
  namePanel->SetActive(false);
  cancelButton->SetActive(false);
}

// The steps build on one another: the catalogue is loaded before the bundles, both before the
// sprite manager is initialized with it, and the rig's outfit is read only after the sprites are
// ready. Start does not wait for this routine, so the menu is already chosen while it runs.
Routine AvatarCreationSceneController::Load() {
  co_await LoadItemCatalogue(masterInventory);
  co_await LoadItemBundles(masterInventory);
  State().RemoveAllUnownedEquippedClothes();
  if (const auto lSprites = CharacterSpriteManager::Instance()) {
    lSprites->Initialize(masterInventory);
    co_await Until(&CharacterSpriteManager::IsReady);
  }
  inventoryMenu->ReportSpriteManagerReady(this);
  // Coming back from the store finds the cache still filled and leaves it, so the comparison in
  // RestorePlayer is with the outfit of the first entry, not with what was tried on before the
  // trip. The cast's clothes never go in here.
  if (!inventoryMenu->IsDressingNPC() && Visit().previousEquipmentCache.empty()) {
    Visit().previousEquipmentCache = Mannequin().EquippedClothingGuids();
  }
  InitializeStarScores();
  EnableButtons();
  loadingScreenLock.Release();
}

void AvatarCreationSceneController::InitializeStarScores() const {
  if (!IsFashionShow()) return;
  const auto& lPairs = State().FashionShowData().StyleRewardPairs();
  // The shorter list decides: with three style pairs and two score widgets, two are set up and the
  // third pair is not shown.
  for (size_t i = 0; i < std::min(lPairs.size(), starScores.size()); ++i)
    starScores[i]->Initialize(this, lPairs[i].style);
}

void AvatarCreationSceneController::EnableButtons() const {
  // An active tutorial has to unlock the buttons itself, since nothing here tries again later.
  if (const auto lTutorial = Scenes::FindOfType<IClosetTutorial>(); lTutorial && lTutorial->IsTutorialActive()) {
    return Log::Info(
        "[Avatar Creation] - We finished loading the asset bundle but noticed a tutorial. Not enabling buttons.");
  }
  Log::Info("[Avatar Creation] - Normal bundle load, enabling buttons.");
  cancelButton->SetInteractable(true);
  acceptButton->SetInteractable(true);
}

void AvatarCreationSceneController::OpenStylesMenu(bool aStarsEnabled) {
  ShowMenu(true);
  inventoryMenu->isInitWithStarFilterEnabled = aStarsEnabled;
  inventoryMenu->Refresh();
}

void AvatarCreationSceneController::OpenFeaturesMenu() {
  ShowMenu(false);
  featuresMenu->AttemptInitMenu();
}

// Exactly one of the two menus is active afterwards, and the tab sprites and the stage camera flag
// follow the same value. Change menus through here to keep them in step.
void AvatarCreationSceneController::ShowMenu(bool aStyles) {
  inventoryMenu->SetActive(aStyles);
  featuresMenu->SetActive(!aStyles);
  styleButton->sprite = aStyles ? buttonActiveSprite : buttonInactiveSprite;
  featuresButton->sprite = aStyles ? buttonInactiveSprite : buttonActiveSprite;
  stageAnimator->SetBool("Close Up", !aStyles);
  PlayUiSound("ModeChange");
}

// Runs both when the money changes and when OnClothingChanged is raised, so it sets everything
// afresh and may be called at any time.
void AvatarCreationSceneController::RefreshUI() {
  zylaBucksText->SetText(std::to_string(State().ZylaBucks().Value()));
  for (const Ref<InventoryStarScore>& lScore : starScores) lScore->Refresh();
}

// The choice of pronouns that the name's edit offers comes first: a tap here is what ends most edits.
void AvatarCreationSceneController::ReportConfirmButtonPressed() {
  // The callback leads back to this method, so after the choice of pronouns the whole confirmation
  // runs again and ownership is judged on the outfit worn at that moment.
  if (WaitsForPronouns({this, &AvatarCreationSceneController::ReportConfirmButtonPressed})) return;
  // A refusal has saved nothing, and the player stays in the closet with the purchase panel open.
  if (!KeepTheLook()) return bulkPurchaseMenu->Open();
  GoHome();
}

bool AvatarCreationSceneController::WaitsForPronouns(Callback<> aThen) const {
  const auto lName = Scenes::FindOfType<CharacterNameController>();
  if (!lName || !lName->IsOfferingPronouns()) return false;
  lName->AfterPronounOffer(std::move(aThen));
  return true;
}

void AvatarCreationSceneController::GoHome() { GoToScene(kHomeScene); }

bool AvatarCreationSceneController::KeepTheLook() {
  MannequinController& lRig = Mannequin();
  // Ownership is tested before anything is stored, so a look that is refused leaves no half-saved
  // state behind.
  if (!State().CheckIfAllClothingOwnedOrNpcDefaults(lRig.EquippedClothingGuids(), inventoryMenu->selectedNPC)) {
    return false;
  }
  // The body belongs to the player's profile. Storing it while one of the cast is on the rig would
  // overwrite the player's looks.
  if (!inventoryMenu->IsDressingNPC()) lRig.StoreBodyAttributesToGameData();
  lRig.StoreClothingToGameData();
  if (const auto lName = Scenes::FindOfType<CharacterNameController>(Search::IncludeInactive)) lName->NameIfUnnamed();
  return true;
}

void AvatarCreationSceneController::GoToScene(const std::string& aScene) {
  // The scene name is captured by value, because the caller's string may be gone by the time the
  // pronoun offer closes.
  if (WaitsForPronouns({this, [this, aScene] { GoToScene(aScene); }})) return;
  AnalyticsManager::LogEvent("fashion_closet_close");
  LoadingController::Instance()->StartLoadToScene(aScene);
}

void AvatarCreationSceneController::HandleSceneLoadStart(const std::string& /*aFrom*/, const std::string& aTo) {
  // Cleared before the branch, so an outfit kept for an earlier store trip cannot linger after
  // another exit. The store branch fills it again.
  Visit().equipmentCache.clear();
  // Leaving early keeps the tried-on clothes and previousEquipmentCache, both of which the player
  // needs on returning.
  if (aTo == kStoreScene) return PrepareReturnFromStore();
  // If the player leaves before the rig was set up, there is no outfit to clean or compare.
  if (!Mannequin().IsInitialized()) return;
  DropTriedOnClothes();
  if (!inventoryMenu->IsDressingNPC()) RestorePlayer();
}

void AvatarCreationSceneController::OnQuit() {
  // The immediate save is made only if something was taken off; otherwise this adds no write on
  // quitting.
  if (Mannequin().IsInitialized() && DropTriedOnClothes()) State().SaveImmediate();
}

// The rig is stored again after the removal, because a tap on a card stores the clothing even when
// the item is not owned.
bool AvatarCreationSceneController::DropTriedOnClothes() const {
  if (!DressUpHandler::Instance()->RemoveTriedOnClothes(Mannequin())) return false;
  Mannequin().StoreClothingToGameData();
  return true;
}

void AvatarCreationSceneController::PrepareReturnFromStore() const {
  const std::optional<ContentType> lCategory = inventoryMenu->contentTypeFilter;
  // With the filter on FEET the player returns to JUMP_TO_SHOES. No filter, or a category outside
  // the table, gives NORMAL_STYLES rather than NORMAL, which would open the features menu.
  const std::optional<EntryMode> lMode = lCategory ? FirstOf(kCategoryEntries, *lCategory) : std::nullopt;
  Visit().equipmentCache = Mannequin().EquippedClothingGuids();
  State().isCreationSceneEntryOverrideActive = true;
  State().creationEntryMode = lMode.value_or(EntryMode::NORMAL_STYLES);
  // While the player is being dressed the selected type is NONE, which is not in the table, so the
  // entry falls back to Player.
  State().creationEntryCharacter = FirstOf(kDressableCast, inventoryMenu->selectedNPC).value_or(CharacterID::Player);
}

void AvatarCreationSceneController::RestorePlayer() const {
  DressUpHandler::Instance()->RemoveAndReplaceAllUnownedEquippedClothes(Mannequin());
  Mannequin().SetBodyToStoredValues();
  // Taking the outfit out empties the cache, so the next visit records its own starting point.
  const Outfit lOnEntry = std::exchange(Visit().previousEquipmentCache, {});
  // The order of the guids does not count: entering with A and B and leaving with B and A is no
  // change. The test comes after the unowned clothes are replaced, so mere trying on is not logged
  // as one.
  if (!std::ranges::is_permutation(lOnEntry, Mannequin().EquippedClothingGuids())) {
    AnalyticsManager::LogEvent("changed_avatar_appearance");
  }
}

}  // namespace zyla
