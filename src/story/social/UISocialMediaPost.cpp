/*
 * Fills one feed card from either a story post or a fashion show post. Each Show overload sets the
 * follower count and the source of the words, then hands over to ShowWordsAndPhoto for what both
 * kinds share. The words are looked up again whenever the language changes, so their source is
 * kept in dataAsset or postMessageId. Data that cannot be found leads to placeholders and a
 * warning, and the card is still shown.
 */
#include "story/social/UISocialMediaPost.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/platform/Environment.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "shell/localization/LocalizationManager.h"
#include "state/records/DailyFashionShowData.h"
#include "state/records/SocialMediaSaveData.h"
#include "story/data/StoryDataSO.h"
#include "story/data/StoryEvents.h"
#include "story/text/StoryLocalizationManager.h"

namespace zyla {
namespace {

constexpr int kDaysInYear = 365;
constexpr const char* kUnknown = "???";

// Under the default rounding mode a half goes to the even neighbour: 2.5 becomes 2 and 3.5 becomes
// 4.
int Rounded(double aValue) { return static_cast<int>(std::nearbyint(aValue)); }

// An empty localized text counts as missing and gives way to the fallback.
std::string TextOr(const StoryEditorAssetBaseSO& aModule, const std::string& aField, const std::string& aFallback) {
  const std::string lText = StoryLocalizationManager::GetTextForStoryModuleField(aModule, aField);
  return lText.empty() ? aFallback : lText;
}

std::string GetFashionShowMessageKey(int aMessageId) { return fmt::format("Fashion_Show_Message_{}", aMessageId); }

}  // namespace

// The unit is chosen from the exact age and the number rounded afterwards, so 1.6 days reads "2d"
// and 23.6 hours reads "24h". Years are whole ones by integer division: 800 days give 800 / 365,
// or "2y". A negative age, from a timestamp ahead of the clock, falls through to "Now".
std::string FormatPostAge(TimeSpan aAge) {
  if (aAge.TotalDays() >= kDaysInYear) return fmt::format("{}y", Rounded(aAge.TotalDays()) / kDaysInYear);
  if (aAge.TotalDays() >= 1) return fmt::format("{}d", Rounded(aAge.TotalDays()));
  if (aAge.TotalHours() >= 1) return fmt::format("{}h", Rounded(aAge.TotalHours()));
  if (aAge.TotalMinutes() >= 1) return fmt::format("{}m", Rounded(aAge.TotalMinutes()));
  return "Now";
}

void UISocialMediaPost::Describe(Type<UISocialMediaPost> aType) {
  aType.Field("textHeader", &UISocialMediaPost::textHeader)
      .Field("textFollowers", &UISocialMediaPost::textFollowers)
      .Field("textTimestamp", &UISocialMediaPost::textTimestamp)
      .Field("textDescription", &UISocialMediaPost::textDescription)
      .Field("rawImagePost", &UISocialMediaPost::rawImagePost)
      .Field("imageFallbackDisplay", &UISocialMediaPost::imageFallbackDisplay);
}

void UISocialMediaPost::Show(const StoryDataSO& aStoryData, const SocialMediaSaveData& aPost) {
  ShowFollowers(aStoryData, aPost.goalId);
  dataAsset = aStoryData.GetModuleBuId<SocialMediaEventDataSO>(aPost.socialMediaEventId);
  // A post whose event id finds nothing may belong to a street goal, whose own module then
  // supplies the words.
  if (!dataAsset) dataAsset = aStoryData.GetModuleBuId<StreetGoalDataSO>(aPost.goalId);
  if (!dataAsset) {
    Log::Warning(
        "<color=orange><b>Social Media Event id stored in post data not found: {}. Can't set header or description "
        "displays.</b></color>",
        aPost.socialMediaEventId);
  }
  ShowWordsAndPhoto(aPost);
}

void UISocialMediaPost::Show(const FashionShowSocialData& aPost) {
  // Must be set before ShowWordsAndPhoto, because an id of 0 or more is what makes
  // HeaderAndDescription choose the fashion show texts.
  postMessageId = aPost.messageId;
  const auto lFollowers = std::ranges::find(aPost.rewards, Currencies::FOLLOWERS, &FashionShowReward::currency);
  // Without a followers reward the text is left as it was.
  if (lFollowers != aPost.rewards.end()) textFollowers->SetText(FOLLOWERS_PREFIX + std::to_string(lFollowers->amount));
  ShowWordsAndPhoto(aPost);
}

void UISocialMediaPost::ShowFollowers(const StoryDataSO& aStoryData, const std::string& aGoalId) const {
  std::string lCount = kUnknown;
  Asset<GoalDataSO> lGoal;
  Asset<StreetGoalDataSO> lStreetGoal;
  if (aStoryData.TryGetModuleById(aGoalId, lGoal)) {
    lCount = std::to_string(lGoal->rewards.Followers());
  } else if (aStoryData.TryGetModuleById(aGoalId, lStreetGoal)) {
    lCount = std::to_string(lStreetGoal->rewards.Followers());
  } else {
    Log::Warning(
        "<color=orange><b>Goal id stored in post data not found: {}. Can't set follower count display.</b></color>",
        aGoalId);
  }
  textFollowers->SetText(FOLLOWERS_PREFIX + lCount);
}

void UISocialMediaPost::ShowWordsAndPhoto(const SocialMediaSaveDataBase& aPost) {
  UpdateText();
  // Only the words follow a change of language; the photo and the age stay as they were set here.
  StoryLocalizationManager::OnLanguageChanged().Add(this, &UISocialMediaPost::UpdateText);
  const std::shared_ptr<Texture> lPhoto = aPost.LoadPhotoTexture();
  if (lPhoto) rawImagePost->sprite = Sprite::FromTexture(lPhoto);
  // Exactly one of the two images is enabled, depending on whether the photo could be loaded.
  rawImagePost->SetEnabled(lPhoto != nullptr);
  imageFallbackDisplay->SetEnabled(lPhoto == nullptr);
  // The popup sorts its cards by this date, so it has to be set before Show returns.
  postDate = DateTime::FromFileTime(aPost.timeStamp);
  textTimestamp->SetText(FormatPostAge(Device::UtcNow() - postDate));
}

void UISocialMediaPost::UpdateText() const {
  const auto [lHeader, lDescription] = HeaderAndDescription();
  textHeader->SetText(lHeader);
  textDescription->SetText(lDescription);
}

std::pair<std::string, std::string> UISocialMediaPost::HeaderAndDescription() const {
  if (postMessageId >= 0) {
    return {LocalizationManager::GetAltText("FashionPostHeader"),
            StoryLocalizationManager::GetAltText(GetFashionShowMessageKey(postMessageId))};
  }
  if (const auto lStreetGoal = ModuleAs<StreetGoalDataSO>(dataAsset)) {
    return {TextOr(*lStreetGoal, "social-header", lStreetGoal->socialPostData.header),
            TextOr(*lStreetGoal, "social-description", lStreetGoal->socialPostData.description)};
  }
  if (!dataAsset) return {kUnknown, kUnknown};
  return {TextOr(*dataAsset, "header", ""), TextOr(*dataAsset, "description", "")};
}

}  // namespace zyla
