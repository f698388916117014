/*
 * Describes the inbox messages and decides whether a gift may be claimed. A claim is stored with
 * its expiration date as text, and every check reads that date back and compares it with the
 * server's time. Messages and claims are separate collections, so claiming a message does not
 * remove it.
 */
#include "state/records/InboxSaveData.h"

#include <algorithm>

#include "state/backend/PlayFabManager.h"
#include "state/records/StoredCollections.h"

namespace zyla {

void InboxText::Describe(Type<InboxText> aType) {
  aType.Field("languageCode", &InboxText::languageCode).Field("title", &InboxText::title);
}

void InboxMessageData::Describe(Type<InboxMessageData> aType) {
  aType.Field("messageId", &InboxMessageData::messageId)
      .Field("rewardTypeId", &InboxMessageData::rewardTypeId)
      .Field("rewardId", &InboxMessageData::rewardId)
      .Field("amount", &InboxMessageData::amount)
      .Field("startDate", &InboxMessageData::startDate)
      .Field("endDate", &InboxMessageData::endDate)
      .Field("isClaimPermanent", &InboxMessageData::isClaimPermanent)
      .Field("texts", &InboxMessageData::texts);
}

// The pointer leads into texts and is good only until that vector changes or its message goes
// away. The code must match exactly; there is no fallback to another language here.
const InboxText* InboxMessageData::FindText(std::string_view aLanguageCode) const {
  const auto lText = std::ranges::find(texts, aLanguageCode, &InboxText::languageCode);
  return lText == texts.end() ? nullptr : &*lText;
}

void InboxPayload::Describe(Type<InboxPayload> aType) {
  aType.Field("playFabId", &InboxPayload::playFabId).Field("messages", &InboxPayload::messages);
}

void ClaimedMessage::Describe(Type<ClaimedMessage> aType) {
  aType.Field("messageId", &ClaimedMessage::messageId).Field("expirationDate", &ClaimedMessage::expirationDate);
}

ClaimedMessage::ClaimedMessage(std::string aMessageId, DateTime aExpiration)
    : messageId(std::move(aMessageId)), expirationDate(aExpiration.ToString()) {}

void InboxSaveData::Describe(Type<InboxSaveData> aType) {
  aType.Field("messagesArray", &InboxSaveData::messagesById)
      .Field("claimedMessagesArray", &InboxSaveData::claimedMessagesById);
}

// Uses the server's time, so changing the device's clock does not reopen a claim. At the very
// moment of expiration the claim no longer counts.
bool InboxSaveData::IsMessageClaimed(const std::string& aClaimedMessageId) const {
  return GetClaimedMessageExpiration(aClaimedMessageId) > PlayFabManager::ServerTime();
}

// Answers false and keeps the old expiration while a claim still runs. An expired one is
// overwritten under the same id.
bool InboxSaveData::MarkMessageClaimed(const ClaimedMessage& aClaimedMessage) {
  if (IsMessageClaimed(aClaimedMessage.messageId)) return false;
  claimedMessagesById.Set(aClaimedMessage);
  return AnnounceIf(true);
}

// An id without a claim gives the default date, which IsMessageClaimed relies on being in the
// past.
DateTime InboxSaveData::GetClaimedMessageExpiration(const std::string& aClaimedMessageId) const {
  const ClaimedMessage* lClaim = claimedMessagesById.Find(aClaimedMessageId);
  return lClaim ? ReadStoredDate(lClaim->expirationDate) : DateTime();
}

}  // namespace zyla
