// The piggy bank outside its popup: the home screen's button and the win screen's banner.
#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "match3/level/LevelHooks.h"

namespace zyla {

class Image;
class NumberCounterUI;
class Sprite;
class Text;

// Of three icons, the one for a bank that is below its threshold, can be bought, or is full.
const Asset<Sprite>& BankStageIcon(const std::vector<Asset<Sprite>>& aThresholdIcons);

// Removes itself when the feature is off.
class UIBankButton : public Component {
 public:
  static void Describe(Type<UIBankButton> aType);

 private:
  void OnCreate() override;
  void OnEnable() override { Refresh(); }
  void Refresh() const;
  void Button_OpenPopup() const;

  Ref<Text> amountText;
  Ref<Object> notificationDot;
};

class UIBankBanner : public Component, public IBankBanner {
 public:
  static void Describe(Type<UIBankBanner> aType);

  void SetValue(int aValue, Callback<> onCountComplete) override;

 private:
  std::vector<Asset<Sprite>> thresholdIcons;
  Ref<Image> mainIconImage;
  Ref<NumberCounterUI> counter;
};

}  // namespace zyla
