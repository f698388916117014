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

constexpr const char* DEVELOPMENT_ONLY_KEY = "DevelopmentOnly";

// The list of {"payload":[...]}. Throws when any of it can't be read.
template <class T>
std::vector<T> ReadPayload(const std::string& aText) {
  std::string lError;
  const std::optional<Json> lJson = Json::Parse(aText, &lError);
  if (!lJson) throw Error(lError);
  std::vector<T> lList;
  std::vector<std::string> lProblems;
  if (!lJson->IsObject()) throw Error("The text is not a payload");
  if (lJson->Has("payload")) FromJson((*lJson)["payload"], lList, &lProblems);
  if (!lProblems.empty()) throw Error(Join(lProblems, "; "));
  return lList;
}

template <class T>
void Store(T& aRecord, const std::string& aText) {
  std::vector<T> lList = ReadPayload<T>(aText);
  if (lList.empty()) throw Error("The payload is empty");
  aRecord = std::move(lList.front());
}

template <class T>
void Store(std::optional<T>& aRecord, const std::string& aText) {
  T lRead;
  Store(lRead, aText);
  aRecord = std::move(lRead);
}

template <class T>
void Store(std::vector<T>& aList, const std::string& aText) {
  aList = ReadPayload<T>(aText);
}

void Store(bool& aSwitch, const std::string& aText) { aSwitch = EqualsIgnoreCase(aText, "true"); }

// A parse routine, given the member that holds the payload or the method that reads it.
template <auto Member>
void Into(Self& aController, const std::string& aText) {
  if constexpr (std::is_member_function_pointer_v<decltype(Member)>) {
    (aController.*Member)(aText);
  } else {
    Store(aController.*Member, aText);
  }
}

template <class T>
void LogTemplate(std::vector<T> aExamples) {
  Log::Info("{}", Json::Object({{"payload", ToJson(aExamples)}}).Dump());
}

}  // namespace

struct ABTestContoller::Key {
  enum class Source { Both, RemoteOnly };

  const char* name;
  Source source;
  void (*parse)(ABTestContoller&, const std::string&);
  const char* title;  // in the log, or null for no line
};

