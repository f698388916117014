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
class Text;

class FlyingIcons : public Component {
 public:
  static void Describe(Type<FlyingIcons> aType);

  // Positions are in the world. Icons launched in one frame leave one after another.
  void FlyToObjective(const Asset<Sprite>& aSprite, Vec2 aStart, Vec2 aEnd, const Callback<>& aOnArrival);
  void FlyToBalance(const Asset<Sprite>& aSprite, Vec2 aStart, Vec2 aEnd, int aPlaceInLine,
                    const Callback<>& aOnArrival);
  // An amount paid or spent outside a level: aIcons icons carry it, and aCounter, where there is one, counts from aFrom
  // by a share of it as each lands, and shows aFrom + aAmount once the last has.
  void FlyAmount(const Asset<Sprite>& aSprite, Vec2 aStart, Vec2 aEnd, int aFrom, int aAmount, int aIcons,
                 const Ref<Text>& aCounter, const Callback<>& aOnLanded = {});
  // Icons on their way to or from a figure outside a level.
  bool IsFlyingOnItsOwn() const { return tickItself && curveController.ActiveCount() > 0; }
  void Tick();
  // No arrival is reported.
  void StopAll();

 private:
  void OnCreate() override;
  void Update() override;
  Ref<Image> BeginFlight(const Asset<Sprite>& aSprite, Vec2 aStart, Vec2 aEnd);
  void Launch(const Ref<Image>& aIcon, float aDelay, float aLingerTime, const Callback<>& aOnArrival);

  Asset<Template> iconTemplate;
  std::optional<Pool<Image>> pool;
  CurveController curveController;
  float objectiveLerperDelay = 0;
  // Seconds that a landed icon stays before it goes back to the pool.
  float objectiveLerperReturnTime = 1;
  float rewardLerperReturnTime = 0.1F;
  bool tickItself = false;  // outside a level, whose interface ticks them
  Ref<Object> blocker;      // shown while they fly on their own, so that nothing else starts meanwhile
};

}  // namespace zyla
