// The row of buttons that switches between the rooms of the chapter. It shows only those that the player has visited,
// and nothing until there are two.
#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "state/records/StorySaveData.h"

namespace zyla {

class Button;
class ChapterDataSO;
class Image;
class Sprite;
class Template;
class UIChapterRoomSelector;

class UIChapterRoomButton : public Component {
 public:
  static void Describe(Type<UIChapterRoomButton> aType);

  void Initialize(const Ref<UIChapterRoomSelector>& aController, Asset<Sprite> aIcon, RoomID aRoomID);
  void SetFrame(Asset<Sprite> aFrame) const;
  RoomID Room() const { return roomID; }

 private:
  Ref<Button> button;
  Ref<Image> iconImage;
  Ref<Image> frameImage;
  RoomID roomID = RoomID::None;
};

class UIChapterRoomSelector : public Component {
 public:
  static void Describe(Type<UIChapterRoomSelector> aType);

  void Initialize(Asset<ChapterDataSO> aChapter, RoomID aCurrentRoomID, Callback<RoomID> aRoomSelectHandler);
  void UpdateDisplay(RoomID aCurrentRoomId) const;
  void HandleRoomSelected(RoomID aRoomId) const;

 private:
  void Clear();
  void Highlight(RoomID aRoomId) const;

  Asset<Template> buttonTemplate;
  Asset<Sprite> spriteSelected;
  Asset<Sprite> spriteUnselected;
  Ref<Object> buttonsContainer;
  std::vector<Ref<UIChapterRoomButton>> buttons;
  Asset<ChapterDataSO> chapterData;
  Callback<RoomID> roomSelectHandler;
};

}  // namespace zyla
