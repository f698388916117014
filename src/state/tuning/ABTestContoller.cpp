/*
 * Collects remotely tuned payloads and switches into one controller that the game queries through
 * getters. Initialize picks the source: treatment variables from PlayFab, or remote configuration,
 * possibly after waiting for its activation. Both routes look keys up in the Keys table and go
 * through Read, which calls the key's parse routine and catches its Error, so a bad payload
 * neither changes its member nor stops the others. Product overrides are also passed on to
 * purchaseList, which must be set beforehand.
 */
#include "state/tuning/ABTestContoller.h"

#include "engine/base/Strings.h"
#include "engine/data/JsonFields.h"
#include "engine/platform/Log.h"
#include "services/config/RemoteConfig.h"
#include "state/analytics/AnalyticsManager.h"
#include "state/backend/PlayFabManager.h"
#include "state/tuning/FirebaseController.h"

namespace zyla {
namespace {

using Self = ABTestContoller;

// The list of {"payload":[...]}. Throws when any of it can't be read.
template <class T>
std::vector<T> ReadPayload(const std::string& aText) {
  // Errors thrown here end in Read, which logs them under the key's name.
  std::string lError;
  const std::optional<Json> lJson = Json::Parse(aText, &lError);
  if (!lJson) throw Error(lError);
  std::vector<T> lList;
  std::vector<std::string> lProblems;
  if (!lJson->IsObject()) throw Error("The text is not a payload");
  // An object without "payload" gives an empty list. The list overload of Store accepts that, the
  // single-record one refuses it.
  if (lJson->Has("payload")) FromJson((*lJson)["payload"], lList, &lProblems);
  // One bad entry rejects the whole list, so a half-read payload is never stored.
  if (!lProblems.empty()) throw Error(Join(lProblems, "; "));
  return lList;
}

template <class T>
void Store(T& aRecord, const std::string& aText) {
  // The first entry is used and further ones are ignored. The checks come before the assignment,
  // so a refused payload leaves aRecord as it was.
  std::vector<T> lList = ReadPayload<T>(aText);
  if (lList.empty()) throw Error("The payload is empty");
  aRecord = std::move(lList.front());
}

template <class T>
void Store(std::optional<T>& aRecord, const std::string& aText) {
  // Read into a local first: if this throws, an optional that was empty stays empty and its getter
  // still answers null.
  T lRead;
  Store(lRead, aText);
  aRecord = std::move(lRead);
}

template <class T>
void Store(std::vector<T>& aList, const std::string& aText) {
  // An empty payload is valid here and clears the list.
  aList = ReadPayload<T>(aText);
}

// The text is the bare switch, not a JSON payload. "TRUE" turns it on; anything else, "1"
// included, turns it off without an error.
void Store(bool& aSwitch, const std::string& aText) { aSwitch = EqualsIgnoreCase(aText, "true"); }

// A parse routine, given the member that holds the payload or the method that reads it.
template <auto Member>
void Into(Self& aController, const std::string& aText) {
  // Each instantiation is a plain function that fits Key::parse. The private members are named as
  // template arguments inside Keys, which has access to them, so this free function needs none of
  // its own.
  if constexpr (std::is_member_function_pointer_v<decltype(Member)>) {
    (aController.*Member)(aText);
  } else {
    // The member's type picks the overload. A new overload belongs above this template, because a
    // call on a type such as bool doesn't find functions declared later.
    Store(aController.*Member, aText);
  }
}

template <class T>
void LogTemplate(std::vector<T> aExamples) {
  // Uses the same wrapper that ReadPayload expects.
  Log::Info("{}", Json::Object({{"payload", ToJson(aExamples)}}).Dump());
}

}  // namespace

// One row of the key table: where a key may come from and how its text is taken in.
struct ABTestContoller::Key {
  // RemoteOnly keys are not served to PlayFab: a treatment variable for one is reported as
  // invalid, just like an unknown name.
  enum class Source { Both, RemoteOnly };

