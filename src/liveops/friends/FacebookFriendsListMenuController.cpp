/*
 * Runs one row of the friends popup and registers the fields of both row and menu. A row shows its
 * friend's name at once and the picture when the friend announces it; whether the row is picked is
 * read from its tick.
 */
#include "liveops/friends/FacebookFriendsListMenuController.h"

#include "engine/Engine.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"

namespace zyla {

void FacebookFriendInstanceController::Describe(Type<FacebookFriendInstanceController> aType) {
  using Row = FacebookFriendInstanceController;
  aType.Field("playerNameText", &Row::playerNameText)
      .Field("playerSprite", &Row::playerSprite)
      .Field("toggleSprite", &Row::toggleSprite)
      .Field("toggleBoxSprite", &Row::toggleBoxSprite)
      .Field("toggleButton", &Row::toggleButton)
      .Action("ToggleButton", &Row::ToggleButton);
}

void FacebookFriendInstanceController::Initialize(std::shared_ptr<FacebookFriend> aFriend) {
  friendData = std::move(aFriend);
  playerNameText->SetText(friendData->name);
  // The picture is read when the event is raised, not now, because it may still be empty here.
  friendData->OnProfilePicReceived.Add(
      this, [this] { playerSprite->SetSprite(Sprite::FromTexture(friendData->profilePic)); });
}

void FacebookFriendInstanceController::SetToggle(bool aToggle) {
  toggleSprite->SetActive(aToggle);
  // Raised after the tick has changed, and for unticking too, so a listener has to ask IsSelected
  // which it was.
  OnFriendSelected.Raise(*this);
}

bool FacebookFriendInstanceController::IsSelected() const { return toggleSprite->IsActiveSelf(); }

void FacebookFriendInstanceController::SetAvailability(bool aIsAvailable) {
  toggleButton->SetInteractable(aIsAvailable);
  toggleBoxSprite->SetActive(aIsAvailable);
  // Switched off directly rather than through SetToggle, so OnFriendSelected is not raised.
  toggleSprite->SetActive(false);
}

void FacebookFriendsListMenuController::Describe(Type<FacebookFriendsListMenuController> aType) {
  using Menu = FacebookFriendsListMenuController;
  PopupMenuController::Describe(aType);
  aType.Field("titleText", &Menu::titleText)
      .Field("actionButtonText", &Menu::actionButtonText)
      .Field("statusText", &Menu::statusText)
      .Field("facebookConnectButton", &Menu::facebookConnectButton)
      .Field("friendTemplate", &Menu::friendTemplate)
      .Field("content", &Menu::content)
      .Field("menuType", &Menu::menuType);
}

}  // namespace zyla
