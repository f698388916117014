// An icon and an amount, filled in by whoever lists rewards.
#pragma once

#include "engine/scene/Component.h"

namespace zyla {

class Image;
class Text;

class RewardUI : public Component {
 public:
  static void Describe(Type<RewardUI> aType);

  Ref<Image> rewardImage;
  Ref<Text> amountText;
};

}  // namespace zyla
