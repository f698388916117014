// The flags through which the story's screens and its controller ask things of each other. They are the data assets
// "story/flags/<name>", so every holder shares them, and a button can set one with UIButtonBoolValueTriggerBinding.
#pragma once

#include "foundation/values/ValueAssets.h"

namespace zyla {

struct StoryFlags {
  static Asset<BoolValueSO> Load(const std::string& aName);
};

}  // namespace zyla