const std::vector<Self::Key>& ABTestContoller::Keys() {
  using enum Key::Source;
  static const std::vector<Key> kKeys = {
      {"ProductOverride", Both, Into<&Self::ParsePurchasePayload>, "Product override payload"},
      {"StoreOverride", Both, Into<&Self::abStorePayload>, "Store layout override payload"},
      {"AdvertisementOverride", Both, Into<&Self::abAdvertisementPayload>, "Advertisement override payload"},
      {"InterstitialAdOverride", Both, Into<&Self::abInterstitialAdPayload>, "Interstitial ad override payload"},
      {"MatchThreeOverride", Both, Into<&Self::abMatch3Data>, "Match 3 override payload"},
      {"EconomyOverride", Both, Into<&Self::abEconomyData>, "Economy override payload"},
      {"SubPopupOverride", Both, Into<&Self::abSubPopupData>, "Sub Popup override payload"},
      {"ZazudedazudeOverride", Both, Into<&Self::aBZazudedazudeData>, "Zazudedazude override payload"},
      {"ProgressionChestOverride", Both, Into<&Self::abProgressionChestData>, "Progression Chest override payload"},
      {"PetOverride", Both, Into<&Self::abPetData>, "Pet override payload"},
      {"ZidovevuvidOverride", Both, Into<&Self::ParseZidovevuvidPayload>, "Zidovevuvid override payload"},
      {"RewardedVideoFormatOverride", Both, Into<&Self::useOldRewardedVideoFormat>, nullptr},
      {"RoomCustomizationOverride", Both, Into<&Self::abRoomCustomizationPayload>,
       "Room Customization override payload"},
      {"ServerFlashSaleData", Both, Into<&Self::flashSaleServerData>, "Flash sale server data"},
      {"DoubleHCOverride", RemoteOnly, Into<&Self::allowDoubleHCRewards>, "Double HC override payload"},
      {"NotificationOverride", RemoteOnly, Into<&Self::useOldNotifications>, "Notification override payload"},
      {"AgeGateOverride", RemoteOnly, Into<&Self::showAgeGate>, "Age gate override payload"},
      {"DailyRewardOverride", RemoteOnly, Into<&Self::useOldDailyRewardFlow>, "Daily Reward override payload"},
      {"MatchThreeBannerAdOverride", RemoteOnly, Into<&Self::showBannerAdsInMatch3>,
       "Match 3 banner ad override payload"},
      {"ServerCalendarRewardData", RemoteOnly, Into<&Self::calendarRewardServerData>, "Calendar reward server data"},
      {"ThreeCardMonteOverride", RemoteOnly, Into<&Self::abThreeCardMonteData>, "Three card monte data"},
      {"StoreDailyDoublerOverride", RemoteOnly, Into<&Self::useStoreDailyDoubler>,
       "Store Daily Reward Doubler override payload"},
      {"PriceSegmentationGroupData", Both, Into<&Self::abPriceSegmentationGroupData>, "Price segmentation group data"},
      {"LossAversionOverride", Both, Into<&Self::abLossAversionData>, "Loss Aversion Stack data"},
      {"PiggyBankOverride", Both, Into<&Self::aBPiggyBankData>, "Piggy Bank data"},
      {"HomeSceenOfferOverride", RemoteOnly, Into<&Self::showHomeScreenOffers>,
       R"("Home Screen Offer Merchandising" override payload)"},
      {"DialogueNotificationOverride", RemoteOnly, Into<&Self::useDialogueNotifications>,
       R"("Dialogue Notifications" override payload)"},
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
  aType.Field("testType", &Self::testType)
      .Field("aBZazudedazudeData", &Self::aBZazudedazudeData)
      .Field("abThreeCardMonteData", &Self::abThreeCardMonteData)
      .Field("offerUpsellData", &Self::offerUpsellData)
      .Field("zidovevuvidRecipeDataContainer", &Self::zidovevuvidRecipeDataContainer);
}

void ABTestContoller::Initialize(Callback<> aOnInitialized) {
  if (std::exchange(initialized, true)) return;
  onInitialize = std::move(aOnInitialized);
  Log::Info("[AB Test Controller] - Initializing...");
  if (PlayFabManager::IsLiveEnvironment()) testType = ABTestType::FIREBASE;
  if (testType == ABTestType::PLAYFAB) {
    InitializeWithPlayFab(PlayFabManager::CurrentUser().treatmentAssignment);
    return onInitialize();
  }
  const Ref<FirebaseController> lRemote = FirebaseController::Instance();
  if (!lRemote) return InitializeWithFirebase();
  lRemote->WaitForRemoteConfigActivation({this, &Self::InitializeWithFirebase});
}

void ABTestContoller::InitializeWithFirebase() {
  Log::Info("[AB Test Controller] - Initializing with firebase...");
  const RemoteConfig::Values& lValues = RemoteConfig::Current().AllValues();
  if (!lValues.Contains(DEVELOPMENT_ONLY_KEY) || PlayFabManager::IsDevEnvironment()) {
    for (const Key& lKey : Keys()) {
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
    if (const Key* lKey = FindKey(lKeyName); lKey && lKey->source == Key::Source::Both) {
      Read(*lKey, lValue);
    } else {
      Log::Error("[AB Test Controller] - An invalid key '{}' was found. Skipping operation.", lName);
      AnalyticsManager::LogEvent("ab_invalid_key", {{"ab_key", lKeyName}, {"ab_test_id", lTestId}});
    }
  }
  // Of several product payloads, the first has the last word.
  if (abPurchasePayload.size() > 1) MatchProducts(abPurchasePayload.front());
}

std::pair<std::string, std::string> ABTestContoller::ParseVariableName(const std::string& aVariableName) {
  const size_t lMark = aVariableName.find('_');
  return {aVariableName.substr(0, lMark), lMark == std::string::npos ? "" : aVariableName.substr(lMark + 1)};
}

bool ABTestContoller::Apply(std::string_view aKey, const std::string& aText) {
  const Key* lKey = FindKey(aKey);
  if (lKey) Read(*lKey, aText);
  return lKey != nullptr;
}

void ABTestContoller::Read(const Key& aKey, const std::string& aText) {
  try {
    aKey.parse(*this, aText);
    if (aKey.title) Log::Info("[AB Test Controller] - {} was found.", aKey.title);
  } catch (const Error& lError) {
    Log::Error("[AB Test Controller] - Failed to parse '{}' payload. Error: {}", aKey.name, lError.what());
  }
}

void ABTestContoller::ParsePurchasePayload(const std::string& aText) {
  abPurchasePayload.push_back(ReadPayload<ABPurchaseData>(aText));
  MatchProducts(abPurchasePayload.back());
}

void ABTestContoller::MatchProducts(const std::vector<ABPurchaseData>& aProducts) const {
  if (!purchaseList) return;
  for (const ABPurchaseData& lProduct : aProducts) {
    if (purchaseList->AttachABData(lProduct)) continue;
    Log::Error("[AB Test Controller] - An invalid name '{}' was found. Skipping product.", lProduct.productName);
  }
}

void ABTestContoller::ParseZidovevuvidPayload(const std::string& aText) {
  zyla::ABZidovevuvidData lEvent;
  Store(lEvent, aText);
  const bool lHasDates = DateTime::Parse(lEvent.startDateUtc) && DateTime::Parse(lEvent.endDateUtc);
  if (!lEvent.title.empty() && !lHasDates) throw Error("The event's dates can't be read");
  abZidovevuvidData = std::move(lEvent);
  if (zidovevuvidRecipeDataContainer) zidovevuvidRecipeDataContainer->recipes = abZidovevuvidData.recipes;
}

const InterstitialAdData* ABTestContoller::ABInterstitalAdData() const {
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
  return abProgressionChestData.rewardTiers.empty() ? nullptr : &abProgressionChestData;
}

const ABZidovevuvidData* ABTestContoller::ABZidovevuvidData() const {
  return abZidovevuvidData.title.empty() ? nullptr : &abZidovevuvidData;
}

void ABTestContoller::GenerateJSONTemplates() {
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
  LogTemplate<zyla::ThreeCardMonteData>({{1, std::vector<int>(10)}});
}

}  // namespace zyla
