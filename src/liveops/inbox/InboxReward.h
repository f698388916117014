// What an inbox message pays. It is a plain value, so a claim can finish after its row and its menu are gone.
#pragma once

#include <optional>

#include "state/catalogue/UnlockableContent.h"
#include "state/currency/Currencies.h"
#include "state/records/InboxSaveData.h"

namespace zyla {

struct InboxReward {
  static constexpr const char* ITEM_TYPE_ID = "item";
  static constexpr const char* CURRENCY_TYPE_ID = "currency";

  // Nothing, and an error line, when the message promises something that the game does not know.
  static std::optional<InboxReward> Of(const InboxMessageData& aMessage, const ItemCatalogue& aCatalogue);

  std::string DisplayName() const;
  // Records the claim and pays, unless the message has been claimed already.
  void Claim() const;

  InboxMessageData message;
  std::optional<UnlockableContent> item;
  Currencies currency = Currencies::LIVES;  // when it is no item

 private:
  void PayItem() const;
};

}  // namespace zyla
