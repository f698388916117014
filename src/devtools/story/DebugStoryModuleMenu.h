// The overlay's editor of story progress: the current chapter and room, and a tree of modules to tick. Nothing is
// written until Apply, which saves and reloads the home screen.
#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"
#include "story/data/StoryModule.h"

namespace zyla {

class Button;
class ChapterDataSO;
class DebugStoryModuleMenu;
class Dropdown;
class LayoutItem;
class ScrollView;
class StoryDataSO;
class Template;
class Text;
class Toggle;

// One module's row, with the rows of its parts folded under it. A row is a whole number of units high: one for its
// heading and, while it is unfolded, those of its parts.
class DebugStoryModuleMenuItem : public Component {
 public:
  static constexpr float HEIGHT = 80;
  static constexpr float INDENT_SCALE = 40;

  static void Describe(Type<DebugStoryModuleMenuItem> aType);

  static DebugStoryModuleMenuItem& Create(DebugStoryModuleMenu& aController, const Template& aPrefab,
                                          const Ref<Object>& aContainer, DebugStoryModuleMenuItem* aParent,
                                          StoryModule aStoryModule, int aIndentLevel);
  void Initialize(const Template& aPrefab, DebugStoryModuleMenu& aController, DebugStoryModuleMenuItem* aParent,
                  StoryModule aStoryModule, int aIndentLevel);
  void SetExpanded(bool aIsExpanded);
  // In units, as it is, or as it would be folded or unfolded.
  int GetUnitHeight() const;
  int GetUnitHeight(bool aIsExpanded) const;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void HandleToggleExpand(bool aIsExpanded);
  void HandleToggleComplete(bool aIsCompleted);
  void UpdateToggleCompleteDisplayRecursively();
  void UpdateParentToggleState();

  Ref<Toggle> toggleExpand, toggleComplete;
  Ref<Text> textName;
  Ref<LayoutItem> indentLayoutElement, layoutElement;
  Ref<Object> submoduleContainer;
  Ref<DebugStoryModuleMenu> controller;
  StoryModule module;
  Ref<DebugStoryModuleMenuItem> parent;
  std::vector<Ref<DebugStoryModuleMenuItem>> submoduleItems;
};

class DebugStoryModuleMenu : public Component {
 public:
  static void Describe(Type<DebugStoryModuleMenu> aType);

  // As it will be once the changes are applied.
  bool GetModuleCompleteStatus(const StoryModule& aModule) const;
  void SetModuleCompleted(const StoryModule& aModule, bool aIsCompleted);
  // The same for everything below it too.
  void HandleModuleCompleteToggle(const StoryModule& aModule, bool aIsCompleted);
  // Makes the tree as high as its top rows.
  void HandleExpandModuleToggle();

 private:
  struct ModuleChangeData {
    bool isComplete = false;
    bool isRoomCustomizationEvent = false;
  };

  void OnEnable() override;
  void OnDisable() override;
  void Initialze();
  void Clear();
  DebugStoryModuleMenuItem& AddTopRow(const StoryModule& aModule);
  const ChapterDataSO& SelectedChapter() const;
  void FillRooms();
  void Apply();
  void HandleButtonApplyClicked();
  void HandleButtonCancelClicked();
  void HandleSaved();
  void ShowSaving(bool aIsSaving);

  Asset<StoryDataSO> storyData;
  Asset<Template> menuItemPrefab;
  Ref<Dropdown> dropdownCurrentChapter, dropdownCurrentRoom;
  Ref<Object> saveOverlay;
  Ref<ScrollView> scrollRect;
  Ref<Button> buttonApply, buttonCancel;
  std::vector<Ref<DebugStoryModuleMenuItem>> rootMenuItems;
  OrderedMap<std::string, ModuleChangeData> modulesToChange;
};

}  // namespace zyla
