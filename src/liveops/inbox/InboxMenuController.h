// The home screen's list of gifts by mail, from three sources: the title data, the player's user data and the save.
// It is built on every visit, so that its badge is right before it is opened.
//
// A player's own message is paid only once the backend has let go of it, and stays in the cache until then: a failed
// write loses nothing.
#pragma once

#include <optional>
#include <vector>

#include "liveops/inbox/InboxMessage.h"
#include "shell/panels/PopupMenuController.h"
#include "state/backend/PlayFabModels.h"

namespace zyla {

class Template;

class InboxMenuController : public PopupMenuController {
 public:
  static void Describe(Type<InboxMenuController> aType);

  // Asks the backend for the player's messages, and then builds the rows.
  void Initialize();
  // Does nothing while that message's claim is under way.
  void Claim(const InboxMessage& aRow, Callback<> aOnRewardClaimed = {});
  // From the top, one after another, until one fails.
  void CollectAllRewards();
  // The empty text, the badge and Collect All, after a row has come, gone or become payable.
  void RefreshFrame() const;

 private:
  using Origin = InboxMessage::MessageOrigin;
  enum class Verdict { Show, Withhold, Discard };

  void OnCreate() override;
  void OnEndOfFrame() override;
  void PrepareOpen() override;
  void FinalizeClose() override;

  void ReceiveUserData(const BackendData& aData);
  void Rebuild();
  void ReadCatalogueAndBuild();
  void BuildRows();
  void AddRows(std::vector<InboxMessageData> aMessages, Origin aOrigin);
  Verdict Judge(const InboxMessageData& aMessage) const;
  void RemoveFromSource(const std::string& aMessageId, Origin aOrigin);
  std::vector<Ref<InboxMessage>>::const_iterator FirstCollectable() const;

  void ClaimFromBackend(const InboxReward& aReward, const Callback<>& aOnRewardClaimed);
  void HandleWriteFailed(const std::string& aMessageId, const std::string& aReport);
  // Takes the message from its source, records the claim, pays, and drops its row.
  void RewardAndDeactivate(const InboxReward& aReward, Origin aOrigin, const Callback<>& aOnRewardClaimed);
  void RemoveMessage(const Ref<InboxMessage>& aRow);
  Ref<InboxMessage> FindRow(const std::string& aMessageId) const;

  Ref<Object> content;
  Asset<Template> messageTemplate;
  Ref<Object> collectAllButton;
  Ref<Object> inboxNotification;
  Ref<Object> inboxEmptyTextContainer;
  Ref<Object> claimEffect;

  std::vector<Ref<InboxMessage>> messages;
  OrderedSet<std::string> pendingWrites;
  std::optional<InboxPayload> inboxCache;
  std::optional<InboxPayload> titleInboxCache;
  ItemCatalogue masterInventory;
  bool wasInitialized = false;
  bool isDirty = false;
};

}  // namespace zyla
