// What the board tells the rest of the game in passing: sounds and analytics. Both are skipped where there is no audio
// manager or no game state.
#pragma once

#include <string>

namespace zyla {

namespace BoardSounds {

void PlayFirst(const std::string& aKey);
void PlayRandom(const std::string& aKey);
// A random clip, unless that clip is playing.
void PlayUnlessClipPlays(const std::string& aKey);
// A random clip, unless any that was started this way under the key is playing.
void PlayUnlessKeyPlays(const std::string& aKey);

// Each match of a move sounds higher than the one before.
void PlayNextMatch();
void ResetMatches();

}  // namespace BoardSounds

// In the order of PersistentGameData::Boosters.
enum class BoosterStock { Camera, Carpet, Lipstick, GlitterBomb, Unknown };

// Logs the event with the booster's name and the player's level.
void LogBoosterEvent(const char* aEvent, BoosterStock aBooster);

}  // namespace zyla
