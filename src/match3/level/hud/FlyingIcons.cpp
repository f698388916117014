/*
 * Sends pooled icons along curves and reports when they land. A flight takes an icon from the pool
 * in BeginFlight, is shaped by the calling method, and is started by Launch, which also hands the
 * icon back after its landing animation. Tick moves the curves and ends the frame's queue of
 * objective icons. FlyAmount builds on FlyToBalance and adds a counter that rises or falls with
 * the landings.
 */
#include "match3/level/hud/FlyingIcons.h"

#include <algorithm>
#include <memory>

#include "engine/Engine.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"

namespace zyla {
namespace {

constexpr int kPreparedIcons = 5;
constexpr float kTopSpeed = 1.5F;
constexpr float kObjectiveSpacing = 0.15F;
constexpr float kRewardSpacing = 0.3F;
constexpr float kRewardBow = 500;

void Trigger(const Ref<Image>& aIcon, const char* aName) { aIcon->GetObject().Get<Animator>()->SetTrigger(aName); }

}  // namespace

void FlyingIcons::Describe(Type<FlyingIcons> aType) {
  aType.Field("iconTemplate", &FlyingIcons::iconTemplate)
      .Field("objectiveLerperReturnTime", &FlyingIcons::objectiveLerperReturnTime)
      .Field("rewardLerperReturnTime", &FlyingIcons::rewardLerperReturnTime)
      .Field("tickItself", &FlyingIcons::tickItself)
      .Field("blocker", &FlyingIcons::blocker);
}

void FlyingIcons::FlyToObjective(const Asset<Sprite>& aSprite, Vec2 aStart, Vec2 aEnd, const Callback<>& aOnArrival) {
  const Ref<Image> lIcon = BeginFlight(aSprite, aStart, aEnd);
  // From (0, 10) to (4, 2) the swing is (-8, 16), so the tangents are (0, 26), in a vertical line
  // with the start, and (-4, 2), level with the end.
  const Vec2 lSwing = (aStart - aEnd) * 2;
  curveController.SetTangents(aStart + Vec2{0, lSwing.y}, aEnd + Vec2{lSwing.x, 0});
  Launch(lIcon, objectiveLerperDelay, objectiveLerperReturnTime, aOnArrival);
  // The next icon launched before Tick waits longer: the delays run 0, 0.15, 0.3 and so on.
  objectiveLerperDelay += kObjectiveSpacing;
}

void FlyingIcons::FlyToBalance(const Asset<Sprite>& aSprite, Vec2 aStart, Vec2 aEnd, int aPlaceInLine,
                               const Callback<>& aOnArrival) {
  const Ref<Image> lIcon = BeginFlight(aSprite, aStart, aEnd);
  // At a right angle to the path, so the curve bows to one side whichever way the icon flies.
  const Vec2 lSideways = (aStart - aEnd).Normalized().Rotated(-90);
  curveController.SetTangent((aStart + aEnd) / 2 + lSideways * kRewardBow * GetObject().WorldScale());
  Launch(lIcon, kRewardSpacing * static_cast<float>(aPlaceInLine), rewardLerperReturnTime, aOnArrival);
}

void FlyingIcons::FlyAmount(const Asset<Sprite>& aSprite, Vec2 aStart, Vec2 aEnd, int aFrom, int aAmount, int aIcons,
                            const Ref<Text>& aCounter, const Callback<>& aOnLanded) {
  const int lIcons = std::max(aIcons, 1);
  if (aCounter) aCounter->SetText(std::to_string(aFrom));
  // Shared by the callbacks, which run long after this method has returned.
  const auto lLanded = std::make_shared<int>(0);
  for (int i = 0; i < lIcons; ++i) {
    const Callback<> lOnArrival(this, [aCounter, aFrom, aAmount, lIcons, lLanded, aOnLanded] {
      ++*lLanded;
      // Multiplying before dividing makes the last landing exact: 50 added to 100 by three icons
      // shows 116, 133 and 150. A negative amount counts down in the same way.
      if (aCounter) aCounter->SetText(std::to_string(aFrom + aAmount * *lLanded / lIcons));
      if (*lLanded == lIcons && aOnLanded) aOnLanded();
    });
    FlyToBalance(aSprite, aStart, aEnd, i, lOnArrival);
  }
}

void FlyingIcons::Tick() {
  objectiveLerperDelay = 0;
  curveController.Tick();
}

void FlyingIcons::StopAll() {
  curveController.StopAllCurves();
  // Pending returns to the pool are stopped before the loop checks in what is still out, so that
  // no icon is returned twice.
  StopAllRoutines();
  while (const Ref<Image> lIcon = pool ? pool->GetCheckedOutItem(0) : nullptr) pool->CheckIn(lIcon);
}

void FlyingIcons::Update() {
  if (tickItself) Tick();
  if (blocker) blocker->SetActive(IsFlyingOnItsOwn());
}

void FlyingIcons::OnCreate() {
  pool.emplace(iconTemplate, kPreparedIcons, nullptr, true, &GetObject());
  curveController.Initialize(kPreparedIcons);
}

Ref<Image> FlyingIcons::BeginFlight(const Asset<Sprite>& aSprite, Vec2 aStart, Vec2 aEnd) {
  Ref<Image> lIcon = pool->CheckOut();
  lIcon->SetSprite(aSprite);
  // The controller's later calls name no curve and so shape this one. Nothing may create another
  // curve before Launch has finished.
  curveController.CreateNewCurve(&lIcon->GetObject(), aStart, aEnd);
  return lIcon;
}

void FlyingIcons::Launch(const Ref<Image>& aIcon, float aDelay, float aLingerTime, const Callback<>& aOnArrival) {
  const auto lArrive = [this, aIcon, aLingerTime, aOnArrival] {
    Trigger(aIcon, "End");
    // The icon outlives its arrival by aLingerTime, which leaves the "End" animation time to play,
    // while aOnArrival runs at once.
    After(aLingerTime, {this, [this, aIcon] { pool->CheckIn(aIcon); }});
    aOnArrival();
  };
  curveController.SetTopSpeed(kTopSpeed);
  curveController.SetDelay(aDelay, {this, [aIcon] { Trigger(aIcon, "Start"); }});
  curveController.SetEndDelegate({this, lArrive});
  curveController.LaunchCurve();
  aIcon->GetObject().SetWorldPosition(kPoolParkingPosition);
}

}  // namespace zyla
