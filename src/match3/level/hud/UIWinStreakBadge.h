// The gift that scales in at the start of a level and from which the win streak's boosters fly.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace zyla {

class Image;
class SimpleAnimatorVFX;
class Sprite;

class UIWinStreakBadge : public Component {
 public:
  static void Describe(Type<UIWinStreakBadge> aType);

  void Show(const Callback<>& aOnShown);
  void Hide();
  Vec2 SpawnPosition() const;

 private:
  void PlayThen(const std::string& aEffect, const Callback<>& aAction);

  std::vector<Asset<Sprite>> streakBonusIconSprites;
  Ref<Image> streakBonusIconImage;
  Ref<SimpleAnimatorVFX> vfx;
};

}  // namespace zyla
