/*
 * Moves a number towards its target by a limited step at each Update and writes it to a label.
 * workingNumber keeps the fraction that displayNumber drops, so that slow rates still advance.
 */
#include "foundation/widgets/NumberCounterUI.h"

#include "engine/Engine.h"
#include "engine/render/Text.h"
#include "foundation/utilities/Utilities.h"

namespace zyla {

void NumberCounterUI::Describe(Type<NumberCounterUI> aType) {
  aType.Field("numberText", &NumberCounterUI::numberText)
      .Field("prefix", &NumberCounterUI::prefix)
      .Field("rate", &NumberCounterUI::rate)
      .Field("rateMultiplier", &NumberCounterUI::rateMultiplier);
}

void NumberCounterUI::SetNumberText(int aNumber) {
  // With all three equal, a callback still waiting runs at the next Update.
  workingNumber = displayNumber = currentNumber = aNumber;
  ShowNumber();
}

void NumberCounterUI::SetCountTo(int aNumber, Callback<> aOnFinishedCounting) {
  currentNumber = aNumber;
  onFinishedCounting = std::move(aOnFinishedCounting);
}

void NumberCounterUI::SetRateMultiplier(float aValue) {
  if (aValue != 0) rateMultiplier = aValue;
}

void NumberCounterUI::SetTimeText(int aSeconds) { numberText->SetText(prefix + Utilities::GetTimeString(aSeconds)); }

void NumberCounterUI::SetTimeTextToString(const std::string& aString) { numberText->SetText(aString); }

void NumberCounterUI::Update() {
  if (ReachedEquilibrium()) {
    // Empties the member before the call, so the callback runs once and may itself start a new
    // count with another callback.
    std::exchange(onFinishedCounting, {})();
  } else {
    Count();
  }
}

void NumberCounterUI::Count() {
  const double lStep = std::abs(Time::Delta() * rate * rateMultiplier);
  // From 10 towards 100 with a step of 2.5 this gives 12.5; a target within reach is hit exactly.
  workingNumber = std::clamp<double>(currentNumber, workingNumber - lStep, workingNumber + lStep);
  displayNumber = static_cast<int>(workingNumber);
  ShowNumber();
}

void NumberCounterUI::ShowNumber() { numberText->SetText(prefix + Utilities::GetNumberString(displayNumber)); }

}  // namespace zyla
