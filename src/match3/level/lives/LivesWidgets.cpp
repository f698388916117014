/*
 * Draws the lives counter and runs the offer of a life for an ad. LivesDisplay keeps no state and
 * reads the game state again on every refresh. LivesAdOffer keeps a status that its owner sets,
 * and Update ends the cooldown by itself. The time of the last rewarded ad lies in
 * PersistentGameData, so every offer shares one cooldown: WatchAd writes it and IsCoolingDown
 * reads it.
 */
#include "match3/level/lives/LivesWidgets.h"

#include "engine/Engine.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "match3/level/LevelSupport.h"
#include "shell/ads/AdManager.h"
#include "shell/audio/PlaySound.h"
#include "shell/localization/MenuTranslator.h"
#include "state/PersistentGameData.h"
#include "state/backend/PlayFabManager.h"

namespace zyla {
namespace {

constexpr double kCooldownHours = 2;

// For an ad watched at 10:00 this gives 30 minutes at 11:30 and minus 15 minutes at 12:15. The
// stored time also came from ServerTime, so the two can be compared.
TimeSpan CooldownLeft() {
  const DateTime lWatched = PersistentGameData::Instance()->AdData().OutOfLivesAdWatched();
  return lWatched.AddHours(kCooldownHours) - PlayFabManager::ServerTime();
}

// What the level's out-of-lives menu says when there are no translations.
std::string_view FallbackFor(std::string_view aKey) {
  if (aKey == "LivesDescriptionMax") return "Your lives are full! Use them to play levels.";
  if (aKey == "LivesDescription") return "Earn more lives by asking a friend or by playing an ad.";
  if (aKey == "LivesDescription_u16") return "Earn more lives by playing an ad.";
  return {};
}

std::string CooldownText() {
  // Days are not printed, which is enough because the time left starts at two hours.
  const TimeSpan lLeft = CooldownLeft();
  return fmt::format("{:02}:{:02}:{:02}", lLeft.Hours(), lLeft.Minutes(), lLeft.Seconds());
}

}  // namespace

void LivesDisplay::Describe(Type<LivesDisplay> aType) {
  aType.Field("livesText", &LivesDisplay::livesText)
      .Field("livesImage", &LivesDisplay::livesImage)
      .Field("livesTimer", &LivesDisplay::livesTimer);
}

void LivesDisplay::OnCreate() {
  const auto lGame = PersistentGameData::Instance();
  if (livesImage && lGame) livesImage->sprite = lGame->Lives().Icon();
}

void LivesDisplay::Refresh() {
  const auto lGame = PersistentGameData::Instance();
  if (!lGame) return;
  const Lives& lLives = lGame->Lives();
  // Time left on the infinite lives decides which pair of texts is shown; the ordinary count is
  // ignored until it runs out.
  const bool lIsUnlimited = lLives.InfiniteLives().Value() > 0;
  livesText->SetText(lIsUnlimited ? "∞" : std::to_string(lLives.Value()));
  livesTimer->SetText(lIsUnlimited ? lLives.InfiniteLives().Display() : lLives.DisplayTime());
}

void LivesAdOffer::Describe(Type<LivesAdOffer> aType) {
  aType.Field("adButton", &LivesAdOffer::adButton)
      .Field("buttonText", &LivesAdOffer::buttonText)
      .Field("descriptionText", &LivesAdOffer::descriptionText)
      .Field("menuTranslator", &LivesAdOffer::menuTranslator)
      .Field("fullKey", &LivesAdOffer::fullKey)
      .Field("readyKey", &LivesAdOffer::readyKey)
      .Field("childReadyKey", &LivesAdOffer::childReadyKey);
}

// A default TimeSpan is zero, so the last instant still counts as cooling down.
bool LivesAdOffer::IsCoolingDown() { return CooldownLeft() >= TimeSpan(); }

bool LivesAdOffer::AreLivesFull() {
  const Lives& lLives = PersistentGameData::Instance()->Lives();
  // A count above the maximum is full as well.
  return lLives.Value() >= lLives.Max();
}

void LivesAdOffer::WatchAd(const Callback<>& aOnLifeEarned) {
  const auto lGame = PersistentGameData::Instance();
  // The cooldown starts here, when the life is granted, and not when the ad is requested.
  // aOnLifeEarned comes last, so it already finds the new life and the new time in the game state.
  const auto lGrantLife = [lGame, aOnLifeEarned] {
    lGame->Lives().AddValue(1);
    lGame->AdData().SetOutOfLivesAdWatched(PlayFabManager::ServerTime());
    PlayUiSound("Reward");
    aOnLifeEarned();
  };
  WatchAdFor(&AdManager::outOfLivesAdId, {lGame, lGrantLife});
}

void LivesAdOffer::SetStatus(LivesAdStatus aStatus) {
  status = aStatus;
  Refresh();
}

// The texts are set from code, so a change of language has to run Refresh again.
void LivesAdOffer::OnCreate() { FollowLanguage({this, &LivesAdOffer::Refresh}); }

void LivesAdOffer::Update() {
  if (status != LivesAdStatus::COOLDOWN) return;
  // During the cooldown only the button's text changes from frame to frame; the move to READY goes
  // through SetStatus, which also enables the button and rewrites the description.
  IsCoolingDown() ? buttonText->SetText(CooldownText()) : SetStatus(LivesAdStatus::READY);
}

void LivesAdOffer::Refresh() {
  const auto lGame = PersistentGameData::Instance();
  const std::string& lReadyKey = lGame && lGame->isKid ? childReadyKey : readyKey;
  adButton->SetInteractable(status == LivesAdStatus::READY);
  buttonText->SetText(status == LivesAdStatus::COOLDOWN ? CooldownText()
                                                        : Translate(menuTranslator, "PlayAd", "PLAY AD"));
  // The cooldown keeps the same description as READY, and only the button tells them apart.
  // Without game state the adult text is used.
  const std::string& lKey = status == LivesAdStatus::MAX_LIVES ? fullKey : lReadyKey;
  descriptionText->SetText(Translate(menuTranslator, lKey, FallbackFor(lKey)));
}

}  // namespace zyla
