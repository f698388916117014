/*
 * Counts lives and the time to the next one, during play and for time away. Played seconds go
 * through Tick, absences through CatchUp or, from a save, Restore. Both of these ask TakeUnpaid
 * first, which uses paidUntil, the moment up to which time has been counted, to keep a second from
 * counting twice.
 */
#include "state/currency/Lives.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/platform/Environment.h"
#include "foundation/utilities/Utilities.h"

namespace zyla {
namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;

// Clamped before the cast, as casting a double beyond int's range is undefined. The fraction is
// cut off.
int WholeSeconds(double aSeconds) {
  return static_cast<int>(std::clamp<double>(aSeconds, 0, std::numeric_limits<int>::max()));
}

}  // namespace

void InfiniteLives::Describe(Type<InfiniteLives> aType) { VirtualCurrencyBase::Describe(aType); }

bool InfiniteLives::SetValue(double aAmount) {
  if (std::exchange(value, std::max(aAmount, 0.0)) != aAmount) OnValueChanged.Raise();
  return true;
}

// Listeners get the size of the change without its sign, after value has moved.
bool InfiniteLives::AddValue(double aAmount) {
  if (aAmount == 0) return true;
  value += aAmount;
  (aAmount > 0 ? OnValueAdded : OnValueSpent).Raise(WholeSeconds(std::abs(aAmount)));
  OnValueChanged.Raise();
  return true;
}

void InfiniteLives::Tick(float aSeconds) { value = std::max(value - aSeconds, 0.0); }

std::string InfiniteLives::Display(int aSeconds) const { return Utilities::GetTimeString(aSeconds); }

std::string InfiniteLives::Display() const { return Display(WholeSeconds(std::nearbyint(value))); }

void Lives::Describe(Type<Lives> aType) {
  VirtualCurrency::Describe(aType);
  aType.Field("timeTillLifeUp", &Lives::timeTillLifeUp).Field("infiniteLives", &Lives::infiniteLives);
}

void Lives::Tick(float aSeconds) {
  // Played time counts as paid, or the next CatchUp would count it again as absence.
  if (paidUntil) paidUntil = paidUntil->AddSeconds(std::max(aSeconds, 0.0F));
  Regenerate(aSeconds);
}

// Regenerate adds at most one life a call. With 100 seconds left, a period of 1800 and 4000
// unpaid, the counter ends at -2100 with one life added; while there is room, the next two ticks
// bring two more.
double Lives::CatchUp(double aSecondsAway) {
  const double lUnpaid = TakeUnpaid(aSecondsAway);
  Regenerate(static_cast<float>(lUnpaid));
  return lUnpaid;
}

double Lives::TakeUnpaid(double aSecondsAway) {
  const DateTime lNow = Device::UtcNow();
  // Further ahead than a day, the clock was wrong when it was paid, and has been set right since.
  if (paidUntil && *paidUntil > lNow.AddDays(1)) {
    Log::Warning("[Lives] - Lives were paid up to {}, by a clock that ran ahead. They come back from now on.",
                 paidUntil->ToString());
    paidUntil = lNow;
  }
  const double lAway = std::max(aSecondsAway, 0.0);
  // Paid up to 10:00, at 10:05 after 600 seconds away, only 300 are unpaid.
  const double lUnpaid = paidUntil ? std::clamp((lNow - *paidUntil).TotalSeconds(), 0.0, lAway) : lAway;
  paidUntil = paidUntil ? std::max(*paidUntil, lNow) : lNow;
  return lUnpaid;
}

void Lives::Regenerate(float aSeconds) {
  const float lSeconds = std::max(aSeconds, 0.0F);
  // At full lives the countdown restarts, so the first life spent takes a whole period to return.
  lifeUpCounter = Value() < Max() ? lifeUpCounter - lSeconds : timeTillLifeUp;
  if (lifeUpCounter <= 0) {
    lifeUpCounter += timeTillLifeUp;
    AddValue(1);
  }
  infiniteLives.Tick(lSeconds);
}

// While infinite time is left, spending succeeds and leaves the count alone.
bool Lives::SubtractValue(int aAmount) { return infiniteLives.Value() > 0 || VirtualCurrency::SubtractValue(aAmount); }

void Lives::SetLifeUpTime(float aSeconds) {
  lifeUpCounter = std::clamp(aSeconds, 0.0F, timeTillLifeUp);
  OnValueChanged.Raise();
}

void Lives::Restore(int aLives, float aCounter, double aInfiniteSeconds, double aSecondsAway,
                    std::optional<DateTime> aPaidUntil) {
  // Must come before TakeUnpaid, which measures against it.
  paidUntil = aPaidUntil;
  aSecondsAway = TakeUnpaid(aSecondsAway);
  const double lPeriod = timeTillLifeUp;
  // A counter saved below zero holds lives that were due and still arriving, one a frame: they are all here now.
  if (aCounter <= 0 && lPeriod > 0) {
    // At -2100 with a period of 1800, 2 lives are due and the counter becomes 1500.
    const double lDue = std::floor(-aCounter / lPeriod) + 1;
    aLives = static_cast<int>(std::min<double>(aLives + lDue, std::max(Max(), aLives)));
    aCounter = static_cast<float>(aCounter + lDue * lPeriod);
  }
  // With 600 left, a period of 1800 and 4000 away, two periods give 2 lives and the remaining 400
  // do not reach a third. The time left is then 200.
  const double lGained = std::floor(aSecondsAway / lPeriod) + (aCounter <= std::fmod(aSecondsAway, lPeriod) ? 1 : 0);
  SetValue(static_cast<int>(std::min<double>(aLives + lGained, Max())));
  // A life that came due on the dot was counted above: the next one is a whole period away, not due at once.
  const double lLeft = std::fmod(lPeriod + std::fmod(aCounter - aSecondsAway, lPeriod), lPeriod);
  SetLifeUpTime(static_cast<float>(lLeft > 0 ? lLeft : lPeriod));
  infiniteLives.SetValue(std::max(aInfiniteSeconds - aSecondsAway, 0.0));
}

std::string Lives::DisplayTime() const {
  if (Value() == Max()) return "FULL";
  const int lSeconds = WholeSeconds(lifeUpCounter);
  // 125 seconds shows as 02:05.
  return fmt::format("{:02}:{:02}", lSeconds % kSecondsPerHour / kSecondsPerMinute, lSeconds % kSecondsPerMinute);
}

}  // namespace zyla
