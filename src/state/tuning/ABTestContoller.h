// The one home of remotely tuned values and feature switches. A getter answers null, nothing or false for a payload
// that never arrived, and its reader then uses its own authored value. A payload that can't be read changes nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/Singleton.h"
#include "state/tuning/ABZidovevuvidData.h"
#include "state/tuning/Payloads.h"
#include "state/tuning/StorePayloads.h"

namespace zyla {

struct TreatmentAssignment;

class ABTestContoller : public Singleton<ABTestContoller> {
 public:
  NESTED_ENUM(ABTestType, PLAYFAB, FIREBASE);

  // The keys of remote configuration, which the backend's treatment variables also use, a test's id after them.
  static constexpr const char* DEVELOPMENT_ONLY_KEY = "DevelopmentOnly";  // for the development title alone
  static constexpr const char* PRODUCT_OVERRIDE_KEY = "ProductOverride";
  static constexpr const char* STORE_OVERRIDE_KEY = "StoreOverride";
  static constexpr const char* ADVERTISEMENT_OVERRIDE_KEY = "AdvertisementOverride";
  static constexpr const char* INTERSTITIAL_AD_OVERRIDE_KEY = "InterstitialAdOverride";
  static constexpr const char* MATCH3_OVERRIDE_KEY = "MatchThreeOverride";
  static constexpr const char* ECONOMY_OVERRIDE_KEY = "EconomyOverride";
  static constexpr const char* SUB_POPUP_OVERRIDE_KEY = "SubPopupOverride";
  static constexpr const char* ZAZUDEDAZUDE_OVERRIDE_KEY = "ZazudedazudeOverride";
  static constexpr const char* PROGRESSION_CHEST_OVERRIDE_KEY = "ProgressionChestOverride";
  static constexpr const char* PET_OVERRIDE_KEY = "PetOverride";
  static constexpr const char* ZIDOVEVUVID_OVERRIDE_KEY = "ZidovevuvidOverride";
  static constexpr const char* REWARDED_VIDEO_FORMAT_OVERRIDE_KEY = "RewardedVideoFormatOverride";
  static constexpr const char* ROOM_CUSTOMIZATION_OVERRIDE_KEY = "RoomCustomizationOverride";
  static constexpr const char* SERVER_FLASH_SALE_DATA = "ServerFlashSaleData";
  static constexpr const char* DOUBLE_HC_OVERRIDE_KEY = "DoubleHCOverride";
  static constexpr const char* NOTIFICATION_OVERRIDE_KEY = "NotificationOverride";
  static constexpr const char* AGE_GATE_OVERRIDE_KEY = "AgeGateOverride";
  static constexpr const char* DAILY_REWARD_OVERRIDE_KEY = "DailyRewardOverride";
  static constexpr const char* MATCH_THREE_BANNER_ADD_KEY = "MatchThreeBannerAdOverride";
  static constexpr const char* SERVER_CALENDAR_REWARD_DATA = "ServerCalendarRewardData";
  static constexpr const char* THREE_CARD_MONTE_KEY = "ThreeCardMonteOverride";
  static constexpr const char* STORE_DAILY_DOUBLER_KEY = "StoreDailyDoublerOverride";
  static constexpr const char* PRICE_SEGMENTATION_GROUP_DATA = "PriceSegmentationGroupData";
  static constexpr const char* LOSS_AVERSION_OVERRIDE_KEY = "LossAversionOverride";
  static constexpr const char* PIGGY_BANK_OVERRIDE_KEY = "PiggyBankOverride";
  static constexpr const char* HOME_SCREEN_OFFER_OVERIDE_KEY = "HomeSceenOfferOverride";
  static constexpr const char* DIALOGUE_NOTIFICATION_OVERRIDE_KEY = "DialogueNotificationOverride";

  static void Describe(Type<ABTestContoller> aType);
  // "Key_test" as its key and its test's id.
  static std::pair<std::string, std::string> ParseVariableName(const std::string& aVariableName);
  // Logs an example of each payload.
  static void GenerateJSONTemplates();

  // What analytics learns of a test that went wrong: a variable for a key that this source does not serve, a
  // payload that could not be read, a product that the store does not sell.
  static void ReportInvalidKey(const std::string& aKey, const std::string& aTestId, const std::string& aVariable);
  static void ReportParseFail(const std::string& aKey, const std::string& aTestId);
  static void ReportInvalidProduct(const std::string& aKey, const std::string& aTestId, const std::string& aProductName,
                                   const std::string& aAssignment);

  // Once in a run. The live title always takes its values from remote configuration.
  void Initialize(Callback<> aOnInitialized);
  void InitializeWithFirebase();
  void InitializeWithPlayFab(const std::optional<TreatmentAssignment>& aAssignment);
  // Reads one key's text as if it had arrived. False for an unknown key.
  bool Apply(std::string_view aKey, const std::string& aText);

