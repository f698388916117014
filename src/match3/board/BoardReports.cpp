/*
 * Passes the board's sound keys to the audio manager and its booster events to analytics. The
 * sound functions share one helper, which does nothing without an audio manager, a cached database
 * or a non-empty key. They differ in how the clip is picked and in what keeps it from playing.
 */
#include "match3/board/BoardReports.h"

#include "shell/audio/AudioManager.h"
#include "state/PersistentGameData.h"
#include "state/analytics/AnalyticsManager.h"

namespace zyla {
namespace {

constexpr const char* kChannel = "UI";
constexpr const char* kMatch = "Match";

template <class Use>
void WithSounds(const std::string& aKey, Use aUse) {
  const Ref<AudioManager> lAudio = AudioManager::Instance();
  if (lAudio && lAudio->cachedDatabase && !aKey.empty()) aUse(*lAudio, *lAudio->cachedDatabase);
}

}  // namespace

void BoardSounds::PlayFirst(const std::string& aKey) {
  WithSounds(aKey, [&](auto& aAudio, auto& aSounds) { aAudio.PlaySound(aSounds.GetFirstClip(aKey), kChannel); });
}

void BoardSounds::PlayRandom(const std::string& aKey) {
  WithSounds(aKey,
             [&](auto& aAudio, auto& aSounds) { aAudio.PlaySound(aSounds.GetRandomClipInSequence(aKey), kChannel); });
}

void BoardSounds::PlayUnlessClipPlays(const std::string& aKey) {
  WithSounds(aKey, [&](auto& aAudio, auto& aSounds) {
    aAudio.PlaySoundUnlessAlreadyPlaying(aSounds.GetRandomClipInSequence(aKey), kChannel);
  });
}

void BoardSounds::PlayUnlessKeyPlays(const std::string& aKey) {
  WithSounds(aKey, [&](auto& aAudio, auto& aSounds) {
    aAudio.PlaySoundUnlessAlreadyPlaying(aSounds.GetRandomClipInSequence(aKey), kChannel, {.soundKey = aKey});
  });
}

void BoardSounds::PlayNextMatch() {
  WithSounds(kMatch,
             [](auto& aAudio, auto& aSounds) { aAudio.PlaySound(aSounds.GetClipInSequence(kMatch, false), kChannel); });
}

void BoardSounds::ResetMatches() {
  // Needed between moves, or the first match of the next move would go on from where the last
  // sequence stopped.
  WithSounds(kMatch, [](auto&, auto& aSounds) { aSounds.ResetSequence(kMatch); });
}

void LogBoosterEvent(const char* aEvent, BoosterStock aBooster) {
  const Ref<PersistentGameData> lGame = PersistentGameData::Instance();
  if (!lGame) return;
  // Unknown is ruled out first because it is no index: its value is 4, one past GlitterBomb at 3.
  // The other values index the booster list directly, so changing the order of either would log
  // wrong names.
  const std::string lName =
      aBooster == BoosterStock::Unknown ? "unknown" : lGame->Boosters()[static_cast<size_t>(aBooster)]->DisplayName();
  AnalyticsManager::LogEvent(aEvent, {{"booster_name", lName}, {"match_3_level", lGame->match3Level}});
}

}  // namespace zyla
