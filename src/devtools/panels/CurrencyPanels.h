// The overlay's views of what the player holds, and the editor that changes it.
#pragma once

#include "engine/scene/Component.h"

namespace zyla {

class Dropdown;
class InputField;
class Text;

// Options for a dropdown whose index is the number of a currency.
std::vector<std::string> CurrencyNames();

class DebugModifyCurrencyMenu : public Component {
 public:
  static void Describe(Type<DebugModifyCurrencyMenu> aType);

 private:
  void OnCreate() override;
  void Add();
  void Subtract();

  Ref<Dropdown> currencies;
  Ref<InputField> input;
};

class DebugCurrencyUI : public Component {
 public:
  static void Describe(Type<DebugCurrencyUI> aType);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Refresh();

  Ref<Text> coinsText, zylaBucksText, bankText, followers, cameras, carpet, lipstick, glitterBomb, blocked, privateJet;
};

class DebugLifeUI : public Component {
 public:
  static void Describe(Type<DebugLifeUI> aType);

 private:
  void Update() override;

  Ref<Text> lifeText, timeTillLifeText, infiniteLifeText;
};

}  // namespace zyla