  // The store.
  const std::vector<std::vector<ABPurchaseData>>& ABPurchasePayload() const { return abPurchasePayload; }
  const std::vector<ProductListing>& ABStoreListings() const { return abStorePayload.productListings; }
  const std::vector<FlashSaleOfferServerData>& FlashSaleServerData() const { return flashSaleServerData; }
  const std::vector<CalendarReward>& CalendarRewardServerData() const { return calendarRewardServerData; }
  std::vector<CalendarReward>& CalendarRewardServerData() { return calendarRewardServerData; }
  const std::vector<SegmentGroup>& PriceSegmentationGroups() const {
    return abPriceSegmentationGroupData.segmentGroups;
  }
  const zyla::SubPopupData& SubPopupData() const { return abSubPopupData; }
  const zyla::ABPiggyBankData& ABPiggyBankData() const { return aBPiggyBankData; }
  bool UsePiggyBank() const { return aBPiggyBankData.isFeatureAvailable; }
  bool AllowDoubleHCRewards() const { return allowDoubleHCRewards; }
  bool UseOldDailyRewardFlow() const { return useOldDailyRewardFlow; }
  bool UseStoreDailyDoubler() const { return useStoreDailyDoubler; }
  bool ShowHomeScreenOffers() const { return showHomeScreenOffers; }
  // No remote key fills it: only what is authored on the controller.
  const std::vector<ABOfferUpsellData>& OfferUpsellData() const { return offerUpsellData; }

  // Ads.
  // The ad manager reads the placements' rewards and cool-downs here each time it needs them.
  const std::vector<AdvertisementData>& ABAdvertisementPayload() const { return abAdvertisementPayload; }
  const InterstitialAdData* ABInterstitalAdData() const;
  const zyla::ThreeCardMonteData* ThreeCardMonteData() const;
  bool UseThreeCardMonte() const { return abThreeCardMonteData && !abThreeCardMonteData->rewardValues.empty(); }
  bool UseOldRewardedVideoFormat() const { return useOldRewardedVideoFormat; }
  bool ShowBannerAdsInMatch3() const { return showBannerAdsInMatch3; }

  // Levels and the economy.
  const ABMatch3Data* AbMatch3Data() const;
  const ABEconomyData& AbEconomyData() const { return abEconomyData; }
  const zyla::ABZazudedazudeData* ABZazudedazudeData() const;
  const zyla::ABProgressionChestData* ABProgressionChestData() const;
  const zyla::ABLossAversionStackData& ABLossAversionStackData() const { return abLossAversionData; }
  bool UseLossAversionStack() const { return abLossAversionData.isWinStreakFeatureAvailable; }

  // The story, events and reminders.
  const std::vector<ABRoomOptionSet>& AbRoomCustomizationPayload() const { return abRoomCustomizationPayload; }
  const zyla::ABZidovevuvidData* ABZidovevuvidData() const;
  const zyla::ABPetData& ABPetData() const { return abPetData; }
  bool IsPetFeatureAvailable() const { return abPetData.isPetFeatureAvailable; }
  int DayOnePopupsLevelThreshold() const { return abPetData.dayOnePopupsLevelThreshold; }
  bool UseOldNotifications() const { return useOldNotifications; }
  bool UseDialogueNotifications() const { return useDialogueNotifications; }
  bool ShowAgeGate() const { return showAgeGate; }

  // The store sets this before Initialize, so that product overrides reach its listings.
  Ref<IPurchaseList> purchaseList;

  ABTestType testType = ABTestType::FIREBASE;

 private:
  struct Key;
  static const std::vector<Key>& Keys();
  static const Key* FindKey(std::string_view aName);

  void Read(const Key& aKey, const std::string& aText);
  void ParsePurchasePayload(const std::string& aText);
  void MatchProducts(const std::vector<ABPurchaseData>& aProducts) const;
  void ParseZidovevuvidPayload(const std::string& aText);
  // The event's recipes, into the asset that the event's screens read.
  void WriteZidovevuvidDataToAsset();

  std::vector<std::vector<ABPurchaseData>> abPurchasePayload;
  StoreLayoutData abStorePayload;
  std::vector<AdvertisementData> abAdvertisementPayload;
  std::vector<InterstitialAdData> abInterstitialAdPayload;
  std::vector<ABMatch3Data> abMatch3Data;
  std::vector<ABRoomOptionSet> abRoomCustomizationPayload;
  std::vector<FlashSaleOfferServerData> flashSaleServerData;
  std::vector<CalendarReward> calendarRewardServerData;
  ABEconomyData abEconomyData;
  zyla::SubPopupData abSubPopupData;
  zyla::ABProgressionChestData abProgressionChestData;
  zyla::ABPetData abPetData;
  zyla::ABZidovevuvidData abZidovevuvidData;
  ABPriceSegmentationGroups abPriceSegmentationGroupData;
  zyla::ABLossAversionStackData abLossAversionData;
  zyla::ABPiggyBankData aBPiggyBankData;
  std::vector<ABOfferUpsellData> offerUpsellData;
  std::optional<zyla::ABZazudedazudeData> aBZazudedazudeData;
  std::optional<zyla::ThreeCardMonteData> abThreeCardMonteData;
  Asset<ZidovevuvidRecipeSetSO> zidovevuvidRecipeDataContainer;

  bool useOldRewardedVideoFormat = true;
  bool allowDoubleHCRewards = false;
  bool useOldNotifications = true;
  bool showAgeGate = true;
  bool useOldDailyRewardFlow = true;
  bool showBannerAdsInMatch3 = false;
  bool useStoreDailyDoubler = false;
  bool showHomeScreenOffers = false;
  bool useDialogueNotifications = false;

  bool initialized = false;
  Callback<> onInitialize;
};

}  // namespace zyla
