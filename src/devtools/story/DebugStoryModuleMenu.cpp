/*
 * Shows the story as a tree of rows with completion toggles, and writes the chosen progress to the
 * save. Toggles do not touch the save: the menu collects them in modulesToChange, and rows ask the
 * menu for their state, so pending changes show at once. Apply writes chapter, room and changes
 * together, rebuilds the room data and saves, and the Location scene is loaded when that succeeds.
 * Disabling the menu drops whatever was not applied. Each row reports its height in units of one
 * line, from which parents and the scroll content are sized.
 */
#include "devtools/story/DebugStoryModuleMenu.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "state/PersistentGameData.h"
#include "story/data/StoryDataSO.h"

namespace zyla {

namespace {

StorySaveData& Progress() { return PersistentGameData::Instance()->StoryData(); }

// The tree stops at goals and cutscenes.
std::vector<StoryModule> ListedChildren(const StoryModule& aModule) {
  // Only chapters and goal batches get rows for their children. Modules further down have no row,
  // but HandleModuleCompleteToggle still reaches them, as it walks the modules and not the rows.
  if (!ModuleAs<ChapterDataSO>(aModule) && !ModuleAs<GoalBatchDataSO>(aModule)) return {};
  return aModule->Children();
}

}  // namespace

void DebugStoryModuleMenuItem::Describe(Type<DebugStoryModuleMenuItem> aType) {
  aType.Field("toggleExpand", &DebugStoryModuleMenuItem::toggleExpand)
      .Field("toggleComplete", &DebugStoryModuleMenuItem::toggleComplete)
      .Field("textName", &DebugStoryModuleMenuItem::textName)
      .Field("indentLayoutElement", &DebugStoryModuleMenuItem::indentLayoutElement)
      .Field("layoutElement", &DebugStoryModuleMenuItem::layoutElement)
      .Field("submoduleContainer", &DebugStoryModuleMenuItem::submoduleContainer);
}

// Create and Initialize call each other, so one call builds a row and everything listed below it,
// depth first. A top row passes null as its parent.
DebugStoryModuleMenuItem& DebugStoryModuleMenuItem::Create(DebugStoryModuleMenu& aController, const Template& aPrefab,
                                                           const Ref<Object>& aContainer,
                                                           DebugStoryModuleMenuItem* aParent, StoryModule aStoryModule,
                                                           int aIndentLevel) {
  DebugStoryModuleMenuItem& lRow = *aPrefab.Instantiate<DebugStoryModuleMenuItem>(aContainer);
  lRow.Initialize(aPrefab, aController, aParent, std::move(aStoryModule), aIndentLevel);
  return lRow;
}

void DebugStoryModuleMenuItem::Initialize(const Template& aPrefab, DebugStoryModuleMenu& aController,
                                          DebugStoryModuleMenuItem* aParent, StoryModule aStoryModule,
                                          int aIndentLevel) {
  controller = &aController;
  parent = aParent;
  module = std::move(aStoryModule);
  GetObject().SetName(module->id);
  layoutElement->preferred.y = HEIGHT;
  indentLayoutElement->preferred.x = static_cast<float>(aIndentLevel) * INDENT_SCALE;
  textName->SetText(module->displayName.empty() ? "NO NAME" : module->displayName);
  // Set without notifying, or filling in the saved state would be recorded as a change made by the
  // user.
  toggleComplete->SetOnWithoutNotify(controller->GetModuleCompleteStatus(module));
  for (const StoryModule& lChild : ListedChildren(module)) {
    submoduleItems.push_back(&Create(aController, aPrefab, submoduleContainer, this, lChild, aIndentLevel + 1));
  }
  // A row without children has nothing to open, so its expand toggle is hidden.
  toggleExpand->SetActive(!submoduleItems.empty());
  // Rows start closed, which fits the height of one line set above. SetExpanded opens them later.
  submoduleContainer->SetActive(false);
}

void DebugStoryModuleMenuItem::OnEnable() {
  toggleExpand->onValueChanged.Add(this, &DebugStoryModuleMenuItem::HandleToggleExpand);
  toggleComplete->onValueChanged.Add(this, &DebugStoryModuleMenuItem::HandleToggleComplete);
}

void DebugStoryModuleMenuItem::OnDisable() {
  toggleExpand->onValueChanged.Remove(this);
  toggleComplete->onValueChanged.Remove(this);
}

int DebugStoryModuleMenuItem::GetUnitHeight() const { return GetUnitHeight(toggleExpand->IsOn()); }

// Counts the lines this row takes up, itself included. An open chapter with three batches, one of
// them open with two goals, gives 1 + 1 + 1 + (1 + 2) = 6. A closed row counts 1 whatever is open
// inside it.
int DebugStoryModuleMenuItem::GetUnitHeight(bool aIsExpanded) const {
  if (!aIsExpanded) return 1;
  int lUnits = 1;
  for (const auto& lRow : submoduleItems) lUnits += lRow->GetUnitHeight();
  return lUnits;
}

// The rows above grow or shrink with this one, as each is as high as what it shows.
void DebugStoryModuleMenuItem::HandleToggleExpand(bool aIsExpanded) {
  layoutElement->preferred.y = static_cast<float>(GetUnitHeight(aIsExpanded)) * HEIGHT;
  for (DebugStoryModuleMenuItem* lRow = parent.Get(); lRow; lRow = lRow->parent.Get()) {
    lRow->layoutElement->preferred.y = static_cast<float>(lRow->GetUnitHeight()) * HEIGHT;
  }
  // The menu adds up the top rows from their toggles, so this also covers a change deep in the
  // tree.
  controller->HandleExpandModuleToggle();
  submoduleContainer->SetActive(aIsExpanded);
}

// The toggle is set silently and the handler is then called by hand, so the sizes are worked out
// exactly once, even if the toggle already had this state.
void DebugStoryModuleMenuItem::SetExpanded(bool aIsExpanded) {
  toggleExpand->SetOnWithoutNotify(aIsExpanded);
  HandleToggleExpand(aIsExpanded);
}

void DebugStoryModuleMenuItem::HandleToggleComplete(bool aIsCompleted) {
  // The change has to be recorded first, because both calls below read their state from the menu.
  // The first brings the rows beneath into line, the second works upwards.
  controller->HandleModuleCompleteToggle(module, aIsCompleted);
  UpdateToggleCompleteDisplayRecursively();
  UpdateParentToggleState();
}

void DebugStoryModuleMenuItem::UpdateToggleCompleteDisplayRecursively() {
  toggleComplete->SetOnWithoutNotify(controller->GetModuleCompleteStatus(module));
  for (const auto& lRow : submoduleItems) lRow->UpdateToggleCompleteDisplayRecursively();
}

// A parent is complete exactly when all its listed children are. Ticking the last open goal of a
// batch completes the batch and perhaps its chapter, and unticking one goal reopens both.
void DebugStoryModuleMenuItem::UpdateParentToggleState() {
  if (!parent) return;
  const bool lIsComplete = std::ranges::all_of(
      parent->submoduleItems, [this](const auto& aRow) { return controller->GetModuleCompleteStatus(aRow->module); });
  // Sets the parent alone, so its other children keep their state. It must come before the
  // recursive call, where the next level up reads this status.
  controller->SetModuleCompleted(parent->module, lIsComplete);
  parent->toggleComplete->SetOnWithoutNotify(lIsComplete);
  parent->UpdateParentToggleState();
}

void DebugStoryModuleMenu::Describe(Type<DebugStoryModuleMenu> aType) {
  aType.Field("storyData", &DebugStoryModuleMenu::storyData)
      .Field("menuItemPrefab", &DebugStoryModuleMenu::menuItemPrefab)
      .Field("dropdownCurrentChapter", &DebugStoryModuleMenu::dropdownCurrentChapter)
      .Field("dropdownCurrentRoom", &DebugStoryModuleMenu::dropdownCurrentRoom)
      .Field("saveOverlay", &DebugStoryModuleMenu::saveOverlay)
      .Field("scrollRect", &DebugStoryModuleMenu::scrollRect)
      .Field("buttonApply", &DebugStoryModuleMenu::buttonApply)
      .Field("buttonCancel", &DebugStoryModuleMenu::buttonCancel);
}

void DebugStoryModuleMenu::OnEnable() {
  // Builds the tree before the handlers are attached, so that setting up the dropdowns cannot
  // reach them.
  Initialze();
  buttonApply->onClick.Add(this, &DebugStoryModuleMenu::HandleButtonApplyClicked);
  buttonCancel->onClick.Add(this, &DebugStoryModuleMenu::HandleButtonCancelClicked);
  dropdownCurrentChapter->onValueChanged.Add(this, [this](int) { FillRooms(); });
}

void DebugStoryModuleMenu::OnDisable() {
  // Also discards the pending changes, which is how closing the menu amounts to cancelling.
  Clear();
  buttonApply->onClick.Remove(this);
  buttonCancel->onClick.Remove(this);
  dropdownCurrentChapter->onValueChanged.Remove(this);
}

void DebugStoryModuleMenu::Initialze() {
  const Asset<ChapterDataSO> lSaved = storyData->TryGetChapterById(Progress().CurrentChapterId());
  // Falls back to the first chapter if the saved id is unknown, so the story needs at least one
  // chapter.
  const Asset<ChapterDataSO> lCurrent = lSaved ? lSaved : storyData->chapters.front();
  std::vector<std::string> lNames;
  Clear();
  for (const Asset<ChapterDataSO>& lChapter : storyData->chapters) {
    lNames.push_back(lChapter->displayName);
    // Only the current chapter starts open.
    AddTopRow(lChapter).SetExpanded(lChapter == lCurrent);
  }
  for (const auto& lChatterbox : storyData->chatterboxes) AddTopRow(lChatterbox);
  // The chatterbox rows were added after the last SetExpanded, so the content height has to be
  // worked out once more.
  HandleExpandModuleToggle();
  dropdownCurrentChapter->SetOptions(std::move(lNames));
  // Rooms are filled by hand below because this setter does not raise the event that would do it.
  dropdownCurrentChapter->SetValueWithoutNotify(storyData->GetChapterIndex(*lCurrent));
  FillRooms();
  ShowSaving(false);
}

void DebugStoryModuleMenu::Clear() {
  dropdownCurrentChapter->SetOptions({});
  dropdownCurrentRoom->SetOptions({});
  modulesToChange.Clear();
  // Drops the menu's references to the rows before the row objects themselves are destroyed.
  rootMenuItems.clear();
  scrollRect->Content()->DestroyChildren();
}

DebugStoryModuleMenuItem& DebugStoryModuleMenu::AddTopRow(const StoryModule& aModule) {
  rootMenuItems.push_back(
      &DebugStoryModuleMenuItem::Create(*this, *menuItemPrefab, scrollRect->Content(), nullptr, aModule, 0));
  return *rootMenuItems.back();
}

void DebugStoryModuleMenu::HandleExpandModuleToggle() {
  int lUnits = 0;
  for (const auto& lRow : rootMenuItems) lUnits += lRow->GetUnitHeight();
  scrollRect->Content()->GetPlacement().size.y = static_cast<float>(lUnits) * DebugStoryModuleMenuItem::HEIGHT;
}

const ChapterDataSO& DebugStoryModuleMenu::SelectedChapter() const {
  // The dropdown's options were added in the order of storyData->chapters, so its value is a valid
  // index there. It must not be called after Clear has emptied the options.
  return *storyData->chapters[dropdownCurrentChapter->Value()];
}

// The saved room is preselected only if the chosen chapter is the saved one. Otherwise the first
// room is.
void DebugStoryModuleMenu::FillRooms() {
  const bool lIsCurrent = SelectedChapter().id == Progress().CurrentChapterId();
  std::vector<std::string> lNames;
  int lSelected = 0;
  for (const RoomInfo& lRoom : SelectedChapter().rooms) {
    // The number of names so far is the index this room is about to get: the third room finds two
    // names and gets 2.
    if (lIsCurrent && lRoom.roomID == Progress().CurrentRoomId()) lSelected = static_cast<int>(lNames.size());
    lNames.push_back(EnumName(lRoom.roomID));
  }
  dropdownCurrentRoom->SetOptions(std::move(lNames));
  dropdownCurrentRoom->SetValueWithoutNotify(lSelected);
}

// A pending change wins over the save, so rows show what Apply would write.
bool DebugStoryModuleMenu::GetModuleCompleteStatus(const StoryModule& aModule) const {
  const ModuleChangeData* lChange = modulesToChange.Find(aModule->id);
  return lChange ? lChange->isComplete : aModule->IsIn(Progress().CompletedModules());
}

void DebugStoryModuleMenu::SetModuleCompleted(const StoryModule& aModule, bool aIsCompleted) {
  // Notes now whether this is a room customization event, since Apply sees only the id and could
  // not tell. A later change to the same module replaces the earlier one.
  modulesToChange[aModule->id] = {aIsCompleted, ModuleAs<CustomizeRoomEventDataSO>(aModule) != nullptr};
}

void DebugStoryModuleMenu::HandleModuleCompleteToggle(const StoryModule& aModule, bool aIsCompleted) {
  RecurseSubmodules(aModule, [&](const StoryModule& aPart) { SetModuleCompleted(aPart, aIsCompleted); });
}

// Writes the pending changes to the live progress. Modules that were never toggled are not in the
// map and keep their saved status.
void DebugStoryModuleMenu::Apply() {
  StorySaveData& lProgress = Progress();
  lProgress.SetCurrentChapter(SelectedChapter().id);
  lProgress.SetCurrentChapterRoom(SelectedChapter().rooms.at(dropdownCurrentRoom->Value()).roomID);
  for (const auto& [lId, lChange] : modulesToChange) {
    lProgress.SetModuleStatus(lId, lChange.isComplete);
    if (!lChange.isRoomCustomizationEvent) continue;
    if (lChange.isComplete) {
      // A completed customization also needs a choice on record, so option 0 is entered for it. A
      // reopened one has its record erased.
      lProgress.TrySetRoomCustomizationChoice(lId, 0, true);
    } else {
      lProgress.TryEraseRoomCustomizationData(lId);
    }
  }
  modulesToChange.Clear();
  // Room data is thrown away and built again from the chapters that have been started. This has to
  // follow the loop above, because HasBeenStarted looks at the completed modules.
  lProgress.ClearRoomSaveData();
  for (const Asset<ChapterDataSO>& lChapter : storyData->chapters) {
    if (lChapter->HasBeenStarted(lProgress.CompletedModules())) lChapter->SetAllRoomDataForChapter(lProgress);
  }
}

void DebugStoryModuleMenu::HandleButtonApplyClicked() {
  Apply();
  // The overlay goes up before the save begins, so an answer that comes at once can still take it
  // down.
  ShowSaving(true);
  // After a failed save the menu stays open and can be used again. The changes are already in the
  // running game, and the pending list is empty.
  const auto lOnError = [this](const std::string& aWhy) {
    Log::Error("{}", aWhy);
    ShowSaving(false);
  };
  PersistentGameData::Instance()->SaveImmediate({this, &DebugStoryModuleMenu::HandleSaved}, {this, lOnError});
}

// Nothing has been written yet, so hiding the object is enough: OnDisable then clears the pending
// changes.
void DebugStoryModuleMenu::HandleButtonCancelClicked() { GetObject().SetActive(false); }

void DebugStoryModuleMenu::HandleSaved() {
  Log::Info("SUCCESS: Applied debug story completion changes.");
  SetActive(false);
  // Loaded only after the save has succeeded, so the scene starts from the applied progress.
  Scenes::Load("Location");
}

void DebugStoryModuleMenu::ShowSaving(bool aIsSaving) {
  // Keeps a second Apply from starting while a save is under way.
  buttonApply->SetInteractable(!aIsSaving);
  saveOverlay->SetActive(aIsSaving);
}

}  // namespace zyla
