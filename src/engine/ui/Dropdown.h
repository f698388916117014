// A choice among texts. Its list is a copy of a template, opened over everything else on its canvas.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/ui/Control.h"

namespace zyla {

class ScrollView;
class Template;
class Text;

class Dropdown : public Control {
 public:
  static void Describe(Type<Dropdown> aType);

  const std::vector<std::string>& Options() const { return options; }
  // Closes the list, and keeps the value within the new options without raising the event.
  void SetOptions(std::vector<std::string> aOptions);

  // The index of the chosen option.
  int Value() const { return value; }
  void SetValue(int aIndex);
  void SetValueWithoutNotify(int aIndex);

  bool IsExpanded() const { return static_cast<bool>(list); }
  void Show();
  void Hide();

  Event<int> onValueChanged;

 private:
  void OnCreate() override;
  void OnDisable() override;
  void Use() override;
  void AddItem(const Ref<Object>& aParent, int aIndex);
  void PlaceList(ScrollView& aView) const;

  std::vector<std::string> options;
  int value = 0;
  Ref<Text> label;
  // A button that covers the screen, with a scroll view in it.
  Asset<Template> listTemplate;
  // A toggle with a text in it.
  Asset<Template> itemTemplate;
  Ref<Object> list;
};

}  // namespace zyla
