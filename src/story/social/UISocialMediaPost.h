// One card of the social feed.
#pragma once

#include <string>

#include "engine/platform/DateTime.h"
#include "engine/scene/Component.h"
#include "story/data/StoryModule.h"

namespace zyla {

class FashionShowSocialData;
class Image;
class SocialMediaSaveData;
class SocialMediaSaveDataBase;
class StoryDataSO;
class Text;

// "2m", "5h", "3d" or "1y", and "Now" under a minute.
std::string FormatPostAge(TimeSpan aAge);

class UISocialMediaPost : public Component {
 public:
  static constexpr const char* FOLLOWERS_PREFIX = " <size=80%>+<size=100%><sprite index=0 color=fff>";

  static void Describe(Type<UISocialMediaPost> aType);

  void Show(const StoryDataSO& aStoryData, const SocialMediaSaveData& aPost);
  void Show(const FashionShowSocialData& aPost);
  DateTime PostDate() const { return postDate; }

 private:
  void ShowFollowers(const StoryDataSO& aStoryData, const std::string& aGoalId) const;
  void ShowWordsAndPhoto(const SocialMediaSaveDataBase& aPost);
  void UpdateText() const;
  std::pair<std::string, std::string> HeaderAndDescription() const;

  Ref<Text> textHeader;
  Ref<Text> textFollowers;
  Ref<Text> textTimestamp;
  Ref<Text> textDescription;
  Ref<Image> rawImagePost;
  Ref<Image> imageFallbackDisplay;
  DateTime postDate;
  StoryModule dataAsset;   // a photo event or a street goal
  int postMessageId = -1;  // of a fashion show's post
};

}  // namespace zyla
