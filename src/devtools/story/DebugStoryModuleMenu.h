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
class ScrollView;
class StoryDataSO;
class Template;
class Text;
class Toggle;

// One module's row, with the rows of its parts folded under it.
class DebugStoryModuleMenuItem : public Component {
 public:
  static constexpr float INDENT_SCALE = 40;

  static void Describe(Type<DebugStoryModuleMenuItem> aType);

  void Initialize(const Template& aPrefab, DebugStoryModuleMenu& aController, DebugStoryModuleMenuItem* aParent,
                  StoryModule aStoryModule, int aIndentLevel);
  void SetExpanded(bool aIsExpanded);

 private:
  void HandleToggleComplete(bool aIsCompleted);
  void UpdateToggleCompleteDisplayRecursively();
  void UpdateParentToggleState();

  Ref<Toggle> toggleExpand, toggleComplete;
  Ref<Text> textName;
  Ref<Object> indent, submoduleContainer;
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

 private:
  struct ModuleChangeData {
    bool isComplete = false;
    bool isRoomCustomizationEvent = false;
  };

  void OnEnable() override { Initialze(); }
  void OnDisable() override { Clear(); }
  void Initialze();
  void Clear();
  DebugStoryModuleMenuItem& AddTopRow(const StoryModule& aModule);
  const ChapterDataSO& SelectedChapter() const;
  void FillRooms();
  void Apply();
  void HandleButtonApplyClicked();
  void HandleSaved();
  void ShowSaving(bool aIsSaving);

  Asset<StoryDataSO> storyData;
  Asset<Template> menuItemPrefab;
  Ref<Dropdown> dropdownCurrentChapter, dropdownCurrentRoom;
  Ref<Object> saveOverlay;
  Ref<ScrollView> scrollRect;
  Ref<Button> buttonApply;
  OrderedMap<std::string, ModuleChangeData> modulesToChange;
};

}  // namespace zyla
