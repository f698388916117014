/*
 * Reads the catalogue of wearable items and works out what an item is worth in stars. Read parses
 * the text through the Describe methods, logs what went wrong, and GetDictionary indexes the items
 * by id. Star values are not stored but worked out on each call, because they depend on when the
 * player last used the item and on the server's time.
 */
#include "state/catalogue/UnlockableContent.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/data/JsonFields.h"
#include "state/PersistentGameData.h"
#include "state/backend/PlayFabManager.h"

namespace zyla {
namespace {

constexpr int kStarCooldownDays = 2;

}  // namespace

void StyleLevel::Describe(Type<StyleLevel> aType) {
  aType.Field("myStyle", &StyleLevel::myStyle).Field("stars", &StyleLevel::stars);
}

// The strings are the names used in the catalogue text, so they have to stay when a member is
// renamed. The repeat check is registered to run after reading, when the styles are filled in.
void UnlockableContent::Describe(Type<UnlockableContent> aType) {
  aType.Field("myGuid", &UnlockableContent::myGuid)
      .Field("contentName", &UnlockableContent::contentName)
      .Field("displayName", &UnlockableContent::displayName)
      .Field("iconName", &UnlockableContent::iconName)
      .Field("assetBundleName", &UnlockableContent::assetBundleName)
      .Field("translationBase", &UnlockableContent::translationBase)
      .Field("myContentType", &UnlockableContent::myContentType)
      .Field("myRarity", &UnlockableContent::myRarity)
      .Field("styles", &UnlockableContent::styles)
      .Field("purchaseValue", &UnlockableContent::purchaseValue)
      .Field("refundValue", &UnlockableContent::refundValue)
      .Field("canPurchaseWithAd", &UnlockableContent::canPurchaseWithAd)
      .AfterRead(&UnlockableContent::ReportRepeatedStyles);
}

float UnlockableContent::RarityWeight() const {
  switch (myRarity) {
    case Rarity::COMMON:
      return COMMON_WEIGHT;
    case Rarity::UNCOMMON:
      return UNCOMMON_WEIGHT;
    case Rarity::RARE:
      return RARE_WEIGHT;
    case Rarity::VERY_RARE:
      return VERY_RARE_WEIGHT;
    case Rarity::LEGENDARY:
      return LEGENDARY_WEIGHT;
    case Rarity::EXCLUSIVE:
      return EXCLUSIVE_WEIGHT;
  }
  // Reached only by a number that is no member of the enum. It weighs as little as EXCLUSIVE.
  return 0;
}

int UnlockableContent::GetCalculatedStarValue(Style aStyle) const {
  const auto lLevel = std::ranges::find(styles, aStyle, &StyleLevel::myStyle);
  if (lLevel == styles.end()) return 0;
  // Integer division rounds down, so taking away the half rounds the rest up: 5 stars become 3,
  // and 1 stays 1.
  return WasWornRecently() ? lLevel->stars - lLevel->stars / 2 : lLevel->stars;
}

// Each style is halved by itself before adding: two styles of 3 stars give 2 + 2 = 4 after a
// recent wear, not 3.
int UnlockableContent::TotalStarLevel() const {
  int lTotal = 0;
  for (const StyleLevel& lLevel : styles) lTotal += GetCalculatedStarValue(lLevel.myStyle);
  return lTotal;
}

// False without a loaded game or when the player does not own the item. Used on the 1st at 10:00,
// it counts as recent until just before the 3rd at 10:00.
bool UnlockableContent::WasWornRecently() const {
  const Ref<PersistentGameData> lGame = PersistentGameData::Instance();
  const UnlockableContentData* lOwned = lGame ? lGame->UnlockableContent().TryGetUnlockableContent(myGuid) : nullptr;
  return lOwned && lOwned->LastUsedDate().AddDays(kStarCooldownDays) > PlayFabManager::ServerTime();
}

// Only logs. Both entries stay, and GetCalculatedStarValue reads the first.
void UnlockableContent::ReportRepeatedStyles() const {
  OrderedSet<Style> lSeen;
  for (const StyleLevel& lLevel : styles) {
    if (!lSeen.Add(lLevel.myStyle)) Log::Info("[Unlockable Content] - {} lists {} twice.", myGuid, lLevel.myStyle);
  }
}

void UnlockableContentInventory::Describe(Type<UnlockableContentInventory> aType) {
  aType.Field("content", &UnlockableContentInventory::content);
}

ItemCatalogue UnlockableContentInventory::Read(std::string_view aJson) {
  UnlockableContentInventory lInventory;
  std::vector<std::string> lProblems;
  FromJsonText(aJson, lInventory, &lProblems);
  for (const std::string& lProblem : lProblems) Log::Error("[Unlockable Content] - In the catalogue: {}", lProblem);
  ItemCatalogue lCatalogue;
  lInventory.GetDictionary(lCatalogue);
  return lCatalogue;
}

void UnlockableContentInventory::GetDictionary(ItemCatalogue& aDictionary) const {
  // Missing content differs from an empty list: the first leaves the map untouched, the second
  // clears it.
  if (!content) return;
  aDictionary.Clear();
  for (const UnlockableContent& lItem : *content) {
    if (!aDictionary.Add(lItem.myGuid, lItem)) Log::Warning("[Unlockable Content] - {} is listed twice.", lItem.myGuid);
  }
}

}  // namespace zyla
