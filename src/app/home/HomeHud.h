// The home screen's counters: coins, bucks, followers with the social rank, and the next level's number. It follows the
// game state by itself.
#pragma once

#include "engine/scene/Component.h"

namespace zyla {

class Animator;
class Image;
class ProgressBar;
class Text;

class HomeHud : public Component {
 public:
  static void Describe(Type<HomeHud> aType);

  void RefreshUI();

 private:
  void OnCreate() override;
  void OnFollowersAdded();
  void OnFollowersRemoved();

  Ref<Text> coinsText;
  Ref<Image> coinsImage;
  Ref<Text> zylaBucksText;
  Ref<Image> zylaBucksImage;
  Ref<Text> followersText;
  Ref<Image> followersImage;
  Ref<Animator> followerIndicatorAnim;
  Ref<Text> socialRankLetterText;
  Ref<ProgressBar> socialRankFill;
  float socialRankFillLimit = 1;
  Ref<Text> levelNumber;
  Ref<Object> socialMediaMenuButton;
};

}  // namespace zyla
