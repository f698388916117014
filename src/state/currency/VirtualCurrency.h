// An amount that the player holds. It stays within its bounds and announces every change, which is how the game state
// knows to save and the counters on screen know to move.
#pragma once

#include <limits>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/base/Event.h"
#include "state/currency/Currencies.h"

namespace zyla {

class Sprite;

// What is needed to pay or show a reward without knowing its kind.
class IVirtualCurrency {
 public:
  virtual ~IVirtualCurrency() = default;

  virtual const std::string& ID() const = 0;
  virtual const Asset<Sprite>& Icon() const = 0;
  virtual const std::string& DisplayName() const = 0;
  virtual bool SetValue(int aAmount) = 0;
  virtual bool AddValue(int aAmount) = 0;
  virtual bool SubtractValue(int aAmount) = 0;
  virtual std::string Display(int aAmount) const = 0;

  Event<> OnValueChanged;
};

class VirtualCurrencyBase : public IVirtualCurrency {
 public:
  using VirtualCurrencyEvent = Event<int>;
  static void Describe(Type<VirtualCurrencyBase> aType);

  const std::string& ID() const override { return id; }
  const Asset<Sprite>& Icon() const override { return icon; }
  const std::string& DisplayName() const override { return displayName; }
  bool SubtractValue(int aAmount) override;
  std::string Display(int aAmount) const override;

  // Both carry the amount that was asked for, even when a bound allowed less.
  VirtualCurrencyEvent OnValueAdded;
  VirtualCurrencyEvent OnValueSpent;

 private:
  std::string id;
  Asset<Sprite> icon;
  std::string displayName;
  std::string displayPrefix;
  std::string displaySuffix;
};

class VirtualCurrency : public VirtualCurrencyBase {
 public:
  static void Describe(Type<VirtualCurrency> aType);

  int Value() const { return value; }
  int Max() const { return maxValue; }
  int Min() const { return minValue; }

  // Refuses a value outside the bounds. Counts as neither earning nor spending.
  bool SetValue(int aAmount) override;
  // Clamps to the bounds, so check Value before charging a price.
  bool AddValue(int aAmount) override;
  bool SetMax(int aNewMax);

  using VirtualCurrencyBase::Display;
  std::string Display() const { return Display(value); }

 private:
  void ReportChange(int aAmount) const;

  int maxValue = std::numeric_limits<int>::max();
  int minValue = 0;
  int value = 0;
};

// The piggy bank, into which each won level drops a multiple of the bucks it paid.
class Bank : public VirtualCurrency {
 public:
  static void Describe(Type<Bank> aType);
  int BankMultiplier() const { return bankMultiplier; }

 private:
  int bankMultiplier = 2;
};

}  // namespace zyla
