// One card of the rewards popup. Its counter waits until the popup has opened.
#pragma once

#include <string>

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "state/currency/Currencies.h"

namespace zyla {

class Image;
class NumberCounterUI;
class Sprite;

class UIChatterboxRewardContainer : public Component {
 public:
  static void Describe(Type<UIChatterboxRewardContainer> aType);

  // Without aCount the amount shows at once.
  void ShowCurrency(Currencies aCurrency, int aAmount, bool aCount, float aSpeedMultiplier = 1);
  // Without aShowCounter the item's name takes the counter's place.
  void ShowItem(const std::string& aItemGuid, bool aShowCounter);
  void ResumeCounter() const;

 private:
  void ShowIcon(const Asset<Sprite>& aSprite) const;

  Ref<NumberCounterUI> counter;
  Ref<Image> iconDisplay;
};

}  // namespace zyla
