/*
 * Resolves a message into an item or a currency, and pays it when it is claimed. Of settles which
 * of the two it is, so the other methods only ask whether item is set. Claim writes its record
 * before it pays, and reminders are raised last, when the payment has been made.
 */
#include "liveops/inbox/InboxReward.h"

#include "engine/Engine.h"
#include "shell/localization/InventoryLocalizationManager.h"
#include "state/PersistentGameData.h"

namespace zyla {

std::optional<InboxReward> InboxReward::Of(const InboxMessageData& aMessage, const ItemCatalogue& aCatalogue) {
  if (aMessage.rewardTypeId == ITEM_TYPE_ID) {
    if (const UnlockableContent* lItem = aCatalogue.Find(aMessage.rewardId)) return InboxReward{aMessage, *lItem};
    Log::Error("[Inbox Message] - Item with ID '{}' does not exist in the master inventory. Witholding inbox message.",
               aMessage.rewardId);
    return std::nullopt;
  }
  const std::optional<Currencies> lCurrency = ParseCurrency(aMessage.rewardId);
  // Both conditions count: a known currency under another type is refused, and so is an unknown
  // one under the right type.
  if (aMessage.rewardTypeId == CURRENCY_TYPE_ID && lCurrency) return InboxReward{aMessage, std::nullopt, *lCurrency};
  Log::Error("[Inbox Message] - Unknown reward '{}' of type '{}'. Witholding inbox message.", aMessage.rewardId,
             aMessage.rewardTypeId);
  return std::nullopt;
}

std::string InboxReward::DisplayName() const {
  if (!item) return PersistentGameData::Instance()->Currency(currency).DisplayName();
  const std::string lTranslated = InventoryLocalizationManager::GetAltTextName(*item);
  return lTranslated.empty() ? item->displayName : lTranslated;
}

void InboxReward::Claim() const {
  PersistentGameData& lGame = *PersistentGameData::Instance();
  // The record of a permanent claim gets the latest possible date, any other the message's own end
  // date.
  const DateTime lExpiry = message.isClaimPermanent ? DateTime::Max() : ReadStoredDate(message.endDate);
  // Recording doubles as the test for a repeat: when it returns false, nothing is paid.
  if (!lGame.InboxData().MarkMessageClaimed({message.messageId, lExpiry})) return;
  if (item) {
    PayItem();
  } else {
    lGame.Pay(currency, message.amount);
  }
  lGame.OnRemindersChanged.Raise();
}

void InboxReward::PayItem() const {
  PersistentGameData& lGame = *PersistentGameData::Instance();
  // Copies are granted one by one, and one that is not new pays its refund instead. If only the
  // first of 3 is new, the player gets the item and twice its refundValue. An amount of 0 or less
  // grants nothing.
  for (int i = 0; i < message.amount; ++i) {
    const bool lIsNew = lGame.UnlockableContent().TryAddUnlockableContent({.id = item->myGuid, .isNew = true});
    if (!lIsNew) lGame.Pay(Currencies::ZYLA_BUCKS, item->refundValue);
  }
}

}  // namespace zyla
