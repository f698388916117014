/*
 * Builds and updates the row of room buttons for one chapter. Initialize makes a button for each
 * room in the chapter data, visited or not, and UpdateDisplay then decides which are active, so a
 * newly visited room needs another UpdateDisplay but no rebuild. A tap goes from the button to
 * HandleRoomSelected, which moves the highlight and tells the handler given to Initialize.
 */
#include "story/chapters/UIChapterRoomSelector.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "state/PersistentGameData.h"
#include "story/data/ChapterDataSO.h"

namespace zyla {

void UIChapterRoomButton::Describe(Type<UIChapterRoomButton> aType) {
  aType.Field("button", &UIChapterRoomButton::button)
      .Field("iconImage", &UIChapterRoomButton::iconImage)
      .Field("frameImage", &UIChapterRoomButton::frameImage);
}

void UIChapterRoomButton::Initialize(const Ref<UIChapterRoomSelector>& aController, Asset<Sprite> aIcon,
                                     RoomID aRoomID) {
  roomID = aRoomID;
  iconImage->sprite = std::move(aIcon);
  GetObject().SetName(fmt::format("Room {}", EnumName(roomID)));
  // The selector reference is captured by value, because the parameter is gone by the time of a
  // click.
  button->onClick.Add(this, [this, aController] { aController->HandleRoomSelected(roomID); });
}

void UIChapterRoomButton::SetFrame(Asset<Sprite> aFrame) const { frameImage->sprite = std::move(aFrame); }

void UIChapterRoomSelector::Describe(Type<UIChapterRoomSelector> aType) {
  aType.Field("buttonTemplate", &UIChapterRoomSelector::buttonTemplate)
      .Field("spriteSelected", &UIChapterRoomSelector::spriteSelected)
      .Field("spriteUnselected", &UIChapterRoomSelector::spriteUnselected)
      .Field("buttonsContainer", &UIChapterRoomSelector::buttonsContainer);
}

void UIChapterRoomSelector::Initialize(Asset<ChapterDataSO> aChapter, RoomID aCurrentRoomID,
                                       Callback<RoomID> aRoomSelectHandler) {
  // Makes repeated calls possible: the buttons of the previous chapter go before new ones are
  // added.
  Clear();
  chapterData = std::move(aChapter);
  roomSelectHandler = std::move(aRoomSelectHandler);
  for (const RoomInfo& lRoom : chapterData->rooms) {
    buttons.push_back(buttonTemplate->Instantiate<UIChapterRoomButton>(buttonsContainer));
    buttons.back()->Initialize(this, lRoom.sprite, lRoom.roomID);
  }
  UpdateDisplay(aCurrentRoomID);
}

void UIChapterRoomSelector::UpdateDisplay(RoomID aCurrentRoomId) const {
  // Before Initialize there is no chapter, and so nothing to show.
  if (!chapterData) return;
  // Everything is hidden first, so rooms that are not visited need no handling of their own.
  for (const auto& lButton : buttons) lButton->SetActive(false);
  std::vector<Ref<UIChapterRoomButton>> lVisited;
  const int lCount = chapterData->IterateVisitedRooms(PersistentGameData::Instance()->StoryData(), [&](RoomID aRoom) {
    // A visited room without a button is passed over.
    const auto lButton = std::ranges::find_if(buttons, [&](const auto& aButton) { return aButton->Room() == aRoom; });
    if (lButton != buttons.end()) lVisited.push_back(*lButton);
  });
  // One room is no choice.
  if (lCount > 1) {
    // With visits to two of four rooms, two buttons appear; with a visit to one, the row stays
    // empty.
    for (const auto& lButton : lVisited) lButton->SetActive(true);
  }
  Highlight(aCurrentRoomId);
}

void UIChapterRoomSelector::HandleRoomSelected(RoomID aRoomId) const {
  // The frame changes before the handler runs, so the highlight does not depend on the handler
  // calling UpdateDisplay.
  Highlight(aRoomId);
  roomSelectHandler(aRoomId);
}

void UIChapterRoomSelector::Clear() {
  // The list goes together with the objects, so that it does not keep references to destroyed
  // buttons.
  buttons.clear();
  buttonsContainer->DestroyChildren();
}

void UIChapterRoomSelector::Highlight(RoomID aRoomId) const {
  // Frames are set on hidden buttons too, so those are right when they appear later.
  for (const auto& lButton : buttons) lButton->SetFrame(lButton->Room() == aRoomId ? spriteSelected : spriteUnselected);
}

}  // namespace zyla
