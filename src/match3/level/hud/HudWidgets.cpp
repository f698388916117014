/*
 * Holds the small display parts of the level's interface. MenuUI pairs a canvas with an animator
 * and uses one flag to ignore repeated requests. IconValueUI sends its changes of number through
 * SetValue, which keeps text, check mark and animation in step. LevelNumberField rebuilds its text
 * from a stored number whenever asked.
 */
#include "match3/level/hud/HudWidgets.h"

#include "engine/Engine.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "match3/level/LevelSupport.h"

namespace zyla {

void MenuUI::Describe(Type<MenuUI> aType) {
  aType.Field("fadeOutTime", &MenuUI::fadeOutTime)
      .Field("onAndroidBackButtonPressed", &MenuUI::onAndroidBackButtonPressed);
}

void MenuUI::Show() {
  // A menu that is already up keeps its animation instead of starting it again.
  if (std::exchange(isUp, true)) return;
  GetObject().Get<Canvas>()->SetEnabled(true);
  // An opposite trigger that is still waiting would otherwise play after this one and undo it.
  Motion().ResetTrigger("Close");
  Motion().SetTrigger("Open");
}

void MenuUI::FadeOut() {
  if (!std::exchange(isUp, false)) return;
  Motion().ResetTrigger("Open");
  Motion().SetTrigger("Close");
}

void MenuUI::Hide() {
  // Clears the flag for a menu that never faded; after an earlier FadeOut this does nothing and
  // only the canvas goes.
  FadeOut();
  GetObject().Get<Canvas>()->SetEnabled(false);
}

Animator& MenuUI::Motion() const { return *GetObject().Get<Animator>(); }

void MenuUI::Validate() const {
  if (!GetObject().Get<Canvas>() || !GetObject().Get<Animator>()) throw Error("a menu needs a Canvas and an Animator");
}

void IconValueUI::Describe(Type<IconValueUI> aType) {
  aType.Field("icon", &IconValueUI::icon)
      .Field("textField", &IconValueUI::textField)
      .Field("approvalIcon", &IconValueUI::approvalIcon)
      .Field("animator", &IconValueUI::animator);
}

void IconValueUI::Show(const Asset<Sprite>& aIcon, int aValue) {
  icon->SetSprite(aIcon);
  icon->SetEnabled(aIcon != nullptr);
  SetActive(true);
  SetValue(aValue);
}

void IconValueUI::SetValue(int aValue) {
  // The exchange stores the new number and yields the old one: going from 5 to 3 counts as a drop,
  // 3 to 3 or 3 to 5 does not.
  const bool lHasDropped = aValue < std::exchange(currentValue, aValue);
  textField->SetText(suffix.empty() ? std::to_string(aValue) : fmt::format("{} {}", aValue, suffix));
  textField->SetActive(aValue > 0);
  approvalIcon->SetActive(aValue <= 0);
  if (!animator) return;
  animator->SetBool("Complete", aValue <= 0);
  if (lHasDropped) animator->SetTrigger("Bump");
}

void IconValueUI::SetSuffix(std::string aSuffix) {
  suffix = std::move(aSuffix);
  // Passing the same number again redraws the text without a bump.
  SetValue(currentValue);
}

void LevelNumberField::Describe(Type<LevelNumberField> aType) {
  aType.Field("textBox", &LevelNumberField::textBox)
      .Field("localizedTextKey", &LevelNumberField::localizedTextKey)
      .Field("fallbackString", &LevelNumberField::fallbackString);
}

void LevelNumberField::Refresh(const Ref<MenuTranslator>& aTranslator) const {
  textBox->SetText(WithNumber(Translate(aTranslator, localizedTextKey, fallbackString), levelNumber));
}

}  // namespace zyla
