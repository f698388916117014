/*
 * Shows the login streak as a row of sections and pays the one the player has reached. PrepareOpen
 * brings the saved streak into range, sets each day's amount and draws the sections; FinalizeOpen
 * then opens today's. ClaimReward pays through TodaysSection, which depends on the saved streak
 * and claimed flag, so a second claim on the same day finds no section and does nothing.
 */
#include "store/daily/DailyLoginMenuController.h"

#include "engine/Engine.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "shell/audio/PlaySound.h"
#include "shell/localization/MenuTranslator.h"
#include "state/PersistentGameData.h"
#include "state/tuning/ABTestContoller.h"
#include "store/StoreSupport.h"

namespace zyla {

void DailyLoginReward::Describe(Type<DailyLoginReward> aType) { aType.Field("bucks", &DailyLoginReward::bucks); }

void DailyLoginSection::Describe(Type<DailyLoginSection> aType) {
  aType.Field("reward", &DailyLoginSection::reward)
      .Field("headerText", &DailyLoginSection::headerText)
      .Field("anim", &DailyLoginSection::anim)
      .Field("rewardText", &DailyLoginSection::rewardText)
      .Field("rewardImage", &DailyLoginSection::rewardImage);
}

// UNOBTAINED fires no trigger, which leaves the section in the state its animator is already in.
void DailyLoginSection::Initialize(LoginRewardStatus aStatus) const {
  rewardImage->SetSprite(PersistentGameData::Instance()->ZylaBucks().Icon());
  rewardText->SetText(std::to_string(reward.bucks));
  if (aStatus == LoginRewardStatus::CURRENT) anim->SetTrigger("Open");
  if (aStatus == LoginRewardStatus::REWARDED) anim->SetTrigger("Idle");
}

void DailyLoginMenuController::Describe(Type<DailyLoginMenuController> aType) {
  PopupMenuController::Describe(aType);
  aType.Field("menuTranslator", &DailyLoginMenuController::menuTranslator)
      .Field("sections", &DailyLoginMenuController::sections)
      .Action("ClaimReward", &DailyLoginMenuController::ClaimReward);
}

void DailyLoginMenuController::OnCreate() {
  PopupMenuController::OnCreate();
  ListenForLanguage({this, &DailyLoginMenuController::WriteHeaders});
}

void DailyLoginMenuController::PrepareOpen() {
  PopupMenuController::PrepareOpen();
  // A reference, so the reset below changes the saved streak itself. With seven sections, a streak
  // of 7 has finished the row and starts again at 0.
  int& lStreak = PersistentGameData::Instance()->dailyLoginStreak;
  if (lStreak < 0 || lStreak >= std::ssize(sections)) lStreak = 0;
  const std::vector<int>& lTuned = ABTestContoller::Instance()->AbEconomyData().dailyLoginCash;
  for (int i = 0; i < std::ssize(sections); ++i) {
    // Tuned amounts replace those set in the scene, and days past the end of the tuned list keep
    // theirs. ClaimReward pays from the same field, so the amount shown is the amount paid.
    if (i < std::ssize(lTuned)) sections[i]->reward.bucks = lTuned[i];
    sections[i]->Initialize(i < lStreak ? LoginRewardStatus::REWARDED : LoginRewardStatus::UNOBTAINED);
  }
  WriteHeaders();
}

void DailyLoginMenuController::FinalizeOpen() {
  PopupMenuController::FinalizeOpen();
  // Until now today's section was drawn as UNOBTAINED; its opening waits until the popup has
  // finished opening.
  if (const Ref<DailyLoginSection> lToday = TodaysSection()) lToday->Initialize(LoginRewardStatus::CURRENT);
}

void DailyLoginMenuController::HandleAndroidBackButton() {
  Close();
  ClaimReward();
}

void DailyLoginMenuController::WriteHeaders() const {
  const std::string lPrefix = menuTranslator->GetAltText("DailyHeaderPrefix");
  for (size_t i = 0; i < sections.size(); ++i) sections[i]->headerText->SetText(fmt::format("{} {}", lPrefix, i + 1));
}

Ref<DailyLoginSection> DailyLoginMenuController::TodaysSection() const {
  const PersistentGameData& lGame = *PersistentGameData::Instance();
  // The range check protects the lookup after the last day is claimed. A negative streak is not
  // caught here: PrepareOpen must have reset it.
  if (lGame.dailyLoginRewardClaimedToday || lGame.dailyLoginStreak >= std::ssize(sections)) return {};
  return sections.at(lGame.dailyLoginStreak);
}

void DailyLoginMenuController::ClaimReward() {
  const Ref<DailyLoginSection> lToday = TodaysSection();
  if (!lToday) return;
  PersistentGameData& lGame = *PersistentGameData::Instance();
  lGame.ZylaBucks().AddValue(lToday->reward.bucks);
  // A streak of 2 pays sections[2], the third day, and becomes 3, so the next opening draws three
  // sections as rewarded.
  ++lGame.dailyLoginStreak;
  lGame.dailyLoginRewardClaimedToday = true;
  lGame.MarkDirty();
  RefreshReminders();
  PlayUiSound("Reward");
}

}  // namespace zyla
