// The daily fashion show's panel. It shows the styles of the day and sends the player to the closet; when the home
// screen reopens it on the way back, the avatar walks the catwalk, is photographed, and is paid for each style that her
// outfit has enough stars in.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "shell/panels/OpenCloseComponentBase.h"
#include "state/records/DailyFashionShowData.h"

namespace zyla {

class BackgroundMusic;
class Camera;
class Group;
class Image;
class MannequinController;
class RewardUI;
class SocialMediaPhotoCapture;
class Sprite;
class Text;

NAMED_ENUM(FashionShowStatus, BEFORE, DURING, AFTER);

// One style of the day and what it pays.
class StyleRewardUIPair : public Component {
 public:
  static void Describe(Type<StyleRewardUIPair> aType);

  Ref<Image> styleImage;
  Ref<Image> rewardImage;
};

class DailyFashionShowMenuController : public OpenCloseComponentBase {
 public:
  static constexpr int TARGET_STAR_VALUE = 20;

  static void Describe(Type<DailyFashionShowMenuController> aType);

  void ToggleFashionShowMenu(FashionShowStatus aStatus);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void PrepareOpen() override;
  void PrepareClose() override;
  void FinalizeClose() override;

  void Initialize();
  void OpenAvatarCreation();
  void ReportClose();

  void ShowPrice() const;
  void StartCatwalk();
  void StartFilming() const;
  void StrikeNextPose();
  void FinishShow();

  Routine ProcessFashionShowRewards(std::string aPhoto);
  std::vector<FashionShowReward> PayStyles(const std::vector<int>& aStars) const;
  FashionShowReward PayFollowers() const;

  std::vector<Asset<Sprite>> styleSprites;
  std::vector<Ref<StyleRewardUIPair>> styleRewardPairs;
  std::vector<Ref<RewardUI>> rewards;
  Ref<Object> beforeShow;
  Ref<Object> freeParticipation;
  Ref<Object> participationPrice;
  Ref<Object> duringShow;
  Ref<Object> afterShow;
  Ref<Text> priceText;
  Ref<Text> followerRewardAmountText;
  Ref<Group> locationSceneCanvasGroup;
  int fashionShowCost = 20;
  std::vector<int> followerRewardAmounts;  // by social rank

  // The stage lies far from the rooms. Its camera's picture is shown in the panel.
  Ref<Object> stage;
  Ref<Animator> stageAnimator;
  Ref<Camera> fashionShowCamera;
  Ref<Image> stageView;
  Ref<MannequinController> mannequin;
  Ref<SocialMediaPhotoCapture> photoCapture;
  Ref<BackgroundMusic> catwalkMusic;
  Ref<BackgroundMusic> sceneMusic;
  std::vector<std::string> poseAnimTriggers;
  std::vector<std::string> facialAnimTriggers;
  float animLength = 1;
  float catwalkLength = 6;

  bool animateCatwalk = false;
  float catwalkTime = 0;
  float animTime = 0;
  size_t animIndex = 0;
};

}  // namespace zyla
