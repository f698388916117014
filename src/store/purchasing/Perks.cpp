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
  const char* name;
  const char* monthlyName;
};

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
  return lLast;
}

void GrantRandomItem() {
  std::vector<UnlockableContent> lItems = MasterInventory::Read().Values();
  Utilities::ShuffleArray(lItems);
  const UnlockableContent* lItem = DrawByRarity(lItems);
  if (!lItem) return Log::Error("[IAP Manager] - There is no item to grant.");
  Log::Info("[IAP Manager] - Granting random item: {}", lItem->contentName);
  if (!MasterInventory::GrantOrRefund(*lItem))
    Log::Info("[IAP Manager] - random item already owned. Rewarding refund value instead.");
}

void Pay(const Perk& aPerk, SubscriptionData aRecord) {
  PersistentGameData& lGame = *PersistentGameData::Instance();
  const DateTime lNow = PlayFabManager::ServerTime();
  if (lNow >= aRecord.LastDailyRewardDate().Date().AddDays(1)) {
    Log::Info("[IAP Manager] - Dispensing {} daily reward.", aPerk.name);
    lGame.ZylaBucks().AddValue(aPerk.dailyBucks);
    aRecord.lastDailyRewardDate = lNow.ToString();
  }
  if (lNow >= OrvoExtensions::NextMonth(aRecord.LastMonthlyRewardDate()).Date()) {
    Log::Info("[IAP Manager] - Dispensing {} monthly reward", aPerk.monthlyName);
    MasterInventory::WhenLoaded({Owner::Run(), GrantRandomItem});
    aRecord.lastMonthlyRewardDate = lNow.ToString();
  }
  lGame.Subscriptions().SetSubscriptionData(std::move(aRecord));
}

void Process(const Perk& aPerk) {
  for (const std::string& lId : aPerk.recordIds) {
    if (const auto* lRecord = PersistentGameData::Instance()->Subscriptions().GetSubscriptionData(lId))
      return Pay(aPerk, *lRecord);
  }
  Log::Info("[IAP Manager] - Unable to process {}. Missing subscription data.", aPerk.name);
}

}  // namespace

void ProcessSubPack() {
  Process({.recordIds = {"zyla_pack"}, .dailyBucks = 250, .name = "Sub Pack", .monthlyName = "Sub pack"});
}

void ProcessVipPack() {
  Process({.recordIds = {"zyla_vip", "zyla_vip_weekly", "zyla_vip_annual"},
           .dailyBucks = 750,
           .name = "Sub Vip",
           .monthlyName = "Sub Vip"});
}

}  // namespace zyla::Perks
