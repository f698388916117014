/*
 * Pays the two perks out of the subscription records in the save. Process finds a perk's record,
 * and Pay adds the daily bucks, stores the record and, if the month is due, waits for the
 * catalogue before GrantMonthlyItem draws an item. The day and the month are judged apart, both by
 * server time. The saved record is the shared state, and it is read afresh once the wait is over.
 */
#include "store/purchasing/Perks.h"

#include "engine/Engine.h"
#include "engine/platform/Random.h"
#include "foundation/utilities/OrvoExtensions.h"
#include "foundation/utilities/Utilities.h"
#include "state/PersistentGameData.h"
#include "state/backend/PlayFabManager.h"
#include "store/purchasing/MasterInventory.h"

namespace zyla::Perks {
namespace {

struct Perk {
  std::vector<std::string> recordIds;  // the first that exists counts
  int dailyBucks;
  const char* missingLine;
  const char* dailyLine;
  const char* monthlyLine;
};

// Walks the items and takes each weight off a number drawn between zero and the total. With
// weights 1 and 3 and a draw of 2.5, the first item leaves 1.5, which is within the second's 3, so
// the second is returned. The pointer leads into aItems and is good only as long as that vector.
const UnlockableContent* DrawByRarity(const std::vector<UnlockableContent>& aItems) {
  float lTotal = 0;
  for (const UnlockableContent& lItem : aItems) lTotal += lItem.RarityWeight();
  float lRemaining = Random::Shared().Range(0.0F, lTotal);
  const UnlockableContent* lLast = nullptr;
  for (const UnlockableContent& lItem : aItems) {
    if (lItem.myRarity == UnlockableContent::Rarity::EXCLUSIVE) continue;
    if (lRemaining <= lItem.RarityWeight()) return &lItem;
    lRemaining -= lItem.RarityWeight();
    lLast = &lItem;
  }
  // A draw that outlasts the walk falls to the last item passed, so null is left for a list with
  // nothing to draw.
  return lLast;
}

// The month's item, once the catalogue's bundle is there.
void OnMasterInventoryLoaded() {
  std::vector<UnlockableContent> lItems = MasterInventory::Read().Values();
  Utilities::ShuffleArray(lItems);
  const UnlockableContent* lItem = DrawByRarity(lItems);
  if (!lItem) return Log::Error("[IAP Manager] - There is no item to grant.");
  Log::Info("[IAP Manager] - Granting random item: {}", lItem->contentName);
  if (!MasterInventory::GrantOrRefund(*lItem))
    Log::Info("[IAP Manager] - random item already owned. Rewarding refund value instead.");
}

bool IsMonthlyDue(const SubscriptionData& aRecord, DateTime aNow) {
  // Date() cuts off the time of day, so the item falls due at midnight and not at the hour of the
  // last grant.
  return aNow >= OrvoExtensions::NextMonth(aRecord.LastMonthlyRewardDate()).Date();
}

// The month is stamped only as its item is granted, in the same frame and so in the same save: a game that ends while
// the catalogue loads, or a catalogue that can't be loaded, leaves the item due at the next daily reset.
void GrantMonthlyItem(const std::string& aRecordId) {
  SubscriptionSaveData& lPerks = PersistentGameData::Instance()->Subscriptions();
  const DateTime lNow = PlayFabManager::ServerTime();
  const SubscriptionData* lRecord = lPerks.GetSubscriptionData(aRecordId);
  if (!lRecord || !IsMonthlyDue(*lRecord, lNow)) return;  // an earlier load has granted it
  if (!MasterInventory::IsLoaded())
    return Log::Warning("[IAP Manager] - The item catalogue could not be loaded. The month's item is still due.");
  SubscriptionData lStamped = *lRecord;
  lStamped.lastMonthlyRewardDate = lNow.ToString();
  lPerks.SetSubscriptionData(std::move(lStamped));
  OnMasterInventoryLoaded();
}

void Pay(const Perk& aPerk, SubscriptionData aRecord) {
  PersistentGameData& lGame = *PersistentGameData::Instance();
  const DateTime lNow = PlayFabManager::ServerTime();
  // A reward taken at 23:50 on the 4th allows the next from 00:00 on the 5th. Missed days are not
  // made up: however long the gap, the bucks are added once.
  if (lNow >= aRecord.LastDailyRewardDate().Date().AddDays(1)) {
    Log::Info("{}", aPerk.dailyLine);
    lGame.ZylaBucks().AddValue(aPerk.dailyBucks);
    aRecord.lastDailyRewardDate = lNow.ToString();
  }
  const bool lIsMonthlyDue = IsMonthlyDue(aRecord, lNow);
  const std::string lId = aRecord.id;
  // This must come before WhenLoaded, which may call back at once: GrantMonthlyItem stamps the
  // month in the saved record, and storing this copy afterwards would wipe the stamp. The id is
  // copied out first because the record is moved away here.
  lGame.Subscriptions().SetSubscriptionData(std::move(aRecord));
  if (lIsMonthlyDue) {
    Log::Info("{}", aPerk.monthlyLine);
    MasterInventory::WhenLoaded({Owner::Run(), [lId] { GrantMonthlyItem(lId); }});
  }
}

void Process(const Perk& aPerk) {
  for (const std::string& lId : aPerk.recordIds) {
    // The search ends at the first record found, so a player with several of a perk's records is
    // still paid once.
    if (const auto* lRecord = PersistentGameData::Instance()->Subscriptions().GetSubscriptionData(lId))
      return Pay(aPerk, *lRecord);
  }
  // Most players have neither perk, so this is no error for them.
  Log::Info("{}", aPerk.missingLine);
}

}  // namespace

void ProcessSubPack() {
  Process({.recordIds = {"zyla_pack"},
           .dailyBucks = 250,
           .missingLine = "[IAP Manager] - Unable to process Sub Pack. Missing subscription data.",
           .dailyLine = "[IAP Manager] - Dispensing Sub Pack daily reward.",
           .monthlyLine = "[IAP Manager] - Dispensing Sub pack monthly reward"});
}

void ProcessVipPack() {
  Process({.recordIds = {"zyla_vip", "zyla_vip_weekly", "zyla_vip_annual"},
           .dailyBucks = 750,
           .missingLine = "[IAP Manager] - Unable to process Sub Vip. Missing subscription data.",
           .dailyLine = "[IAP Manager] - Dispensing Sub Vip daily reward.",
           .monthlyLine = "[IAP Manager] - Dispensing Sub Vip monthly reward"});
}

}  // namespace zyla::Perks
