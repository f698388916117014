// The flags through which the story's screens and its controller ask things of each other. They are the data assets
// "story/flags/<name>", so every StoryFlags shares them, and a button can set one with UIButtonBoolValueTriggerBinding.
#pragma once

#include "foundation/values/ValueAssets.h"

namespace zyla {

struct StoryFlags {
  static Asset<BoolValueSO> Load(const std::string& aName);

  Asset<BoolValueSO> openGoalMenuRequested = Load("openGoalMenuRequested");
  Asset<BoolValueSO> idleStateRequested = Load("idleStateRequested");
  Asset<BoolValueSO> skipDialogueRequested = Load("skipDialogueRequested");
  Asset<BoolValueSO> nextDialogueLineRequested = Load("nextDialogueLineRequested");
  Asset<BoolValueSO> socialMediaPostRequested = Load("socialMediaPostRequested");

  // True for as long as the menu is wanted or showing.
  Asset<BoolValueSO> chapterSelectMenuActive = Load("chapterSelectMenuActive");
  Asset<BoolValueSO> socialMediaMenuActive = Load("socialMediaMenuActive");
  Asset<BoolValueSO> chatterboxRewardsActive = Load("chatterboxRewardsActive");
  Asset<BoolValueSO> isSkinnableMenuActive = Load("isSkinnableMenuActive");
};

}  // namespace zyla
