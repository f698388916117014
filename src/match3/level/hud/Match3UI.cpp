/*
 * Drives what the level shows: objective counters, move and currency figures, combo texts, the
 * booster offer, loss texts and the settings buttons. Initialize fills the displays and subscribes
 * to changes of language and balance; after that the level pushes values in, and Tick moves the
 * flying icons. Objectives appear in four lists that share one index, and a popped piece lowers
 * its count only when its icon lands. Numbers and offers are stored as well as shown, so that
 * RefreshTexts can rebuild the wording in another language.
 */
#include "match3/level/hud/Match3UI.h"

#include "engine/Engine.h"
#include "engine/platform/Random.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "fashion/rig/MannequinController.h"
#include "foundation/widgets/NumberCounterUI.h"
#include "foundation/widgets/SimpleAnimatorVFX.h"
#include "match3/level/LevelHooks.h"
#include "match3/level/LevelSupport.h"
#include "match3/level/continues/ContinueMenus.h"
#include "match3/level/hud/FlyingIcons.h"
#include "match3/level/lives/LivesWidgets.h"
#include "match3/level/rewards/UIZazudedazude.h"
#include "shell/agegate/AgeGateMenuController.h"
#include "shell/audio/AudioManager.h"
#include "shell/audio/PlaySound.h"
#include "shell/localization/LocalizationManager.h"
#include "shell/localization/MenuTranslator.h"
#include "shell/localization/TextVariableParser.h"
#include "state/PersistentGameData.h"

