// The parts that the level's interface is made of: menus, objective counters and numbered labels.
#pragma once

#include <string>

#include "engine/assets/Asset.h"
#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"

namespace zyla {

class Animator;
class Image;
class MenuTranslator;
class Sprite;
class Text;

// A layer of the interface, with a canvas and an animator (triggers "Open" and "Close") on its object. Match3UI shows
// it, and hides it once it has faded.
class MenuUI : public Component {
 public:
  static void Describe(Type<MenuUI> aType);

  void Show();
  void FadeOut();
  void Hide();
  // From Show until FadeOut or Hide.
  bool IsUp() const { return isUp; }
  Animator& Motion() const;

  void Validate() const override;

  float fadeOutTime = 0.2F;
  Event<> onAndroidBackButtonPressed;

 private:
  bool isUp = false;
};

// The level's menus by their keys, as the scene lists them.
using StringMenuUIDictionary = OrderedMap<std::string, Ref<MenuUI>>;

// One objective: its icon and how many are left, or a check mark.
class IconValueUI : public Component {
 public:
  static void Describe(Type<IconValueUI> aType);

  void Show(const Asset<Sprite>& aIcon, int aValue);
  void SetValue(int aValue);
  int CurrentValue() const { return currentValue; }
  // Follows the number, after a blank.
  void SetSuffix(std::string aSuffix);
  Image& Icon() const { return *icon; }

 private:
  Ref<Image> icon;
  Ref<Text> textField;
  Ref<Object> approvalIcon;
  Ref<Animator> animator;
  std::string suffix;
  int currentValue = 0;
};

// A text with a number in it, such as "Level 12".
struct LevelNumberField {
  static void Describe(Type<LevelNumberField> aType);

  void Refresh(const Ref<MenuTranslator>& aTranslator) const;

  Ref<Text> textBox;
  std::string localizedTextKey;
  std::string fallbackString = "[NUMBER]";
  int levelNumber = 0;
};

}  // namespace zyla
