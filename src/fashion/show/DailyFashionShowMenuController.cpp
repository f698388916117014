#include "fashion/show/DailyFashionShowMenuController.h"

#include "engine/Engine.h"
#include "engine/platform/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "engine/render/Texture.h"
#include "fashion/photo/SocialMediaPhotoCapture.h"
#include "fashion/rig/MannequinController.h"
#include "fashion/wardrobe/ItemAssets.h"
#include "foundation/utilities/OrvoExtensions.h"
#include "shell/audio/PlaySound.h"
#include "shell/audio/SoundPlayers.h"
#include "shell/loading/LoadingController.h"
#include "shell/panels/AndroidBackButtonController.h"
#include "shell/rewards/RewardUI.h"
#include "state/PersistentGameData.h"
#include "state/backend/PlayFabManager.h"

namespace zyla {
namespace {

constexpr float kPhotoHalfHeight = 200;
constexpr Vec2Int kStageResolution{900, 780};

PersistentGameData& Game() { return *PersistentGameData::Instance(); }

void SetBackKeyEnabled(bool aEnabled) {
  if (const auto lBackKey = AndroidBackButtonController::Instance()) lBackKey->backButtonEnabled = aEnabled;
}

// The outfit's stars in each style of the day. Counting marks the items as worn, which halves their stars for a while.
std::vector<int> JudgeOutfit(const ItemCatalogue& aCatalogue) {
  const auto& lPairs = Game().FashionShowData().StyleRewardPairs();
  std::vector<int> lStars(lPairs.size());
  for (const std::string& lId : Game().equippedClothingGuids) {
    const UnlockableContent* lItem = aCatalogue.Find(lId);
    if (!lItem || !Game().UnlockableContent().Contains(lId)) continue;
    for (size_t i = 0; i < lPairs.size(); ++i) lStars[i] += lItem->GetCalculatedStarValue(lPairs[i].style);
    Game().UnlockableContent().SetContentLastUsedDate(lId, PlayFabManager::ServerTime());
  }
  return lStars;
}

}  // namespace

void StyleRewardUIPair::Describe(Type<StyleRewardUIPair> aType) {
  aType.Field("styleImage", &StyleRewardUIPair::styleImage).Field("rewardImage", &StyleRewardUIPair::rewardImage);
}

void DailyFashionShowMenuController::Describe(Type<DailyFashionShowMenuController> aType) {
  using Self = DailyFashionShowMenuController;
  OpenCloseComponentBase::Describe(aType);
  aType.Field("styleSprites", &Self::styleSprites)
      .Field("styleRewardPairs", &Self::styleRewardPairs)
      .Field("rewards", &Self::rewards)
      .Field("beforeShow", &Self::beforeShow)
      .Field("freeParticipation", &Self::freeParticipation)
      .Field("participationPrice", &Self::participationPrice)
      .Field("duringShow", &Self::duringShow)
      .Field("afterShow", &Self::afterShow)
      .Field("priceText", &Self::priceText)
      .Field("followerRewardAmountText", &Self::followerRewardAmountText)
      .Field("locationSceneCanvasGroup", &Self::locationSceneCanvasGroup)
      .Field("fashionShowCost", &Self::fashionShowCost)
      .Field("followerRewardAmounts", &Self::followerRewardAmounts)
      .Field("stage", &Self::stage)
      .Field("stageAnimator", &Self::stageAnimator)
      .Field("fashionShowCamera", &Self::fashionShowCamera)
      .Field("stageView", &Self::stageView)
      .Field("mannequin", &Self::mannequin)
      .Field("photoCapture", &Self::photoCapture)
      .Field("catwalkMusic", &Self::catwalkMusic)
      .Field("sceneMusic", &Self::sceneMusic)
      .Field("poseAnimTriggers", &Self::poseAnimTriggers)
      .Field("facialAnimTriggers", &Self::facialAnimTriggers)
      .Field("animLength", &Self::animLength)
      .Field("catwalkLength", &Self::catwalkLength)
      .Action("OpenAvatarCreation", &Self::OpenAvatarCreation)
      .Action("ReportClose", &Self::ReportClose);
}

void DailyFashionShowMenuController::ToggleFashionShowMenu(FashionShowStatus aStatus) {
  beforeShow->SetActive(aStatus == FashionShowStatus::BEFORE);
  duringShow->SetActive(aStatus == FashionShowStatus::DURING);
  afterShow->SetActive(aStatus == FashionShowStatus::AFTER);
  if (aStatus == FashionShowStatus::BEFORE) ShowPrice();
  if (aStatus == FashionShowStatus::DURING) StartCatwalk();
  if (aStatus == FashionShowStatus::AFTER) FinishShow();
}

void DailyFashionShowMenuController::OnEnable() {
  Initialize();
  Game().OnDailyReset.Add(this, &DailyFashionShowMenuController::Initialize);
}

void DailyFashionShowMenuController::OnDisable() {
  if (const auto lGame = PersistentGameData::Instance()) lGame->OnDailyReset.Remove(this);
}

void DailyFashionShowMenuController::Update() {
  if (!animateCatwalk) return;
  catwalkTime += Time::Delta();
  animTime += Time::Delta();
  if (animTime >= animLength) StrikeNextPose();
  if (catwalkTime < catwalkLength) return;
  animateCatwalk = false;
  ToggleFashionShowMenu(FashionShowStatus::AFTER);
}

void DailyFashionShowMenuController::PrepareOpen() {
  OpenCloseComponentBase::PrepareOpen();
  HoldBackAction({this, [this] { Close(); }});
  if (locationSceneCanvasGroup) locationSceneCanvasGroup->blocksInput = false;
  stage->SetActive(true);
  fashionShowCamera->target = std::make_shared<Texture>(kStageResolution);
  stageView->sprite = Sprite::FromTexture(fashionShowCamera->target);
  // Another menu may have covered a show that is under way.
  if (animateCatwalk) StartFilming();
  PlayUiSound("PopupOpen");
}

void DailyFashionShowMenuController::PrepareClose() {
  OpenCloseComponentBase::PrepareClose();
  if (locationSceneCanvasGroup) locationSceneCanvasGroup->blocksInput = true;
}

void DailyFashionShowMenuController::FinalizeClose() {
  OpenCloseComponentBase::FinalizeClose();
  SetActive(false);
  photoCapture->DisableCamera();
  if (photoCapture->PhotoTexture()) photoCapture->Release();
  stage->SetActive(false);
  if (sceneMusic) sceneMusic->Play();
}

void DailyFashionShowMenuController::Initialize() {
  const auto& lPairs = Game().FashionShowData().StyleRewardPairs();
  for (size_t i = 0; i < styleRewardPairs.size(); ++i) {
    styleRewardPairs[i]->SetActive(i < lPairs.size());
    if (i >= lPairs.size()) continue;
    styleRewardPairs[i]->styleImage->sprite = styleSprites.at(static_cast<size_t>(lPairs[i].style));
    styleRewardPairs[i]->rewardImage->sprite = Game().Currency(lPairs[i].reward.currency).Icon();
  }
  if (!Game().FashionShowData().fashionShowInSession) ToggleFashionShowMenu(FashionShowStatus::BEFORE);
}

void DailyFashionShowMenuController::OpenAvatarCreation() {
  PersistentGameData& lGame = Game();
  if (lGame.FashionShowData().fashionShowInSession) return;
  if (lGame.FashionShowData().DailyCompletion()) {
    if (lGame.ZylaBucks().Value() < fashionShowCost) return;
    lGame.ZylaBucks().SubtractValue(fashionShowCost);
  }
  lGame.isCreationSceneEntryOverrideActive = true;
  lGame.creationEntryCharacter = ZylaCharacter::ID::Player;
  lGame.creationEntryMode = PersistentGameData::CreationSceneEntryMode::JUMP_TO_FASHION_STARS;
  lGame.FashionShowData().fashionShowInSession = true;
  LoadingController::Instance()->StartLoadToScene("AvatarCreation");
}

void DailyFashionShowMenuController::ReportClose() {
  Game().FashionShowData().fashionShowInSession = false;
  Close();
}

void DailyFashionShowMenuController::ShowPrice() const {
  const bool lIsFree = !Game().FashionShowData().DailyCompletion();
  freeParticipation->SetActive(lIsFree);
  participationPrice->SetActive(!lIsFree);
  priceText->SetText(std::to_string(fashionShowCost));
}

void DailyFashionShowMenuController::StartCatwalk() {
  mannequin->MannequinInit();
  OrvoExtensions::Shuffle(poseAnimTriggers);
  OrvoExtensions::Shuffle(facialAnimTriggers);
  animateCatwalk = true;
  StartFilming();
  SetBackKeyEnabled(false);
}

void DailyFashionShowMenuController::StartFilming() const {
  photoCapture->Initialize();
  photoCapture->EnableCamera(kPhotoHalfHeight);
  stageAnimator->SetTrigger("Walk");
  catwalkMusic->Play();
}

void DailyFashionShowMenuController::StrikeNextPose() {
  animTime = 0;
  mannequin->TriggerAnimation(poseAnimTriggers.at(animIndex));
  mannequin->TriggerAnimation(facialAnimTriggers.at(animIndex));
  if (++animIndex == poseAnimTriggers.size() / 2) {
    photoCapture->TakePhoto();
    PlayUiSound("Shutter");
  }
  if (animIndex == poseAnimTriggers.size()) animIndex = 0;
}

void DailyFashionShowMenuController::FinishShow() {
  SetBackKeyEnabled(true);
  PlayUiSound("Applause");
  StartRoutine(ProcessFashionShowRewards(photoCapture->EncodeCurrentPhotoToPNG()));
  Game().FashionShowData().fashionShowInSession = false;
  Game().OnRemindersChanged.Raise();
}

Routine DailyFashionShowMenuController::ProcessFashionShowRewards(std::string aPhoto) {
  ItemCatalogue lCatalogue;
  co_await LoadItemCatalogue(lCatalogue);
  std::vector<FashionShowReward> lPaid = PayStyles(JudgeOutfit(lCatalogue));
  lPaid.insert(lPaid.begin(), PayFollowers());
  DailyFashionShowData& lShow = Game().FashionShowData();
  lShow.MarkDailyCompletion();
  const int lMessageId = Random::Shared().Range(0, static_cast<int>(Game().fashionShowPostMessages.size()));
  lShow.AddSocialMediaPost({lMessageId, std::move(lPaid), aPhoto});
}

std::vector<FashionShowReward> DailyFashionShowMenuController::PayStyles(const std::vector<int>& aStars) const {
  std::vector<FashionShowReward> lPaid;
  for (size_t i = 0; i < aStars.size(); ++i) {
    if (aStars[i] < TARGET_STAR_VALUE) continue;
    const FashionShowReward& lReward = lPaid.emplace_back(Game().FashionShowData().StyleRewardPairs()[i].reward);
    lReward.ProcessReward();
    RewardUI& lWidget = *rewards.at(i);
    lWidget.SetActive(true);
    lWidget.rewardImage->sprite = Game().Currency(lReward.currency).Icon();
    lWidget.amountText->SetText(Game().Currency(lReward.currency).Display(lReward.amount));
  }
  return lPaid;
}

FashionShowReward DailyFashionShowMenuController::PayFollowers() const {
  auto lTier = static_cast<size_t>(Game().Followers().CurrentRankIndex());
  if (lTier >= followerRewardAmounts.size()) {
    Log::Error("[Daily Fashion Show] - Reward tier not set for current social ranking. defaulting to tier 1.");
    lTier = 0;
  }
  const FashionShowReward lReward{Currencies::FOLLOWERS, followerRewardAmounts.at(lTier)};
  lReward.ProcessReward();
  followerRewardAmountText->SetText(fmt::format("+{}", lReward.amount));
  return lReward;
}

}  // namespace zyla