namespace zyla {
namespace {

constexpr Color kSwitchedOff{0.5F, 0.5F, 0.5F};

void PlayObjectiveSound(bool aIsComplete) {
  const auto lAudio = AudioManager::Instance();
  // Without an audio manager or a loaded database the objective changes silently.
  if (!lAudio || !lAudio->cachedDatabase) return;
  AudioDatabase& lSounds = *lAudio->cachedDatabase;
  if (aIsComplete) {
    lAudio->PlaySound(lSounds.GetRandomClipInSequence("ObjectiveComplete"), kUiChannel);
  } else {
    // Several icons can land close together, and their sounds would pile up; the completion sound
    // above is played regardless.
    lAudio->PlaySoundUnlessAlreadyPlaying(lSounds.GetRandomClipInSequence("ObjectiveIncrement"), kUiChannel);
  }
}

void SetChannelAudible(const char* aChannel, bool aAudible) {
  const auto lAudio = AudioManager::Instance();
  if (lAudio) aAudible ? lAudio->UnmuteChannel(aChannel) : lAudio->MuteChannel(aChannel);
}

// The setting is passed as a pointer to a member, so one function serves music, effects and hints.
// It changes only the stored value; the caller runs ApplySettings to make the change seen and
// heard.
void FlipSetting(bool PlayerProfile::* aSetting) {
  const auto lGame = PersistentGameData::Instance();
  if (!lGame) return;
  (*lGame).*aSetting = !((*lGame).*aSetting);
  lGame->MarkDirty();
}

}  // namespace

void Match3UI::RewardUI::Describe(Type<RewardUI> aType) {
  aType.Field("counter", &RewardUI::counter).Field("icon", &RewardUI::icon).Field("iconWorth", &RewardUI::iconWorth);
}

void Match3UI::Describe(Type<Match3UI> aType) {
  aType.Field("menuTranslator", &Match3UI::menuTranslator)
      .Field("flyingIcons", &Match3UI::flyingIcons)
      .Field("startBannerObjectives", &Match3UI::startBannerObjectives)
      .Field("sideBannerObjectives", &Match3UI::sideBannerObjectives)
      .Field("continueCanvasObjectives", &Match3UI::continueCanvasObjectives)
      .Field("setupCanvasObjectives", &Match3UI::setupCanvasObjectives)
      .Field("levelNumbers", &Match3UI::levelNumbers)
      .Field("swapCounts", &Match3UI::swapCounts)
      .Field("swapLerperPosition", &Match3UI::swapLerperPosition)
      .Field("cashCounts", &Match3UI::cashCounts)
      .Field("coinsCount", &Match3UI::coinsCount)
      .Field("storeScreenCashCount", &Match3UI::storeScreenCashCount)
      .Field("audioCallouts", &Match3UI::audioCallouts)
      .Field("winTextSprite", &Match3UI::winTextSprite)
      .Field("comboTextImage", &Match3UI::comboTextImage)
      .Field("comboAnimator", &Match3UI::comboAnimator);
  // The actions are registered under strings that are separate from the C++ names: OpenMenu, for
  // one, goes by "OpenMenu_UI" further down. Renaming a method therefore leaves the string as it
  // is.
  aType.Field("settingsAnimator", &Match3UI::settingsAnimator)
      .Field("musicToggleImage", &Match3UI::musicToggleImage)
      .Field("sfxToggleImage", &Match3UI::sfxToggleImage)
      .Field("hintToggleImage", &Match3UI::hintToggleImage)
      .Field("onHintsToggled", &Match3UI::onHintsToggled)
      .Action("ToggleSettings", &Match3UI::ToggleSettings)
      .Action("ToggleMusic", &Match3UI::ToggleMusic)
      .Action("ToggleSFX", &Match3UI::ToggleSFX)
      .Action("ToggleHints", &Match3UI::ToggleHints)
      .Action("RefreshAllCurrency", &Match3UI::RefreshAllCurrency);
  aType.Field("setupCanvasBoosters", &Match3UI::setupCanvasBoosters)
      .Field("boosterUpsellIcon", &Match3UI::boosterUpsellIcon)
      .Field("boosterUpsellDescription", &Match3UI::boosterUpsellDescription)
      .Field("boosterUpsellPurchaseText", &Match3UI::boosterUpsellPurchaseText)
      .Field("boosterUpsellAwardedText", &Match3UI::boosterUpsellAwardedText)
      .Field("continueMenu", &Match3UI::continueMenu)
      .Field("continueMenuLossAversion", &Match3UI::continueMenuLossAversion)
      .Field("continueText", &Match3UI::continueText)
      .Field("lossTitles", &Match3UI::lossTitles)
      .Field("moreLives", &Match3UI::moreLives)
      .Field("ageGate", &Match3UI::ageGate)
      .Field("leaderboardController", &Match3UI::leaderboardController)
      .Field("overlay", &Match3UI::overlay)
      .Field("resouces", &Match3UI::resouces)
      .Field("objectivesBanner", &Match3UI::objectivesBanner)
      .Field("allMenus", &Match3UI::allMenus)
      .Action("OpenMenu_UI", &Match3UI::OpenMenu)
      .Action("OpenPreviousMenu", &Match3UI::OpenPreviousMenu);
  aType.Field("rewardUI", &Match3UI::rewardUI)
      .Field("cashReward", &Match3UI::cashReward)
      .Field("coinReward", &Match3UI::coinReward)
      .Field("playerMannequin", &Match3UI::playerMannequin)
      .Field("zazudedazude", &Match3UI::zazudedazude)
      .Field("bankBanner", &Match3UI::bankBanner)
      .Field("cashIcon", &Match3UI::cashIcon)
      .Field("coinIcon", &Match3UI::coinIcon)
      .Action("StartLerpingRewards", &Match3UI::StartLerpingRewards);
}

void Match3UI::Initialize() {
  RefreshAllCurrency();
  ApplySettings();
  RefreshTexts();
  // Texts are built once above and again at each change of language.
  FollowLanguage({this, &Match3UI::RefreshTexts});
  zazudedazude->OnCashClaimed.Add(this, &Match3UI::HandleZazudedazudeCashClaimed);
  const auto lGame = PersistentGameData::Instance();
  if (!lGame) return;
  // Winnings reach the display only as their icons land.
  lGame->ZylaBucks().OnValueChanged.Add(this, [this] {
    // On the reward menu with the store closed, the main balances are left alone, or they would
    // jump to the final sum before the icons arrive. Everywhere else a change is shown at once.
    if (isStoreOpen || currentMenu != rewardUI) return RefreshAllCurrency();
    storeScreenCashCount->SetText(std::to_string(PersistentGameData::Instance()->ZylaBucks().Value()));
  });
}

void Match3UI::ResetAllUI() {
  // Flights end first, so that no late arrival lowers a counter after the slots have been cleared.
  flyingIcons->StopAll();
  for (const Objectives* lList : ObjectiveLists()) {
    for (const Ref<IconValueUI>& lSlot : *lList) lSlot->SetActive(false);
  }
  // The next InitializeObjective starts again at the first slot.
  objectivesInitialized = 0;
  ForceAllMenusClosed();
}

void Match3UI::Tick() {
  flyingIcons->Tick();
  // Other code only sets the flag; the figure follows here, and is touched only when the two
  // differ.
  if (playerMannequin->GetObject().IsActiveSelf() != mannequinEnabled) playerMannequin->SetActive(mannequinEnabled);
}

void Match3UI::InitializeObjective(const Asset<Sprite>& aIcon, int aMaxValue) {
  for (const Objectives* lList : ObjectiveLists()) {
    // The lists may differ in length. A third objective has index 2, so a list with two slots
    // skips it while longer ones show it.
    if (objectivesInitialized < std::ssize(*lList)) (*lList)[objectivesInitialized]->Show(aIcon, aMaxValue);
  }
  // Counts the objective even where a list had no room, which keeps the index the same for all
  // four lists.
  ++objectivesInitialized;
}

bool Match3UI::SetObjective(int aObjectiveIndex, int aValue) {
  if (aObjectiveIndex < 0 || aObjectiveIndex >= objectivesInitialized) return false;
  for (const Objectives* lList : ObjectiveLists()) {
    if (aObjectiveIndex < std::ssize(*lList)) (*lList)[aObjectiveIndex]->SetValue(aValue);
  }
  return true;
}

bool Match3UI::LaunchCurveToObjective(int aObjectiveIndex, Vec2 aStart) {
  // The flight ends at the side banner, so its length sets the limit here, not the number of
  // objectives in use.
  if (aObjectiveIndex < 0 || aObjectiveIndex >= std::ssize(sideBannerObjectives)) return false;
  const Image& lTarget = sideBannerObjectives[aObjectiveIndex]->Icon();
  // The count is left as it is during the flight; HandleObjectiveIconArrived takes one off on
  // landing.
  flyingIcons->FlyToObjective(lTarget.sprite, aStart, lTarget.GetObject().WorldRect().Center(),
                              {this, [this, aObjectiveIndex] { HandleObjectiveIconArrived(aObjectiveIndex); }});
  return true;
}

void Match3UI::SetLevelNumber(int aNumber) {
  for (LevelNumberField& lField : levelNumbers) {
    // Kept in the field so that RefreshTexts can rebuild the label without being told the number
    // again.
    lField.levelNumber = aNumber;
    lField.Refresh(menuTranslator);
  }
}

void Match3UI::SetSwapCount(int aCount) {
  for (LevelNumberField& lField : swapCounts) {
    lField.levelNumber = aCount;
    lField.Refresh(menuTranslator);
  }
  // Plays on every call, even when the count is unchanged.
  swapLerperPosition->Play("Boing");
}

Vec2 Match3UI::SwapsUIPosition() const { return swapLerperPosition->GetObject().WorldPosition(); }

void Match3UI::DisplayCash(int aAmount) {
  for (const Ref<Text>& lText : cashCounts) lText->SetText(std::to_string(aAmount));
}

void Match3UI::DisplayCoins(int aAmount) { coinsCount->SetText(std::to_string(aAmount)); }

void Match3UI::RefreshAllCurrency() {
  const auto lGame = PersistentGameData::Instance();
  if (!lGame) return;
  DisplayCash(lGame->ZylaBucks().Value());
  DisplayCoins(lGame->Coins().Value());
  storeScreenCashCount->SetText(std::to_string(lGame->ZylaBucks().Value()));
  // A slot's position in the list is also its booster's index, so the order of the slots must
  // match that of PreLevelBoosters.
  for (int i = 0; i < std::ssize(setupCanvasBoosters); ++i)
    setupCanvasBoosters[i]->ShowCount(PreLevelBoosters::Owned(i));
}

void Match3UI::PlayComboAnimation() {
  // The sprites depend on the language and may be missing, in which case there is neither picture
  // nor sound nor animation.
  if (comboTextSprites.empty()) return;
  const int lIndex = Random::Cosmetic().Range(0, static_cast<int>(comboTextSprites.size()));
  comboTextImage->SetSprite(comboTextSprites[lIndex]);
  // Sprite and callout share the index, so the spoken words match the picture. A sprite beyond the
  // end of the callouts appears without a sound.
  if (lIndex < std::ssize(audioCallouts)) PlayUiSound(audioCallouts[lIndex]);
  comboAnimator->SetTrigger("Combo");
}

void Match3UI::PlayGameWonAnimation() {
  comboTextImage->SetSprite(winTextSprite);
  comboAnimator->SetTrigger("GameWon");
  PlayUiSound("Fanfare");
}

void Match3UI::SetBoosterUpsell(const Asset<Sprite>& aIcon, const BoosterOffer& aOffer) {
  // The whole offer is kept, because its texts are composed anew when the language changes.
  boosterUpsell = aOffer;
  boosterUpsellIcon->SetSprite(aIcon);
  boosterUpsellAwardedText->SetText(fmt::format("+{}", aOffer.awarded));
  RefreshUpsellTexts();
}

void Match3UI::SetContinueCost(int aCost) {
  // Both continue menus get the price, so it is right whichever one InitializeContinueMenu picks.
  continueText->SetText(PriceText(aCost));
  continueMenuLossAversion->SetCost(aCost);
}

void Match3UI::SetLossTitle(bool aHasMovesLeft) {
  const std::string lTitle = aHasMovesLeft ? Translate(menuTranslator, "Escaped", "One Got Away!")
                                           : Translate(menuTranslator, "OutOfMoves", "Out of Moves!");
  for (const Ref<Text>& lText : lossTitles) lText->SetText(lTitle);
}

std::string Match3UI::InitializeContinueMenu(Callback<> aOnAdWatched) {
  // Only the chosen menu is prepared, and opening it is left to the caller, who gets the key. The
  // callback goes to the classic menu alone.
  if (IsWinStreakAtStake()) {
    continueMenuLossAversion->Initialize();
    return "ContinueWinStreak";
  }
  continueMenu->Initialize(std::move(aOnAdWatched));
  return "Continue";
}

void Match3UI::InitLivesPopup() {
  // Full lives are tested first and win over a cooldown: a player with all lives sees MAX_LIVES
  // even while the ad is still waiting.
  if (LivesAdOffer::AreLivesFull()) return moreLives->SetStatus(LivesAdStatus::MAX_LIVES);
  moreLives->SetStatus(LivesAdOffer::IsCoolingDown() ? LivesAdStatus::COOLDOWN : LivesAdStatus::READY);
}

std::array<const Match3UI::Objectives*, 4> Match3UI::ObjectiveLists() const {
  return {&startBannerObjectives, &sideBannerObjectives, &continueCanvasObjectives, &setupCanvasObjectives};
}

void Match3UI::HandleObjectiveIconArrived(int aObjectiveIndex) {
  // The side banner's number is the one counted from, and SetObjective copies the result to the
  // other lists. From 1 it goes to 0 and the completion sound plays; the floor keeps an extra icon
  // from making it negative.
  const int lLeft = std::max(sideBannerObjectives[aObjectiveIndex]->CurrentValue() - 1, 0);
  SetObjective(aObjectiveIndex, lLeft);
  PlayObjectiveSound(lLeft == 0);
}

void Match3UI::RefreshTexts() {
  for (const Ref<IconValueUI>& lSlot : continueCanvasObjectives) {
    // Only the continue menu's counters carry a word, as in "3 Left".
    lSlot->SetSuffix(Translate(menuTranslator, "ContinueObjRemainingSuffix", "Left"));
  }
  for (const LevelNumberField& lField : levelNumbers) lField.Refresh(menuTranslator);
  for (const LevelNumberField& lField : swapCounts) lField.Refresh(menuTranslator);
  RefreshUpsellTexts();
  // The combo pictures contain words, so the set is fetched again for the current language.
  comboTextSprites =
      menuTranslator->GetAllSpritesForImage(*comboTextImage, LocalizationManager::CurrentLanguageAbbreviation());
}

void Match3UI::RefreshUpsellTexts() {
  const std::string& lName = boosterUpsell.name;
  // The name stays blank until SetBoosterUpsell has run, and Initialize comes through here before
  // that.
  if (Trim(lName).empty()) return;
  const std::string lPurchase = Translate(menuTranslator, "BoosterPurchaseTemplate", "Purchase for <sprite=0>[NUMBER]");
  // A translation may have a placeholder for the currency icon, which becomes the sprite tag; the
  // English fallback already contains the tag. With a cost of 30 the fallback gives "Purchase for
  // <sprite=0>30".
  boosterUpsellPurchaseText->SetText(
      WithNumber(TextVariableParser::ReplaceOccurrences(lPurchase, "SPRITE", "<sprite=0>"), boosterUpsell.cost));
  // Elite boosters each have a description of their own, under their name plus "_Description"; the
  // others share one template.
  if (boosterUpsell.isElite) {
    const std::string_view lFallback = lName == "Blocked"       ? "Instantly remove any piece on the board!"
                                       : lName == "Private Jet" ? "Pop all pieces in a selected row!"
                                                                : std::string_view();
    const bool lCanTranslate = menuTranslator && LocalizationManager::Instance();
    // With neither a translator nor a fallback for this name, the description keeps its former
    // text instead of being blanked.
    if (lCanTranslate || !lFallback.empty())
      boosterUpsellDescription->SetText(Translate(menuTranslator, lName + "_Description", lFallback));
    return;
  }
  const std::string lDescription =
      Translate(menuTranslator, "BoosterDescriptionTemplate", "Start with a [STRING] on the board!");
  // The name serves as both key and fallback, so an untranslated "Lipstick" still reads "Start
  // with a Lipstick on the board!".
  boosterUpsellDescription->SetText(
      TextVariableParser::ReplaceOccurrences(lDescription, "STRING", Translate(menuTranslator, lName, lName)));
}

// The animator's own flag is the only record of whether the panel is open.
void Match3UI::ToggleSettings() { settingsAnimator->SetBool("IsOpen", !settingsAnimator->GetBool("IsOpen")); }

void Match3UI::ToggleMusic() {
  FlipSetting(&PlayerProfile::musicEnabled);
  ApplySettings();
}

void Match3UI::ToggleSFX() {
  FlipSetting(&PlayerProfile::sfxEnabled);
  ApplySettings();
}

void Match3UI::ToggleHints() {
  FlipSetting(&PlayerProfile::hintsEnabled);
  ApplySettings();
  // Raised after the flip, so that a listener reading hintsEnabled finds the new value.
  onHintsToggled.Raise();
}

// Brings buttons and sound channels in line with the stored settings. It runs at the start as well
// as after each toggle, so that music muted in an earlier session is muted again.
void Match3UI::ApplySettings() {
  const auto lGame = PersistentGameData::Instance();
  if (!lGame) return;
  musicToggleImage->color = lGame->musicEnabled ? Color() : kSwitchedOff;
  sfxToggleImage->color = lGame->sfxEnabled ? Color() : kSwitchedOff;
  hintToggleImage->color = lGame->hintsEnabled ? Color() : kSwitchedOff;
  SetChannelAudible(kMusicChannel, lGame->musicEnabled);
  // Hints have no channel; their listeners learn of a change through onHintsToggled.
  SetChannelAudible(kUiChannel, lGame->sfxEnabled);
}

}  // namespace zyla
