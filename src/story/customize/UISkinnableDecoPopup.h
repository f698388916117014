// Lets the player choose a look for one piece of the room. Any look can be previewed; confirming pays for it, with an
// ad or with bucks, the first time it is chosen. The story opens and closes the popup, which only drops the shared
// flag.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "shell/panels/PopupMenuController.h"
#include "state/tuning/Payloads.h"

namespace zyla {

class BoolValueSO;
class CustomizeRoomEventDataSO;
class Sprite;
class Template;
class Text;
class UISkinnableDecoOption;

class UISkinnableDecoPopup : public PopupMenuController {
 public:
  static void Describe(Type<UISkinnableDecoPopup> aType);

  using PopupMenuController::Open;
  void Open(const Asset<CustomizeRoomEventDataSO>& aEventData, const std::string& aTaskNumber);

  // Puts the saved look back and lets the story go on.
  void HandleAndroidBackButton() override;

  // Carries the index of the look.
  Event<int> onChoiceSelected;

 private:
  using Icons = std::vector<Asset<Sprite>>;

  void OnCreate() override;
  void PrepareOpen() override;
  void FinalizeClose() override;

  void InitializeChoices(const Icons& aIcons);
  std::optional<ABRoomOptionSet> FindOptionSet() const;
  void AddPlainCards(const Icons& aIcons);
  void AddUnlockableCards(const Icons& aIcons);
  void Clear();
  void UpdateDisplay() const;
  void UpdateBucksTextDisplay() const;

  int SavedChoice() const;
  bool IsUnlocked(int aOptionIndex) const;
  void HandleOptionSelected(int aOptionIndex);
  void HandleConfirmClicked();
  void HandleAddBucksClicked() const;
  bool TryPay(int aCost) const;
  void Finish(int aOptionIndex) const;

  Asset<Template> optionTemplate;
  Asset<Template> unlockableOptionTemplate;
  Asset<BoolValueSO> menuIsRequestedState;
  Ref<Object> uiChoicesContainer;
  Ref<Object> bucksContainer;
  Ref<Text> bucksText;
  float defaultContainerAnchoredPosY = 0;
  float unlockableContainerAnchoredPosY = 0;

  std::vector<Ref<UISkinnableDecoOption>> options;
  Asset<CustomizeRoomEventDataSO> eventData;
  std::optional<ABRoomOptionSet> abOptionSet;
  int currentChoiceIndex = 0;
  std::string taskNumber;
  bool bucksVisible = false;
};

}  // namespace zyla
