/*
 * Registers the icon and the amount text as fields, so that content can fill in both references.
 */
#include "shell/rewards/RewardUI.h"

#include "engine/data/Type.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"

namespace zyla {

void RewardUI::Describe(Type<RewardUI> aType) {
  aType.Field("rewardImage", &RewardUI::rewardImage).Field("amountText", &RewardUI::amountText);
}

}  // namespace zyla
