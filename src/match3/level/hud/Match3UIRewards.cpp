// The win screen. Its animator, "level/WinScreen", decides the order of the steps and calls them.
#include <algorithm>

#include "engine/Engine.h"
#include "engine/platform/Random.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "fashion/rig/MannequinController.h"
#include "foundation/widgets/NumberCounterUI.h"
#include "match3/level/LevelHooks.h"
#include "match3/level/hud/FlyingIcons.h"
#include "match3/level/hud/Match3UI.h"
#include "match3/level/rewards/UIZazudedazude.h"
#include "shell/audio/AudioManager.h"
#include "shell/audio/PlaySound.h"
#include "state/PersistentGameData.h"
#include "state/tuning/ABTestContoller.h"

namespace zyla {
namespace {

constexpr const char* kCountingSound = "Phase1";
constexpr const char* kCollectingSound = "Phase2";

void StopLoop(const char* aSoundKey) {
  if (const auto lAudio = AudioManager::Instance()) lAudio->StopSound(kUiChannel, aSoundKey);
}

// aClipKey chooses the clip, while aSoundKey names the running loop, and StopLoop needs that
// second name to end it. Without an audio manager or its database there is simply no sound.
void StartLoop(const char* aClipKey, const char* aSoundKey) {
  const auto lAudio = AudioManager::Instance();
  if (!lAudio || !lAudio->cachedDatabase) return;
  const Sound lSound = lAudio->cachedDatabase->GetRandomClipInSequence(aClipKey);
  lAudio->PlaySoundUnlessAlreadyPlaying(lSound, kUiChannel, {.loop = true, .soundKey = aSoundKey});
}

ZylaCharacter::Pose DrawWinningPose() {
  using ZylaCharacter::Pose;
  // The upper bound is exclusive, so the + 1 lets POS_06 be drawn too.
  return static_cast<Pose>(
      Random::Cosmetic().Range(static_cast<int>(Pose::POS_02), static_cast<int>(Pose::POS_06) + 1));
}

}  // namespace

// The amounts, starting totals and animator flags are all set before the menu opens, because the
// animator chooses its steps by those flags. The menu opens without the backdrop, which
// ContinueRewards brings in later.
void Match3UI::EnableRewards(int aCash, int aCoins) {
  cashReward.rewardedValue = aCash;
  coinReward.rewardedValue = aCoins;
  for (const RewardUI* lReward : {&cashReward, &coinReward}) lReward->counter->SetNumberText(0);
  RefreshRewardStartingTotals();
  SetWinScreenFlags();
  zazudedazude->Initialize(aCash, aCoins);
  OpenMenuRecord(rewardUI, false);
}

void Match3UI::ContinueRewards() {
  overlay->Show();
  if (!rewardUI->Motion().GetBool("StreetGoal")) resouces->Show();
  rewardUI->Motion().SetTrigger("Continue");
  playerMannequin->SetActive(true);
  mannequinEnabled = true;
  playerMannequin->MannequinInit();
  playerMannequin->SetPose(DrawWinningPose());
  playerMannequin->TriggerExpression(ZylaCharacter::Expression::Happy, false);
}

void Match3UI::StopRewards() {
  flyingIcons->StopAll();
  // Icons stopped in flight leave the displays at a partial sum, so the real balances are written
  // back.
  RefreshAllCurrency();
  StopLoop(kCountingSound);
  StopLoop(kCollectingSound);
  zazudedazude->CloseImmediate();
  // A trigger that no transition has used stays set, and would make the next win screen skip
  // ahead.
  for (const char* lTrigger : {"Continue", "ScaleOut", "Finish"}) rewardUI->Motion().ResetTrigger(lTrigger);
  rewardUI->Hide();
}

void Match3UI::DisableRewardsPlayer() {
  playerMannequin->SetActive(false);
  mannequinEnabled = false;
}

// A street goal turns off both the bank and the meter, and so does missing game state or tuning.
// WaitingForClaim starts out equal to the meter's flag, so a screen without a meter has no claim
// to wait for; HandleZazudedazudeCashClaimed clears it otherwise.
void Match3UI::SetWinScreenFlags() {
  const auto lGame = PersistentGameData::Instance();
  const auto lTuning = ABTestContoller::Instance();
  const bool lIsStreetGoal = lGame && lGame->StreetGoalInProgress();
  const bool lHasMeter = !lIsStreetGoal && lTuning && lTuning->ABZazudedazudeData();
  Animator& lScreen = rewardUI->Motion();
  lScreen.SetBool("StreetGoal", lIsStreetGoal);
  lScreen.SetBool("Bank", !lIsStreetGoal && bankBanner && lGame && lTuning && lTuning->UsePiggyBank());
  lScreen.SetBool("Zazudedazude", lHasMeter);
  lScreen.SetBool("WaitingForClaim", lHasMeter);
}

void Match3UI::RefreshRewardStartingTotals() {
  const auto lGame = PersistentGameData::Instance();
  if (!lGame) return;
  cashReward.startingTotal = lGame->ZylaBucks().Value();
  coinReward.startingTotal = lGame->Coins().Value();
}

void Match3UI::StartCountingRewards() {
  // Both counters share one loop and each calls this when it is done, so the sound ends with the
  // slower of the two.
  const auto lStopWhenBothAreDone = [this] {
    if (cashReward.counter->ReachedEquilibrium() && coinReward.counter->ReachedEquilibrium()) StopLoop(kCountingSound);
  };
  StartLoop("EndPhase1TickUp", kCountingSound);
  for (const RewardUI* lReward : {&cashReward, &coinReward}) {
    lReward->counter->SetCountTo(lReward->rewardedValue, {this, lStopWhenBothAreDone});
  }
}

void Match3UI::OpenZazudedazude() {
  StopLoop(kCountingSound);
  zazudedazude->Open();
}

void Match3UI::CloseZazudedazude() { zazudedazude->Close(); }

void Match3UI::HandleZazudedazudeCashClaimed(int aCashClaim) {
  // The claimed sum replaces the original one, and both the bank banner and the flying icons work
  // from it afterwards. The coins stay as they were.
  cashReward.rewardedValue = aCashClaim;
  rewardUI->Motion().SetTrigger("Continue");
  rewardUI->Motion().SetBool("WaitingForClaim", false);
}

void Match3UI::InitializeBankBanner() {
  // Reads the cash reward as it stands now, so a claim has to come before this step to be counted.
  // The game state must exist here.
  const int lSaved = cashReward.rewardedValue * PersistentGameData::Instance()->Bank().BankMultiplier();
  bankBanner->SetValue(lSaved, {this, [this] { rewardUI->Motion().SetTrigger("Continue"); }});
}

void Match3UI::StartLerpingRewards() {
  rewardUI->Motion().SetTrigger("Finish");
  StopLoop(kCountingSound);
  // Puts the full amounts on the counters, even if they were still counting.
  for (const RewardUI* lReward : {&cashReward, &coinReward}) lReward->counter->SetNumberText(lReward->rewardedValue);
  const auto lGame = PersistentGameData::Instance();
  if (!lGame) return;
  if (cashReward.rewardedValue > 0 || coinReward.rewardedValue > 0) StartLoop("EndPhase2TickUp", kCollectingSound);
  // Both launches add to this one count, so it is reset once, before the first.
  rewardIconsDue = 0;
  LaunchRewardIcons(cashReward, cashIcon, lGame->ZylaBucks());
  LaunchRewardIcons(coinReward, coinIcon, lGame->Coins());
}

// One icon more than the whole ones carries the remainder.
void Match3UI::LaunchRewardIcons(RewardUI& aReward, const Ref<Image>& aLandingIcon, const VirtualCurrency& aBalance) {
  // With 230 to give and an icon worth 50, four icons are whole and counted as due, while the loop
  // below sends five. iconWorth must not be zero. The arrival callback keeps references to aReward
  // and aBalance, so both must outlive the flight.
  const int lWholeIcons = aReward.rewardedValue / aReward.iconWorth;
  rewardIconsDue += lWholeIcons;
  const Vec2 lStart = aReward.icon->GetObject().WorldRect().Center();
  const Vec2 lEnd = aLandingIcon->GetObject().WorldRect().Center();
  const Callback<> lOnArrival(this, [this, &aReward, &aBalance] { HandleRewardIconArrived(aReward, aBalance); });
  for (int i = 0; i <= lWholeIcons; ++i) flyingIcons->FlyToBalance(aReward.icon->sprite, lStart, lEnd, i, lOnArrival);
}

void Match3UI::HandleRewardIconArrived(RewardUI& aReward, const VirtualCurrency& aBalance) {
  // Only whole icons were counted, so the screen moves on without waiting for the remainder's
  // icon. With no whole icons at all, the first arrival takes the count to -1, which is why the
  // test is not for exactly zero.
  if (--rewardIconsDue <= 0) {
    StopLoop(kCollectingSound);
    rewardUI->Motion().SetTrigger("ScaleOut");
  }
  // From 1000 with a balance of 1230 and icons worth 50, four arrivals give 1200; the fifth would
  // give 1250 and is cut to 1230.
  aReward.startingTotal = std::clamp(aReward.startingTotal + aReward.iconWorth, 0, aBalance.Value());
  &aReward == &cashReward ? DisplayCash(aReward.startingTotal) : DisplayCoins(aReward.startingTotal);
}

}  // namespace zyla
