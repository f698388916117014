/*
 * Keeps an amount between its bounds and announces changes to it. Spending is adding a negative
 * amount, so both directions meet in AddValue, which clamps the sum and lets ReportChange raise
 * the events and log some currencies to analytics. SetValue bypasses that path: it raises
 * OnValueChanged alone and logs nothing.
 */
#include "state/currency/VirtualCurrency.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "state/analytics/AnalyticsManager.h"

namespace zyla {
namespace {

// The smallest int has no opposite.
int Negate(int aAmount) { return -std::max(aAmount, -std::numeric_limits<int>::max()); }

bool IsReportedToAnalytics(const std::string& aId) {
  return Contains(aId, "zyla_bucks") || Contains(aId, "coins") || Contains(aId, "followers") ||
         Contains(aId, "booster");
}

}  // namespace

void VirtualCurrencyBase::Describe(Type<VirtualCurrencyBase> aType) {
  aType.Field("id", &VirtualCurrencyBase::id)
      .Field("icon", &VirtualCurrencyBase::icon)
      .Field("displayName", &VirtualCurrencyBase::displayName)
      .Field("displayPrefix", &VirtualCurrencyBase::displayPrefix)
      .Field("displaySuffix", &VirtualCurrencyBase::displaySuffix);
}

// Calls the virtual AddValue, so a subclass that overrides it decides about spending too.
bool VirtualCurrencyBase::SubtractValue(int aAmount) { return AddValue(Negate(aAmount)); }

std::string VirtualCurrencyBase::Display(int aAmount) const {
  return displayPrefix + std::to_string(aAmount) + displaySuffix;
}

void VirtualCurrency::Describe(Type<VirtualCurrency> aType) {
  VirtualCurrencyBase::Describe(aType);
  aType.Field("maxValue", &VirtualCurrency::maxValue)
      .Field("minValue", &VirtualCurrency::minValue)
      .Field("value", &VirtualCurrency::value);
}

bool VirtualCurrency::SetValue(int aAmount) {
  if (aAmount > maxValue || aAmount < minValue) return false;
  // The new value is in place before the event, so listeners read it; setting the same value again
  // raises nothing.
  if (std::exchange(value, aAmount) != aAmount) OnValueChanged.Raise();
  return true;
}

bool VirtualCurrency::AddValue(int aAmount) {
  // Summed in 64 bits, where two ints cannot overflow. With value 3 and maxValue 5, adding 4
  // stores 5, while the events carry 4.
  const int64_t lSum = int64_t{value} + aAmount;
  if (!std::in_range<int>(lSum)) Log::Info("[Virtual Currency] - Overflow detected!");
  value = static_cast<int>(std::clamp<int64_t>(lSum, minValue, maxValue));
  if (aAmount != 0) ReportChange(aAmount);
  return true;
}

void VirtualCurrency::ReportChange(int aAmount) const {
  // Taken before the events, since a listener may change the value again and the log should hold
  // the total of this change.
  const int lTotal = value;
  const bool lAdded = aAmount > 0;
  const int lSize = lAdded ? aAmount : Negate(aAmount);
  OnValueChanged.Raise();
  (lAdded ? OnValueAdded : OnValueSpent).Raise(lSize);
  if (!IsReportedToAnalytics(ID())) return;
  AnalyticsManager::LogEvent(
      lAdded ? "currency_add" : "currency_subtract",
      {{"currency_id", ID()}, {"total_value", lTotal}, {lAdded ? "added_value" : "subtracted_value", lSize}});
}

bool VirtualCurrency::SetMax(int aNewMax) {
  // Zero is refused even where minValue is negative.
  if (aNewMax == 0 || aNewMax <= minValue) return false;
  maxValue = aNewMax;
  if (value > maxValue) SetValue(maxValue);
  return true;
}

void Bank::Describe(Type<Bank> aType) {
  VirtualCurrency::Describe(aType);
  aType.Field("bankMultiplier", &Bank::bankMultiplier);
}

}  // namespace zyla
