// The one call that most code needs for sound. Controls play "Button" by themselves.
#pragma once

#include <string>

namespace zyla {

inline constexpr const char* kUiChannel = "UI";
inline constexpr const char* kMusicChannel = "Music";

// Plays the first clip of a key of the scene's database. Without a manager, a database or that key, nothing plays.
void PlayUiSound(const std::string& aKey);

}  // namespace zyla