  // Must contain no underscore, since ParseVariableName cuts a variable's name at the first one.
  const char* name;
  Source source;
  // Reports failure by throwing Error, which is the type that Read catches.
  void (*parse)(ABTestContoller&, const std::string&);
  const char* found;  // the log line on reading it, or null for none
};

const std::vector<Self::Key>& ABTestContoller::Keys() {
  using enum Key::Source;
  // Built on the first call and constant from then on, so the pointers FindKey returns stay valid.
  // InitializeWithFirebase reads the keys in this order.
  static const std::vector<Key> kKeys = {
      {PRODUCT_OVERRIDE_KEY, Both, Into<&Self::ParsePurchasePayload>, "Product override payload was found."},
      {STORE_OVERRIDE_KEY, Both, Into<&Self::abStorePayload>, "Store layout override payload was found."},
      {ADVERTISEMENT_OVERRIDE_KEY, Both, Into<&Self::abAdvertisementPayload>,
       "Advertisement override payload was found."},
      {INTERSTITIAL_AD_OVERRIDE_KEY, Both, Into<&Self::abInterstitialAdPayload>,
       "Interstitial ad override payload was found."},
      {MATCH3_OVERRIDE_KEY, Both, Into<&Self::abMatch3Data>, "Match 3 override payload was found."},
      {ECONOMY_OVERRIDE_KEY, Both, Into<&Self::abEconomyData>, "Economy override payload was found."},
      {SUB_POPUP_OVERRIDE_KEY, Both, Into<&Self::abSubPopupData>, "Sub Popup override payload was found."},
      {ZAZUDEDAZUDE_OVERRIDE_KEY, Both, Into<&Self::aBZazudedazudeData>, "Zazudedazude override payload was found."},
      {PROGRESSION_CHEST_OVERRIDE_KEY, Both, Into<&Self::abProgressionChestData>,
       "Progression Chest override payload was found."},
      {PET_OVERRIDE_KEY, Both, Into<&Self::abPetData>, "Pet override payload was found."},
      {ZIDOVEVUVID_OVERRIDE_KEY, Both, Into<&Self::ParseZidovevuvidPayload>, "Zidovevuvid override payload was found."},
      {REWARDED_VIDEO_FORMAT_OVERRIDE_KEY, Both, Into<&Self::useOldRewardedVideoFormat>, nullptr},
      {ROOM_CUSTOMIZATION_OVERRIDE_KEY, Both, Into<&Self::abRoomCustomizationPayload>,
       "Room Customization override payload was found."},
      {SERVER_FLASH_SALE_DATA, Both, Into<&Self::flashSaleServerData>, "Flash sale server data was found."},
      {DOUBLE_HC_OVERRIDE_KEY, RemoteOnly, Into<&Self::allowDoubleHCRewards>, "Double HC override payload was found."},
      {NOTIFICATION_OVERRIDE_KEY, RemoteOnly, Into<&Self::useOldNotifications>,
       "Notification override payload was found."},
      {AGE_GATE_OVERRIDE_KEY, RemoteOnly, Into<&Self::showAgeGate>, "Age gate override payload was found."},
      {DAILY_REWARD_OVERRIDE_KEY, RemoteOnly, Into<&Self::useOldDailyRewardFlow>,
       "Daily Reward override payload was found."},
      {MATCH_THREE_BANNER_ADD_KEY, RemoteOnly, Into<&Self::showBannerAdsInMatch3>,
       "Match 3 banner ad override payload was found."},
      {SERVER_CALENDAR_REWARD_DATA, RemoteOnly, Into<&Self::calendarRewardServerData>,
       "Calendar reward server data was found."},
      {THREE_CARD_MONTE_KEY, RemoteOnly, Into<&Self::abThreeCardMonteData>, "Three card monte data was found."},
      {STORE_DAILY_DOUBLER_KEY, RemoteOnly, Into<&Self::useStoreDailyDoubler>,
       "Store Daily Reward Doubler override payload was found."},
      {PRICE_SEGMENTATION_GROUP_DATA, Both, Into<&Self::abPriceSegmentationGroupData>,
       "Price segmentation group data was found."},
      {LOSS_AVERSION_OVERRIDE_KEY, Both, Into<&Self::abLossAversionData>, "Loss Aversion Stack data was found."},
      {PIGGY_BANK_OVERRIDE_KEY, Both, Into<&Self::aBPiggyBankData>, "Piggy Bank data was found."},
      {HOME_SCREEN_OFFER_OVERIDE_KEY, RemoteOnly, Into<&Self::showHomeScreenOffers>,
       R"("Home Screen Offer Merchandising" override payload was found.)"},
      {DIALOGUE_NOTIFICATION_OVERRIDE_KEY, RemoteOnly, Into<&Self::useDialogueNotifications>,
       R"("Dialogue Notifications" override payload was found.)"},
  };
  return kKeys;
}

const Self::Key* ABTestContoller::FindKey(std::string_view aName) {
  for (const Key& lKey : Keys()) {
    if (aName == lKey.name) return &lKey;
  }
  return nullptr;
}

void ABTestContoller::Describe(Type<ABTestContoller> aType) {
  // offerUpsellData has no row in Keys, so this description is its way in.
  aType.Field("testType", &Self::testType)
      .Field("aBZazudedazudeData", &Self::aBZazudedazudeData)
      .Field("abThreeCardMonteData", &Self::abThreeCardMonteData)
      .Field("offerUpsellData", &Self::offerUpsellData)
      .Field("zidovevuvidRecipeDataContainer", &Self::zidovevuvidRecipeDataContainer);
}

void ABTestContoller::Initialize(Callback<> aOnInitialized) {
  // A second call returns at once, and its callback is neither stored nor called.
  if (std::exchange(initialized, true)) return;
  onInitialize = std::move(aOnInitialized);
  Log::Info("[AB Test Controller] - Initializing...");
  // Overrides whatever testType was authored, so the PlayFab branch below is out of reach in the
  // live environment.
  if (PlayFabManager::IsLiveEnvironment()) testType = ABTestType::FIREBASE;
  if (testType == ABTestType::PLAYFAB) {
    InitializeWithPlayFab(PlayFabManager::CurrentUser().treatmentAssignment);
    // On this route the callback runs before Initialize returns; on the other it may come later,
    // after activation.
    return onInitialize();
  }
  const Ref<FirebaseController> lRemote = FirebaseController::Instance();
  if (!lRemote) return InitializeWithFirebase();
  lRemote->WaitForRemoteConfigActivation({this, &Self::InitializeWithFirebase});
}

void ABTestContoller::InitializeWithFirebase() {
  Log::Info("[AB Test Controller] - Initializing with firebase...");
  const RemoteConfig::Values& lValues = RemoteConfig::Current().AllValues();
  // The mere presence of the key counts, not its value. With it, a non-development environment
  // reads nothing and keeps its defaults, but onInitialize still runs.
  if (!lValues.Contains(DEVELOPMENT_ONLY_KEY) || PlayFabManager::IsDevEnvironment()) {
    for (const Key& lKey : Keys()) {
      // Keys absent from the configuration are skipped, which leaves their members at the
      // defaults.
      if (const std::string* lText = lValues.Find(lKey.name)) Read(lKey, *lText);
    }
  }
  onInitialize();
}

void ABTestContoller::InitializeWithPlayFab(const std::optional<TreatmentAssignment>& aAssignment) {
  Log::Info("[AB Test Controller] - Initializing with playfab...");
  if (!aAssignment) return Log::Info("[AB Test Controller] - No AB assignments found.");
  Log::Info("[AB Test Controller] - User AB variants: {}", Join(aAssignment->variants, ","));
  for (const auto& [lName, lValue] : aAssignment->variables) {
    const auto [lKeyName, lTestId] = ParseVariableName(lName);
    // "PetOverride_12" is looked up as "PetOverride", with "12" as the test's id. The lookup is
    // case-sensitive.
    if (const Key* lKey = FindKey(lKeyName); lKey && lKey->source == Key::Source::Both) {
      Read(*lKey, lValue);
    } else {
      Log::Error("[AB Test Controller] - An invalid key '{}' was found. Skipping operation.", lName);
      ReportInvalidKey(lKeyName, lTestId, lName);
    }
  }
  // Of several product payloads, the first has the last word.
  if (abPurchasePayload.size() > 1) MatchProducts(abPurchasePayload.front());
}

std::pair<std::string, std::string> ABTestContoller::ParseVariableName(const std::string& aVariableName) {
  // Cuts at the first underscore: "PetOverride_7_b" gives "PetOverride" and "7_b". Without one,
  // the id has to be set apart, because npos + 1 wraps to 0 and substr would return the whole name
  // again.
  const size_t lMark = aVariableName.find('_');
  return {aVariableName.substr(0, lMark), lMark == std::string::npos ? "" : aVariableName.substr(lMark + 1)};
}

void ABTestContoller::ReportInvalidKey(const std::string& aKey, const std::string& aTestId, const std::string&) {
  AnalyticsManager::LogEvent("ab_invalid_key", {{"ab_key", aKey}, {"ab_test_id", aTestId}});
}

void ABTestContoller::ReportParseFail(const std::string& aKey, const std::string& aTestId) {
  AnalyticsManager::LogEvent("ab_parse_error", {{"ab_key", aKey}, {"ab_test_id", aTestId}});
}

void ABTestContoller::ReportInvalidProduct(const std::string& aKey, const std::string& aTestId,
                                           const std::string& aProductName, const std::string&) {
  AnalyticsManager::LogEvent("ab_invalid_product",
                             {{"ab_key", aKey}, {"ab_product_name", aProductName}, {"ab_test_id", aTestId}});
}

bool ABTestContoller::Apply(std::string_view aKey, const std::string& aText) {
  const Key* lKey = FindKey(aKey);
  // Takes keys of either source. The answer tells whether the key exists, not whether the text
  // could be read, as Read keeps parse errors to itself.
  if (lKey) Read(*lKey, aText);
  return lKey != nullptr;
}

void ABTestContoller::Read(const Key& aKey, const std::string& aText) {
  try {
    aKey.parse(*this, aText);
    // Reached only when parse didn't throw, so the line confirms a payload that was taken in.
    if (aKey.found) Log::Info("[AB Test Controller] - {}", aKey.found);
  } catch (const Error& lError) {
    Log::Error("[AB Test Controller] - Failed to parse '{}' payload. Error: {}", aKey.name, lError.what());
  }
}

void ABTestContoller::ParsePurchasePayload(const std::string& aText) {
  // Payloads pile up instead of replacing one another. ReadPayload throws before push_back runs,
  // so a bad one adds nothing.
  abPurchasePayload.push_back(ReadPayload<ABPurchaseData>(aText));
  // Attached as soon as it arrives, so a later payload overrides an earlier one until
  // InitializeWithPlayFab attaches the first again.
  MatchProducts(abPurchasePayload.back());
}

void ABTestContoller::MatchProducts(const std::vector<ABPurchaseData>& aProducts) const {
  // Without a list the payloads are still kept and available through ABPurchasePayload.
  if (!purchaseList) return;
  for (const ABPurchaseData& lProduct : aProducts) {
    // An unknown product is logged and skipped; the rest of the payload still applies.
    if (purchaseList->AttachABData(lProduct)) continue;
    Log::Error("[AB Test Controller] - An invalid name '{}' was found. Skipping product.", lProduct.productName);
  }
}

void ABTestContoller::ParseZidovevuvidPayload(const std::string& aText) {
  // The qualifier is needed because the method of the same name hides the type inside this class.
  zyla::ABZidovevuvidData lEvent;
  Store(lEvent, aText);
  const bool lHasDates = DateTime::Parse(lEvent.startDateUtc) && DateTime::Parse(lEvent.endDateUtc);
  // A titled event needs both dates. One without a title passes undated and switches the event
  // off, since ABZidovevuvidData answers null for it.
  if (!lEvent.title.empty() && !lHasDates) throw Error("The event's dates can't be read");
  abZidovevuvidData = std::move(lEvent);
  // Follows the assignment, because it copies the recipes from the member.
  WriteZidovevuvidDataToAsset();
}

void ABTestContoller::WriteZidovevuvidDataToAsset() {
  if (zidovevuvidRecipeDataContainer) zidovevuvidRecipeDataContainer->recipes = abZidovevuvidData.recipes;
}

const InterstitialAdData* ABTestContoller::ABInterstitalAdData() const {
  // The first entry stands for the whole payload. The pointer leads into the list, so it must not
  // be kept across a later payload for this key.
  return abInterstitialAdPayload.empty() ? nullptr : &abInterstitialAdPayload.front();
}

const ABMatch3Data* ABTestContoller::AbMatch3Data() const {
  return abMatch3Data.empty() ? nullptr : &abMatch3Data.front();
}

const ThreeCardMonteData* ABTestContoller::ThreeCardMonteData() const {
  return abThreeCardMonteData ? &*abThreeCardMonteData : nullptr;
}

const ABZazudedazudeData* ABTestContoller::ABZazudedazudeData() const {
  return aBZazudedazudeData ? &*aBZazudedazudeData : nullptr;
}

const ABProgressionChestData* ABTestContoller::ABProgressionChestData() const {
  // This member is not optional, so a payload that never came is recognised by having no tiers.
  return abProgressionChestData.rewardTiers.empty() ? nullptr : &abProgressionChestData;
}

const ABZidovevuvidData* ABTestContoller::ABZidovevuvidData() const {
  return abZidovevuvidData.title.empty() ? nullptr : &abZidovevuvidData;
}

void ABTestContoller::GenerateJSONTemplates() {
  // Nested lists get at least one blank entry, so that the logged example shows the fields of the
  // records inside them.
  const ABPurchaseData lProduct{.rewardSegments = {{.rewards = {{}, {}}}}};
  ABMatch3Data lMatch3;
  lMatch3.swaps.Add(1, 15);
  LogTemplate<ABPurchaseData>({lProduct, lProduct});
  LogTemplate<AdvertisementData>({{.rewardDefinitions = {{}}}});
  LogTemplate<ABMatch3Data>({lMatch3});
  LogTemplate<ABRoomOptionSet>({{"1.3.1", {{false, 0}, {true, 0}, {false, 10}}}});
  LogTemplate<zyla::ABZazudedazudeData>({{3000, 1000, 100, 1, false}});
  LogTemplate<zyla::ABProgressionChestData>({{.rewardTiers = {{10, 1000, 1}, {20, 2000, 1}, {30, 5000, 1}}}});
  LogTemplate<zyla::ABPetData>({{true, 4}});
  LogTemplate<zyla::ABZidovevuvidData>({zyla::ABZidovevuvidData::CreateTemplate()});
  LogTemplate<zyla::ABLossAversionStackData>({{true, true}});
  LogTemplate<zyla::ABPiggyBankData>({{true, 3000, 5000}});
  LogTemplate<FlashSaleOfferServerData>({{.productsDefinitions = {{}}}});
  LogTemplate<CalendarReward>({CalendarReward()});
  // The round brackets matter: they make ten zeros, where braces would make a list with the single
  // value 10.
  LogTemplate<zyla::ThreeCardMonteData>({{1, std::vector<int>(10)}});
}

}  // namespace zyla
