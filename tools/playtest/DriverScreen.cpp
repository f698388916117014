// What the driver sees.

#include <algorithm>
#include <span>

#include "engine/Engine.h"
#include "engine/render/HitTest.h"
#include "engine/render/Screen.h"
#include "engine/render/Text.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Interface.h"
#include "playtest/Driver.h"

namespace zyla {
namespace {

bool IsOnScreen(const Component& aComponent) {
  return aComponent.IsLive() && !HitTest::VisibleRect(aComponent.GetObject()).IsEmpty();
}

bool IsReadable(Text& aText) { return aText.color.a > 0 && !aText.PlainText().empty() && IsOnScreen(aText); }

// A path says "[n]" after a name that siblings share. One written for taps may leave it out, and fit each of them,
// or say "[0]" after a name that nobody else has, which is how the first of a list is written while it is alone.
bool NameFits(std::string_view aWritten, std::string_view aName) {
  if (aWritten == aName) return true;
  const size_t lOpen = aName.rfind('[');
  const bool lIsRanked = aName.ends_with(']') && lOpen != std::string_view::npos &&
                         ParseInt(aName.substr(lOpen + 1, aName.size() - lOpen - 2)).has_value();
  return lIsRanked ? aWritten == aName.substr(0, lOpen) : aWritten == fmt::format("{}[0]", aName);
}

// The whole path when it starts with "/", else its end.
bool PathFits(std::string_view aWritten, std::string_view aPath) {
  const bool lIsWhole = aWritten.starts_with('/');
  const std::vector<std::string> lWritten = Split(lIsWhole ? aWritten.substr(1) : aWritten, '/');
  const std::vector<std::string> lNames = Split(aPath.substr(1), '/');
  if (lWritten.size() > lNames.size() || (lIsWhole && lWritten.size() != lNames.size())) return false;
  return std::ranges::equal(lWritten, std::span(lNames).last(lWritten.size()), NameFits);
}

std::string LabelOf(const Control& aControl) {
  if (const auto* lField = dynamic_cast<const InputField*>(&aControl)) return lField->GetText();
  for (const Ref<Text>& lText : aControl.GetObject().GetAllInChildren<Text>()) {
    if (IsReadable(*lText)) return lText->PlainText();
  }
  return {};
}

void List(const Object& aObject, std::vector<UiItem>& aItems) {
  if (!aObject.IsFoundBy(Search::ActiveOnly)) return;
  const Ref<Control> lControl = aObject.Get<Control>();
  const Ref<Text> lText = aObject.Get<Text>();
  const bool lIsControl = lControl && IsOnScreen(*lControl);
  const bool lIsText = lText && IsReadable(*lText);
  if (lIsControl || lIsText) {
    const Rect lRect = Interface::ScreenRectOf(aObject);
    aItems.push_back(
        {.name = aObject.Name(),
         .path = aObject.Path(),
         .rect = lRect,
         .text = lIsControl ? LabelOf(*lControl) : lText->PlainText(),
         .isControl = lIsControl,
         .tappable = lIsControl ? Interface::IsTappable(*lControl) : Interface::ControlAt(lRect.Center()) != nullptr,
         .overflows = lIsText && lText->Overflows()});
  }
  for (const auto& lChild : aObject.ChildList()) List(*lChild, aItems);
}

bool IsTyping(Text& aText) {
  return aText.visibleCharacters >= 0 && aText.visibleCharacters < aText.CharacterCount() && IsReadable(aText);
}

// Groups whose alpha moves between two looks, remembered from the last.
class Fades {
 public:
  bool AnyMoved() {
    std::vector<std::pair<Ref<Group>, float>> lNow;
    bool lMoved = false;
    for (const Ref<Group>& lGroup : Scenes::FindAllOfType<Group>()) {
      if (!IsOnScreen(*lGroup)) continue;
      lNow.emplace_back(lGroup, lGroup->alpha);
      const auto lBefore = std::ranges::find(last, lGroup, &std::pair<Ref<Group>, float>::first);
      lMoved = lMoved || (lBefore != last.end() && lBefore->second != lGroup->alpha);
    }
    last = std::move(lNow);
    return lMoved;
  }

 private:
  std::vector<std::pair<Ref<Group>, float>> last;
};

// A tray that folds in or out, a popup that scales up, a list that slides in: an animator on its way to move an object
// that holds a control on the screen, where a tap lands differently, or not at all, once it has arrived.
bool MovesAControl(const Animator& aAnimator) {
  return std::ranges::any_of(aAnimator.MovingObjects(), [](const Ref<Object>& aMoved) {
    const auto lControls = aMoved->GetAllInChildren<Control>();
    return std::ranges::any_of(lControls, [](const Ref<Control>& a) { return IsOnScreen(*a); });
  });
}

}  // namespace

void Driver::AddScreenBusyChecks() {
  AddBusyCheck("a text is typing", [] {
    return std::ranges::any_of(Scenes::FindAllOfType<Text>(), [](const Ref<Text>& a) { return IsTyping(*a); });
  });
  AddBusyCheck("something fades", [lFades = std::make_shared<Fades>()] { return lFades->AnyMoved(); });
  AddBusyCheck("a control is on the move", [] {
    return std::ranges::any_of(Scenes::FindAllOfType<Animator>(),
                               [](const Ref<Animator>& a) { return MovesAControl(*a); });
  });
}

std::vector<UiItem> Driver::Ui() const {
  std::vector<UiItem> lItems;
  for (const auto& lRoot : Scenes::RootList()) List(*lRoot, lItems);
  return lItems;
}

std::vector<UiItem> Driver::ControlsNamed(std::string_view aName) const {
  std::vector<UiItem> lFound;
  for (const Ref<Control>& lControl : Scenes::FindAllOfType<Control>()) {
    const std::string lPath = lControl->GetObject().Path();
    if (lControl->Name() == aName || PathFits(aName, lPath)) {
      lFound.push_back({.path = lPath,
                        .rect = Interface::ScreenRectOf(lControl->GetObject()),
                        .isControl = true,
                        .tappable = Interface::IsTappable(*lControl)});
    }
  }
  return lFound;
}

std::vector<UiItem> Driver::TappableNamed(std::string_view aName) const {
  std::vector<UiItem> lFound = ControlsNamed(aName);
  std::erase_if(lFound, [](const UiItem& a) { return !a.tappable; });
  return lFound;
}

bool Driver::Shows(std::string_view aText) const {
  return std::ranges::any_of(Scenes::FindAllOfType<Text>(), [&](const Ref<Text>& aLabel) {
    return Contains(aLabel->PlainText(), aText) && IsReadable(*aLabel);
  });
}

void Driver::Shot(const std::string& aFile) const {
  if (!Screen::SavePng(aFile)) throw Error(fmt::format("cannot write \"{}\"", aFile));
}

}  // namespace zyla
