// Gifts by mail: the form of a message wherever it comes from, the messages made on this device, and which have been
// claimed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "state/records/SaveRecord.h"

namespace zyla {

struct InboxText {
  static void Describe(Type<InboxText> aType);

  std::string languageCode;
  std::string title;
};

struct InboxMessageData {
  static void Describe(Type<InboxMessageData> aType);

  // The first text in that language, or null.
  const InboxText* FindText(std::string_view aLanguageCode) const;

  std::string messageId;
  std::string rewardTypeId;  // "item" or "currency"
  std::string rewardId;      // an item's id, or the number of a currency
  int amount = 0;
  std::string startDate;
  std::string endDate;
  bool isClaimPermanent = false;
  std::vector<InboxText> texts;
};

// The backend's "Inbox" value: a player's own, or with no id the one for everybody.
struct InboxPayload {
  static void Describe(Type<InboxPayload> aType);

  std::string playFabId;
  std::vector<InboxMessageData> messages;
};

struct ClaimedMessage {
  static void Describe(Type<ClaimedMessage> aType);

  ClaimedMessage() = default;
  ClaimedMessage(std::string aMessageId, DateTime aExpiration);

  std::string messageId;
  std::string expirationDate;
};

class InboxSaveData : public SaveRecord {
 public:
  static void Describe(Type<InboxSaveData> aType);

  std::vector<InboxMessageData> Messages() const { return messagesById.Values(); }
  bool Contains(const std::string& aMessageId) const { return messagesById.Contains(aMessageId); }
  bool TryAddMessageData(const InboxMessageData& aData) { return AnnounceIf(messagesById.Add(aData)); }
  bool TryRemoveMessageData(const std::string& aMessageId) { return AnnounceIf(messagesById.Remove(aMessageId)); }

  // A claim counts until it expires, and only then can it be made again.
  bool IsMessageClaimed(const std::string& aClaimedMessageId) const;
  bool MarkMessageClaimed(const ClaimedMessage& aClaimedMessage);
  DateTime GetClaimedMessageExpiration(const std::string& aClaimedMessageId) const;

 private:
  RecordMap<InboxMessageData, &InboxMessageData::messageId> messagesById;
  RecordMap<ClaimedMessage, &ClaimedMessage::messageId> claimedMessagesById;
};

}  // namespace zyla
