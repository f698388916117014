/*
 * Folds one step of staging into the running list: the clear mode first trims or replaces what is
 * there, then new entries overwrite or join it.
 */
#include "story/staging/MannequinTargetSettingsArray.h"

#include <algorithm>

namespace zyla {

void MannequinTargetSettingsArray::Append(const Settings& aOther, const Settings& aFallback,
                                          MannequinClearType aClearType, ZylaCharacter::ID aHiddenCharacters) {
  if (aClearType == MannequinClearType::RoomDefaults) values = aFallback;
  if (aClearType == MannequinClearType::All) values.clear();
  if (aClearType == MannequinClearType::AllExceptPlayer) {
    std::erase_if(values, [](const auto& aEntry) { return aEntry.characterId != ZylaCharacter::ID::Player; });
  }
  for (const MannequinTargetSettings& lEntry : aOther) {
    // With A and B placed, a new B and C give A, the new B, then C.
    const auto lPlaced = std::ranges::find(values, lEntry.characterId, &MannequinTargetSettings::characterId);
    (lPlaced == values.end() ? values.emplace_back() : *lPlaced) = lEntry;
  }
  // Comes last, so a character both placed and hidden in one step ends up absent.
  std::erase_if(values, [&](const auto& aEntry) { return Includes(aHiddenCharacters, aEntry.characterId); });
}

}  // namespace zyla
