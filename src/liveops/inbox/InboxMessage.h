// One row of the inbox. It only shows its reward; the menu runs the claim.
#pragma once

#include "engine/scene/Component.h"
#include "liveops/inbox/InboxReward.h"

namespace zyla {

class Button;
class Image;
class InboxMenuController;
class Text;

class InboxMessage : public Component {
 public:
  // The save, the player's user data, and the title data that every player shares.
  NESTED_ENUM(MessageOrigin, LOCAL = 1, SERVER, GLOBAL);

  static void Describe(Type<InboxMessage> aType);

  void Initialize(const Ref<InboxMenuController>& aParent, InboxReward aReward, MessageOrigin aOrigin);

  const std::string& MessageId() const { return reward.message.messageId; }
  const InboxReward& Reward() const { return reward; }
  MessageOrigin Origin() const { return origin; }
  // False while its currency is full: a claim then would pay nothing.
  bool CanBePaid() const;

 private:
  void MessageOnClick();
  std::string Title() const;
  void LoadItemPicture();
  void FollowCurrency();
  void Refresh();

  Ref<Image> messageImage;
  Ref<Text> title;
  Ref<Text> amount;
  Ref<Text> expirationDate;
  Ref<Button> getRewardButton;

  Ref<InboxMenuController> parent;
  InboxReward reward;
  MessageOrigin origin = MessageOrigin::LOCAL;
};

}  // namespace zyla
