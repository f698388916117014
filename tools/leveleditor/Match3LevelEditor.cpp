/*
 * Moves one level between the folder, the panels and the test screen. Show spreads a level over
 * the grid and goals panel, and Draft gathers it back from them to be saved, tested or compared. A
 * Draft that differs from the one kept at the last Show or Save makes New and a requested load ask
 * before they go on. Ask keeps the pending action until Answer runs it or lets it lie. Loading,
 * saving, deleting and testing report an Error in the status text.
 */
#include "leveleditor/Match3LevelEditor.h"

#include "app/Game.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/Environment.h"
#include "engine/render/Text.h"
#include "engine/ui/InputField.h"
#include "leveleditor/BrushPanel.h"
#include "leveleditor/GoalsPanel.h"
#include "leveleditor/GridCamera.h"
#include "leveleditor/LevelTest.h"
#include "leveleditor/Match3LevelEditorNameButton.h"
#include "leveleditor/Match3LevelEditorSeedUI.h"
#include "leveleditor/Match3LevelEditorSelection.h"
#include "leveleditor/Match3LevelEditorVariationDropdown.h"
#include "match3/board/levelfile/LevelFile.h"

namespace zyla {
namespace {

using Editor = Match3LevelEditor;

struct EditorSettings {
  std::string levelDataDirectory;
};

}  // namespace

void Editor::Describe(Type<Editor> aType) {
  aType.Field("grid", &Editor::grid).Field("editGoalsUI", &Editor::editGoalsUI).Field("testUI", &Editor::testUI);
  aType.Field("levelNameInput", &Editor::levelNameInput).Field("status", &Editor::status);
  aType.Field("nameButtonTemplate", &Editor::nameButtonTemplate).Field("nameButtonAnchor", &Editor::nameButtonAnchor);
  aType.Field("overwritePanel", &Editor::overwritePanel).Field("changesLostPanel", &Editor::changesLostPanel);
  aType.Field("deletePanel", &Editor::deletePanel).Field("newLevel", &Editor::newLevel);
  aType.Action("New", &Editor::RequestNew)
      .Action("Save", &Editor::RequestSave)
      .Action("Delete", &Editor::RequestDelete);
  aType.Action("Test", &Editor::Test).Action("Answer", &Editor::Answer);
}

// The folder's name is left in the run state, where Start picks it up once the scene has loaded.
// An editor pack that does not open throws before anything is mounted.
void Editor::Launch(const std::string& aLevelDataDirectory) {
  Game::RegisterTypes();
  Types::Register<Editor, EditorGrid, GridCamera, Match3LevelEditorCellData, BrushPanel, GoalsPanel,
                  Match3LevelEditorGoalUI, LevelTest, Match3LevelEditorSeedUI, Match3LevelEditorNameButton,
                  Match3LevelEditorSelection, Match3LevelEditorVariationDropdown>();
  std::string lError;
  const auto lPack = Pack::Open(Environment::Current().contentFolder + "-editor/base.pack", &lError);
  if (!lPack) throw Error(lError);
  Assets::Mount(lPack);
  RunState<EditorSettings>().levelDataDirectory = aLevelDataDirectory;
  Scenes::Load("LevelEditor");
}

// Catches Error alone; any other exception passes through. The message lands in the middle of a
// sentence, so error texts have no capital and no full stop: "there is no level 12" becomes "Can't
// delete: there is no level 12."
template <class Work>
void Editor::Attempt(const char* aVerb, Work aWork) {
  try {
    aWork();
  } catch (const Error& lError) {
    status->SetText(fmt::format("Can't {}: {}.", aVerb, lError.what()));
  }
}

// The folder must be set before ListLevels asks it for names.
void Editor::Start() {
  folder = LevelFolder(RunState<EditorSettings>().levelDataDirectory);
  Show(LevelFile::Read(newLevel), {});
  ListLevels();
}

// Escape answers a question with no, as its close button does.
void Editor::Update() {
  if (openPanel && Input::WasKeyPressed(Key::Back)) Answer(false);
}

// The grid makes the level and the goals panel adds its part to it. This may throw while a panel
// holds text that cannot be read, so callers either run inside Attempt or catch the error
// themselves.
LevelDefinition Editor::Draft() const {
  LevelDefinition lLevel = grid->Read();
  editGoalsUI->AddTo(lLevel);
  return lLevel;
}

// What cannot be read must have been typed since.
bool Editor::ChangesMade() const try { return Draft() != unchanged; } catch (const Error&) {
  return true;
}

void Editor::Show(const LevelDefinition& aLevel, const std::string& aName) {
  grid->Show(aLevel);
  editGoalsUI->Show(aLevel);
  levelNameInput->SetText(aName);
  cachedFileName = aName;
  // Taken from the panels and not from aLevel, so that a difference brought in by the way through
  // the panels does not count as a change by the designer.
  unchanged = Draft();
  status->SetText(aName.empty() ? "A new level." : fmt::format("Loaded {}.", aName));
}

void Editor::ListLevels() {
  nameButtonAnchor->DestroyChildren();
  for (const std::string& lName : folder.Names()) {
    const Ref<Object> lButton = nameButtonTemplate->Instantiate(nameButtonAnchor);
    lButton->SetName(lName);
    lButton->Get<Match3LevelEditorNameButton>()->Initialize(this, lName);
  }
}

void Editor::RequestNew() {
  AfterDroppingChanges({this, [this] { Show(LevelFile::Read(newLevel), {}); }});
}

// The name is captured by value, because the question may be answered long after this call has
// returned.
void Editor::RequestLoad(const std::string& aName) {
  AfterDroppingChanges({this, [this, aName] { Load(aName); }});
}

// The check comes before the question, so nobody is asked to overwrite a file with a level that is
// then refused. The name is read once and captured: an edit to the input while the panel is open
// does not alter which file is saved.
void Editor::RequestSave() {
  Attempt("save", [this, lName = levelNameInput->GetText()] {
    LevelFolder::Check(Draft());
    folder.Has(lName) ? Ask(overwritePanel, lName, {this, [this, lName] { Save(lName); }}) : Save(lName);
  });
}

void Editor::RequestDelete() {
  Attempt("delete", [this, lName = levelNameInput->GetText()] {
    if (!folder.Has(lName)) throw Error(fmt::format("there is no level {}", lName));
    Ask(deletePanel, lName, {this, [this, lName] { Delete(lName); }});
  });
}

// Show runs after the file has been read, so a level that fails to load leaves the one in hand as
// it was.
void Editor::Load(const std::string& aName) {
  Attempt("load", [&] { Show(folder.Load(aName), aName); });
}

// Needs an Attempt of its own, since it may run from Answer, when the one in RequestSave has long
// ended. If the folder throws, the lines after it are skipped and the level still counts as
// changed.
void Editor::Save(const std::string& aName) {
  Attempt("save", [&] {
    folder.Save(aName, Draft());
    unchanged = Draft();
    cachedFileName = aName;
    status->SetText(fmt::format("Saved {}.", aName));
    ListLevels();
  });
}

void Editor::Delete(const std::string& aName) {
  Attempt("delete", [&] {
    folder.Delete(aName);
    // The file is gone but the level is still in the grid. Comparing it with an empty level makes
    // it count as changed, so New or a load asks before dropping it.
    if (aName == cachedFileName) unchanged = {};
    status->SetText(fmt::format("Deleted {}.", aName));
    ListLevels();
  });
}

void Editor::Test() {
  Attempt("test", [this] {
    LevelFolder::Check(Draft());
    // Goes through the text of a level file, so the test plays what a saved file would hold,
    // without saving one.
    testUI->Play(Match3LevelData::Parse(LevelFile::Write(Draft())));
  });
}

void Editor::AfterDroppingChanges(Callback<> aAction) {
  if (ChangesMade()) return Ask(changesLostPanel, cachedFileName.empty() ? "New level" : cachedFileName, aAction);
  aAction();
}

// The panel must have a descendant named "Subject" with a Text, which shows what the question is
// about.
void Editor::Ask(const Ref<Animator>& aPanel, const std::string& aName, Callback<> aAction) {
  openPanel = aPanel;
  onConfirmed = std::move(aAction);
  aPanel->GetObject().Descendant("Subject")->Get<Text>()->SetText(aName);
  aPanel->SetTrigger("Open");
}

void Editor::Answer(bool aIsConfirmed) {
  if (!openPanel) return;
  // Cleared before the action runs, so a second answer finds no panel and does nothing, and an
  // action that asks again keeps its own panel.
  std::exchange(openPanel, {})->SetTrigger("Close");
  if (aIsConfirmed) onConfirmed();
}

}  // namespace zyla
