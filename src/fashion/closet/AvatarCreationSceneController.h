// Runs the scene "AvatarCreation": a new player's first screen, the closet of every later visit, and the place where
// the story has one of the cast dressed. The game state's creation-entry fields say which.
//
// Looks and owned clothes are saved as they are tapped, and cancelling undoes neither. Clothes that were only tried on
// survive one trip to the store and no other exit.
#pragma once

#include <string>
#include <vector>

#include "shell/loading/LoadingController.h"
#include "state/catalogue/UnlockableContent.h"
#include "state/save/PlayerProfile.h"

namespace zyla {

class AudioDatabase;
class Button;
class Image;
class InventoryMenuController;
class InventoryStarScore;
class MannequinController;
class Sprite;
class UIBulkOutfitPurchasePanel;
class UIFeaturesMenuController;

// While a component that implements this says so, the closet leaves its cancel and confirm buttons for it to unlock.
class IClosetTutorial {
 public:
  virtual ~IClosetTutorial() = default;
  virtual bool IsTutorialActive() const = 0;
};

class AvatarCreationSceneController : public Component {
 public:
  static void Describe(Type<AvatarCreationSceneController> aType);

  // What was being tried on when the player left for the store.
  static const Outfit& EquipmentCache();

  void OpenStylesMenu(bool aStarsEnabled = false);
  void OpenFeaturesMenu();
  void RefreshUI();
  // Saves and leaves, or offers to buy what is worn but not owned. Both, and every way out of the closet, wait while
  // the choice of pronouns is offered.
  void ReportConfirmButtonPressed();
  // Saves the look, unless something worn is not owned.
  bool KeepTheLook();
  void GoHome();
  void GoToScene(const std::string& aScene);

  const ItemCatalogue& MasterInventory() const { return masterInventory; }
  Asset<Sprite> StyleSprite(Style aStyle) const;
  MannequinController& Mannequin() const;

  Event<> OnClothingChanged;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void Start() override;
  // True when that waits for the choice of pronouns to close.
  bool WaitsForPronouns(Callback<> aThen) const;
  void OnDisable() override;
  void OnQuit() override;

  void TakeOverBackKey();
  void ApplyEntryOverride();
  void OpenEntryMenu();
  void HidePlayerControls() const;
  void ShowMenu(bool aStyles);
  Routine Load();
  void InitializeStarScores() const;
  void EnableButtons() const;

  void HandleSceneLoadStart(const std::string& aFrom, const std::string& aTo);
  void PrepareReturnFromStore() const;
  bool DropTriedOnClothes() const;
  void RestorePlayer() const;

  Ref<InventoryMenuController> inventoryMenu;
  Ref<UIFeaturesMenuController> featuresMenu;
  Ref<UIBulkOutfitPurchasePanel> bulkPurchaseMenu;
  std::vector<Asset<Sprite>> styleSprites;
  Ref<Image> featuresButton;
  Ref<Image> styleButton;
  Asset<Sprite> buttonActiveSprite;
  Asset<Sprite> buttonInactiveSprite;
  Ref<Text> zylaBucksText;
  Ref<Object> namePanel;
  Ref<Object> starButton;
  Ref<Object> starTotalPanel;
  std::vector<Ref<InventoryStarScore>> starScores;
  Ref<Button> cancelButton;
  Ref<Button> acceptButton;
  Ref<Animator> stageAnimator;  // its flag "Close Up" brings the face near
  Asset<AudioDatabase> audioDB;

  ItemCatalogue masterInventory;
  LoadingController::Lock loadingScreenLock{"AvatarCreationInternal"};
};

}  // namespace zyla
