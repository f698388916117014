/*
 * Turns a flag's bare name into its asset path and loads it.
 */
#include "story/flow/StoryFlags.h"

#include "engine/assets/Assets.h"

namespace zyla {

Asset<BoolValueSO> StoryFlags::Load(const std::string& aName) {
  return Assets::Load<BoolValueSO>("story/flags/" + aName);
}

}  // namespace zyla
