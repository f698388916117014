// The login streak: one section for each day, each worth more bucks. However the player closes it, today's is claimed.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Enum.h"
#include "shell/panels/PopupMenuController.h"

namespace zyla {

class Image;
class MenuTranslator;
class Text;

NAMED_ENUM(LoginRewardStatus, REWARDED, CURRENT, UNOBTAINED);

// What one day of the streak pays.
struct DailyLoginReward {
  static void Describe(Type<DailyLoginReward> aType);

  int bucks = 0;
};

class DailyLoginSection : public Component {
 public:
  static void Describe(Type<DailyLoginSection> aType);

  void Initialize(LoginRewardStatus aStatus) const;

  DailyLoginReward reward;
  Ref<Text> headerText;

 private:
  Ref<Animator> anim;
  Ref<Text> rewardText;
  Ref<Image> rewardImage;
};

class DailyLoginMenuController : public PopupMenuController {
 public:
  static void Describe(Type<DailyLoginMenuController> aType);

  // Once a day.
  void ClaimReward();

 private:
  void OnCreate() override;
  void PrepareOpen() override;
  void FinalizeOpen() override;
  void HandleAndroidBackButton() override;
  void WriteHeaders() const;
  // Null once today's has been claimed.
  Ref<DailyLoginSection> TodaysSection() const;

  Ref<MenuTranslator> menuTranslator;
  std::vector<Ref<DailyLoginSection>> sections;
};

}  // namespace zyla
