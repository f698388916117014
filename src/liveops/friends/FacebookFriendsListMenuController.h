// The popup for picking friends to send lives to or ask lives from, and its rows. No screen opens it.
#pragma once

#include "engine/base/Enum.h"
#include "liveops/friends/FacebookFriends.h"
#include "shell/panels/PopupMenuController.h"

namespace zyla {

class Button;
class Image;
class Template;
class Text;

// One friend's row. The tick's own active flag is the only record of the selection, so no separate
// value can drift from it. Initialize must be called before the friend's data is asked for.
class FacebookFriendInstanceController : public Component {
 public:
  static void Describe(Type<FacebookFriendInstanceController> aType);

  void Initialize(std::shared_ptr<FacebookFriend> aFriend);
  void SetToggle(bool aToggle);
  void ToggleButton() { SetToggle(!IsSelected()); }
  bool IsSelected() const;
  // Also takes the tick off.
  void SetAvailability(bool aIsAvailable);

  // This and PlayerName read through friendData, which is null until Initialize.
  const std::string& PlayFabId() const { return friendData->playfabId; }
  const std::string& PlayerName() const { return friendData->name; }

  // Hands over the row itself, so one listener can serve many rows.
  Event<FacebookFriendInstanceController&> OnFriendSelected;

 private:
  Ref<Text> playerNameText;
  Ref<Image> playerSprite;
  Ref<Object> toggleSprite;
  Ref<Object> toggleBoxSprite;
  Ref<Button> toggleButton;
  // Shared, so the friend lives at least as long as the row that shows it.
  std::shared_ptr<FacebookFriend> friendData;
};

class FacebookFriendsListMenuController : public PopupMenuController {
 public:
  NESTED_ENUM(InitializeMenuType, SEND_LIVES, ASK_FOR_LIVES);

  static void Describe(Type<FacebookFriendsListMenuController> aType);

 private:
  Ref<Text> titleText;
  Ref<Text> actionButtonText;
  Ref<Text> statusText;
  Ref<Button> facebookConnectButton;
  Asset<Template> friendTemplate;
  Ref<Object> content;
  // The value used unless the authored data sets another.
  InitializeMenuType menuType = InitializeMenuType::SEND_LIVES;
};

}  // namespace zyla
