// One line of text that the player edits. A click starts the editing; Enter, the back key or a press elsewhere ends it.
// While it lasts, nothing else sees the keyboard.
#pragma once

#include <string>

#include "engine/ui/Control.h"

namespace zyla {

class Text;
struct Keystroke;

class InputField : public Control {
 public:
  static void Describe(Type<InputField> aType);

  const std::string& GetText() const { return text; }
  void SetText(std::string aText);
  void SetTextWithoutNotify(std::string aText);

  void Activate();
  // Raises onEndEdit, if it was being edited.
  void Deactivate();

  void OnClick(const PointerEvent& aEvent) override;

  // The interface calls it each frame, before it routes the pointers.
  static void DispatchKeys();

  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;
  // Raised by Enter, before onEndEdit.
  Event<const std::string&> onSubmit;
  // In characters; 0 is no limit.
  int characterLimit = 0;
  // Takes only digits, after an optional minus sign.
  bool integerOnly = false;

 private:
  void OnCreate() override;
  void OnDisable() override;
  void Use() override;
  void Present() override;

  void Handle(const Keystroke& aStroke);
  void Insert(std::string_view aTyped);
  void Erase(size_t aFrom, size_t aTo);
  bool Accepts(std::string_view aCharacter) const;
  void MoveCaret(size_t aIndex);
  float CaretX(size_t aIndex) const;
  void FollowCaret();

  std::string text;
  Ref<Text> label;
  Ref<Object> placeholder;
  Ref<Object> caret;      // a child of the label
  size_t caretIndex = 0;  // in bytes
  double caretMovedAt = 0;
  bool editing = false;
};

}  // namespace zyla
