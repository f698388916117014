// Lives, which come back with time, and the seconds for which none are spent. The game state ticks them; the timers run
// without raising events.
#pragma once

#include <optional>

#include "engine/platform/DateTime.h"
#include "state/currency/VirtualCurrency.h"

namespace zyla {

class InfiniteLives : public VirtualCurrencyBase {
 public:
  static void Describe(Type<InfiniteLives> aType);

  // In seconds, as are all its amounts.
  double Value() const { return value; }

  bool SetValue(int aAmount) override { return SetValue(static_cast<double>(aAmount)); }
  bool SetValue(double aAmount);
  bool AddValue(int aAmount) override { return AddValue(static_cast<double>(aAmount)); }
  bool AddValue(double aAmount);
  void Tick(float aSeconds);

  // "1h, 30m"
  std::string Display(int aSeconds) const override;
  std::string Display() const;

 private:
  double value = 0;
};

class Lives : public VirtualCurrency {
 public:
  static void Describe(Type<Lives> aType);

  float TimeTillLifeUp() const { return timeTillLifeUp; }
  float LifeUpCounter() const { return lifeUpCounter; }
  zyla::InfiniteLives& InfiniteLives() { return infiniteLives; }
  const zyla::InfiniteLives& InfiniteLives() const { return infiniteLives; }
  bool AreLivesAvailable() const { return Value() > 0 || infiniteLives.Value() > 0; }

  // A frame's time. Gives at most one life; what a long pause earned arrives over the next frames.
  void Tick(float aSeconds);
  // Time away that ends now, by the device's clock: pays for as much of it as has not been paid for yet, so that a
  // clock moved back and forth again pays no time twice. Answers the seconds that are paid.
  double CatchUp(double aSecondsAway);
  // Free while unlimited lives run.
  bool SubtractValue(int aAmount) override;
  void SetLifeUpTime(float aSeconds);
  // Takes up saved values, with what the time away has earned and used up, as far as it was not paid for before
  // aPaidUntil (none when unknown).
  void Restore(int aLives, float aCounter, double aInfiniteSeconds, double aSecondsAway,
               std::optional<DateTime> aPaidUntil = {});
  // The device's time up to which time has been paid for. None before the save is read or when it did not say.
  std::optional<DateTime> PaidUntil() const { return paidUntil; }

  // "29:59" or "FULL"
  std::string DisplayTime() const;

 private:
  float timeTillLifeUp = 1800;
  double TakeUnpaid(double aSecondsAway);
  void Regenerate(float aSeconds);

  float lifeUpCounter = 1800;
  zyla::InfiniteLives infiniteLives;
  std::optional<DateTime> paidUntil;
};

}  // namespace zyla
