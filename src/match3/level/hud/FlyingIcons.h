// The icons that fly across the level's screen: popped pieces to their objective, and winnings to their balance. They
// are pooled copies of one template, whose animator has the triggers "Start" and "End".
#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "foundation/collections/Pool.h"
#include "foundation/motion/CurveController.h"

namespace zyla {

class Image;
class Sprite;

class FlyingIcons : public Component {
 public:
  static void Describe(Type<FlyingIcons> aType);

  // Positions are in the world. Icons launched in one frame leave one after another.
  void FlyToObjective(const Asset<Sprite>& aSprite, Vec2 aStart, Vec2 aEnd, const Callback<>& aOnArrival);
  void FlyToBalance(const Asset<Sprite>& aSprite, Vec2 aStart, Vec2 aEnd, int aPlaceInLine,
                    const Callback<>& aOnArrival);
  void Tick();
  // No arrival is reported.
  void StopAll();

 private:
  void OnCreate() override;
  Ref<Image> BeginFlight(const Asset<Sprite>& aSprite, Vec2 aStart, Vec2 aEnd);
  void Launch(const Ref<Image>& aIcon, float aDelay, float aLingerTime, const Callback<>& aOnArrival);

  Asset<Template> iconTemplate;
  std::optional<Pool<Image>> pool;
  CurveController curveController;
  float objectiveLerperDelay = 0;
};

}  // namespace zyla
