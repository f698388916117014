/*
 * Edits one line of UTF-8 text from the keyboard. Activate makes a field the one that the shared
 * Focus names, DispatchKeys passes the frame's keystrokes to it through Handle, and Deactivate
 * clears it again. Changes to the text end in MoveCaret, which also refreshes the label, so text,
 * label and caret stay in step. Positions are byte indices at the start of a character or at the
 * text's end, and are turned into character counts for the label.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/data/Type.h"
#include "engine/input/Input.h"
#include "engine/render/Text.h"
#include "engine/scene/Time.h"
#include "engine/ui/Interface.h"
#include "engine/ui/PointerRouter.h"

namespace zyla {
namespace {

constexpr double kBlinkSeconds = 1;
constexpr float kCaretRoom = 4;

struct Focus {
  Ref<InputField> field;
};

// UTF-8 continuation bytes have the form 10xxxxxx; a two-byte character such as C3 A9 so counts
// once.
bool StartsCharacter(char aByte) { return (static_cast<unsigned char>(aByte) & 0xC0) != 0x80; }

int CountCharacters(std::string_view aText) { return static_cast<int>(std::ranges::count_if(aText, StartsCharacter)); }

size_t NextIndex(std::string_view aText, size_t aIndex) {
  do ++aIndex;
  while (aIndex < aText.size() && !StartsCharacter(aText[aIndex]));
  // At the end of the text the index stays there, so Delete finds an empty range.
  return std::min(aIndex, aText.size());
}

size_t PreviousIndex(std::string_view aText, size_t aIndex) {
  while (aIndex > 0) {
    --aIndex;
    if (StartsCharacter(aText[aIndex])) break;
  }
  return aIndex;
}

}  // namespace

void InputField::Describe(Type<InputField> aType) {
  Control::Describe(aType);
  aType.Field("text", &InputField::text)
      .Field("label", &InputField::label)
      .Field("placeholder", &InputField::placeholder)
      .Field("caret", &InputField::caret)
      .Field("characterLimit", &InputField::characterLimit)
      .Field("integerOnly", &InputField::integerOnly)
      .Field("onValueChanged", &InputField::onValueChanged)
      .Field("onEndEdit", &InputField::onEndEdit)
      .Field("onSubmit", &InputField::onSubmit)
      .Action("Activate", &InputField::Activate);
}

void InputField::OnCreate() {
  Control::OnCreate();
  // CaretX counts the characters of the text as typed and uses only x, so the label must show them
  // unparsed and on one line.
  if (label) label->richText = label->wrap = false;
  SetTextWithoutNotify(text);
}

void InputField::OnDisable() {
  Control::OnDisable();
  Deactivate();
}

void InputField::SetText(std::string aText) {
  if (aText == text) return;
  SetTextWithoutNotify(std::move(aText));
  onValueChanged.Raise(GetText());
}

void InputField::SetTextWithoutNotify(std::string aText) {
  text = std::move(aText);
  MoveCaret(text.size());
}

void InputField::Activate() {
  if (editing || !IsLive() || !IsInteractable()) return;
  // The other field ends first: its Deactivate clears the shared focus, which would undo the
  // assignment below if it came later.
  if (const Ref<InputField> lOther = RunState<Focus>().field) lOther->Deactivate();
  RunState<Focus>().field = this;
  editing = true;
  MoveCaret(text.size());
}

void InputField::Deactivate() {
  // The flag and the focus are cleared before the event, so it is raised once for each edit, and a
  // handler may already activate a field again.
  if (!std::exchange(editing, false)) return;
  RunState<Focus>().field = {};
  onEndEdit.Raise(std::string(text));
}

void InputField::OnClick(const PointerEvent& aEvent) {
  if (!editing || !label) return Control::OnClick(aEvent);
  Interface::OnUsed().Raise(*this);
  const float lX = Interface::ScreenToLocal(label->GetObject(), aEvent.position).x;
  size_t lIndex = 0;
  // Stops at the first character whose middle is not left of the press: for one from 10 to 20, a
  // press at 14 puts the caret before it and one at 16 after it.
  while (lIndex < text.size() && CaretX(lIndex) + CaretX(NextIndex(text, lIndex)) < 2 * lX)
    lIndex = NextIndex(text, lIndex);
  MoveCaret(lIndex);
}

void InputField::Use() {
  PlaySound();
  Activate();
}

void InputField::DispatchKeys() {
  const Ref<InputField> lField = RunState<Focus>().field;
  if (!lField) return;
  for (const Keystroke& lStroke : Input::Keystrokes()) {
    // Checked for each stroke, since Enter or a handler can end the editing midway. The strokes
    // left over are dropped with the rest.
    if (lField->editing) lField->Handle(lStroke);
  }
  Input::ConsumeKeystrokes();
  const bool lPressedElsewhere = std::ranges::any_of(Input::Touches(), [&](const Touch& aTouch) {
    // A press on the field itself keeps the editing going, so that OnClick can move the caret.
    return aTouch.pressed && PointerRouter::PressTargetAt(aTouch.position) != &lField->GetObject();
  });
  if (lPressedElsewhere || !lField->IsInteractable()) lField->Deactivate();
}

void InputField::Handle(const Keystroke& aStroke) {
  switch (aStroke.key) {
    case Key::None:
      return Insert(aStroke.text);
    case Key::Backspace:
      return Erase(PreviousIndex(text, caretIndex), caretIndex);
    case Key::Delete:
      return Erase(caretIndex, NextIndex(text, caretIndex));
    case Key::Left:
      return MoveCaret(PreviousIndex(text, caretIndex));
    case Key::Right:
      return MoveCaret(NextIndex(text, caretIndex));
    case Key::Home:
      return MoveCaret(0);
    case Key::End:
      return MoveCaret(text.size());
    case Key::Enter:
      onSubmit.Raise(std::string(text));
      // Does nothing if an onSubmit handler has already ended the editing.
      return Deactivate();
    case Key::Back:
      return Deactivate();
    default:
      return;
  }
}

bool InputField::Accepts(std::string_view aCharacter) const {
  const auto lFirst = static_cast<unsigned char>(aCharacter.front());
  if (lFirst < ' ' || (characterLimit > 0 && CountCharacters(text) >= characterLimit)) return false;
  if (!integerOnly) return true;
  // Nothing may go before a minus sign: a 3 typed at the start of "-5" would give "3-5".
  if (caretIndex == 0 && text.starts_with('-')) return false;
  return (lFirst >= '0' && lFirst <= '9') || (lFirst == '-' && caretIndex == 0);
}

void InputField::Insert(std::string_view aTyped) {
  const size_t lLengthBefore = text.size();
  // One character at a time, because Accepts looks at the text and caret as they grow: with a
  // limit of 5, "abc" takes only "de" of a typed "defg". The event still comes once, after the
  // last.
  for (size_t i = 0; i < aTyped.size(); i = NextIndex(aTyped, i)) {
    const std::string_view lCharacter = aTyped.substr(i, NextIndex(aTyped, i) - i);
    if (!Accepts(lCharacter)) continue;
    text.insert(caretIndex, lCharacter);
    MoveCaret(caretIndex + lCharacter.size());
  }
  if (text.size() != lLengthBefore) onValueChanged.Raise(GetText());
}

void InputField::Erase(size_t aFrom, size_t aTo) {
  if (aFrom == aTo) return;
  text.erase(aFrom, aTo - aFrom);
  MoveCaret(aFrom);
  onValueChanged.Raise(GetText());
}

void InputField::MoveCaret(size_t aIndex) {
  caretIndex = aIndex;
  // Restarts the blink, so that the caret shows right after each move or keystroke.
  caretMovedAt = Time::RealNow();
  if (label) label->SetText(text);
}

// Needs a label; the callers check for one.
float InputField::CaretX(size_t aIndex) const {
  return label->CaretPosition(CountCharacters(std::string_view(text).substr(0, aIndex))).x;
}

void InputField::Present() {
  if (placeholder) placeholder->SetActive(text.empty() && !editing);
  if (caret)
    caret->SetActive(editing && std::fmod(Time::RealNow() - caretMovedAt, kBlinkSeconds) < kBlinkSeconds * 0.6);
  if (label) FollowCaret();
}

// A text too long for the field slides, so that the caret stays in view.
void InputField::FollowCaret() {
  Object& lLabel = label->GetObject();
  const float lX = editing ? CaretX(caretIndex) : 0;
  const Rect lRect = lLabel.LocalRect();
  // Where the caret should appear, kept inside the label's rectangle. With a rectangle from 0 to
  // 200 and the caret at 250, that is 196, so the label moves by -54. A caret already in view
  // gives no shift.
  const float lSeenAt = std::max(lRect.min.x, std::min(lX, lRect.Max().x - kCaretRoom));
  lLabel.GetPlacement().position.x = editing ? lSeenAt - lX : 0;
  // The caret is the label's child and slides with it, so it takes the unshifted x.
  if (caret) caret->GetPlacement().position.x = lX;
}

}  // namespace zyla
