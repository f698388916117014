// A label that counts towards a number at a steady rate, or shows a time.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace zyla {

class Text;

class NumberCounterUI : public Component {
 public:
  static void Describe(Type<NumberCounterUI> aType);

  // Shows it at once.
  void SetNumberText(int aNumber);
  // The callback comes on the frame after the number is first shown, unless a later call has replaced it.
  void SetCountTo(int aNumber, Callback<> aOnFinishedCounting = {});
  // Ignores 0.
  void SetRateMultiplier(float aValue);
  bool ReachedEquilibrium() const { return displayNumber == currentNumber; }

  // Neither touches the count. The second leaves out the prefix.
  void SetTimeText(int aSeconds);
  void SetTimeTextToString(const std::string& aString);

 private:
  void Update() override;
  void Count();
  void ShowNumber();

  Ref<Text> numberText;
  std::string prefix;
  float rate = 100;  // per second
  float rateMultiplier = 1.5F;
  int currentNumber = 0;
  int displayNumber = 0;
  double workingNumber = 0;
  Callback<> onFinishedCounting;
};

}  // namespace zyla
