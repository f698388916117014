// Who stands where in a room, as it builds up over the lines of a dialogue.
#pragma once

#include <vector>

#include "story/data/StoryTerms.h"

namespace zyla {

struct MannequinTargetSettingsArray {
  using Settings = std::vector<MannequinTargetSettings>;

  // One step of staging. Those who stay keep their place in the list; aFallback is the room's default placement.
  void Append(const Settings& aOther, const Settings& aFallback, MannequinClearType aClearType,
              ZylaCharacter::ID aHiddenCharacters);

  Settings values;
};

}  // namespace zyla
