// The designers' level editor: it holds one level in its grid and panels, moves it to and from a folder of level
// files, and asks before anything is lost. docs/levels.md says how it is used.
#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/Callback.h"
#include "engine/scene/Component.h"
#include "leveleditor/LevelFolder.h"

namespace zyla {

class Animator;
class EditorGrid;
class GoalsPanel;
class InputField;
class LevelTest;
class Template;
class Text;

class Match3LevelEditor : public Component {
 public:
  static void Describe(Type<Match3LevelEditor> aType);

  // Turns a bare Runtime into the editor, whose scene loads with the next frame.
  static void Launch(const std::string& aLevelDataDirectory);

  // Drops the level in hand without asking.
  void Load(const std::string& aName);
  // Asks first when there are changes to drop.
  void RequestLoad(const std::string& aName);

 private:
  void Start() override;
  void Update() override;
  LevelDefinition Draft() const;
  bool ChangesMade() const;
  void Show(const LevelDefinition& aLevel, const std::string& aName);
  void ListLevels();

  void RequestNew();
  void RequestSave();
  void RequestDelete();
  void Save(const std::string& aName);
  void Delete(const std::string& aName);
  void Test();

  void AfterDroppingChanges(Callback<> aAction);
  void Ask(const Ref<Animator>& aPanel, const std::string& aName, Callback<> aAction);
  void Answer(bool aIsConfirmed);
  // Shows why the work failed, if it does.
  template <class Work>
  void Attempt(const char* aVerb, Work aWork);

  Ref<EditorGrid> grid;
  Ref<GoalsPanel> editGoalsUI;
  Ref<LevelTest> testUI;
  Ref<InputField> levelNameInput;
  Asset<Template> nameButtonTemplate;
  Ref<Object> nameButtonAnchor;
  Ref<Text> status;
  Ref<Animator> overwritePanel;
  Ref<Animator> changesLostPanel;
  Ref<Animator> deletePanel;
  std::string newLevel;  // the text of a level file

  LevelFolder folder;
  LevelDefinition unchanged;  // as it was loaded or last saved
  std::string cachedFileName;
  Ref<Animator> openPanel;
  Callback<> onConfirmed;
};

}  // namespace zyla
