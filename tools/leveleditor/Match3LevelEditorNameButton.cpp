/*
 * Shows a level's name and hands a press on to the editor, which asks first if there are changes
 * to drop. Initialize must come before a press, as it sets the editor that Load calls.
 */
#include "leveleditor/Match3LevelEditorNameButton.h"

#include "engine/Engine.h"
#include "engine/render/Text.h"
#include "leveleditor/Match3LevelEditor.h"

namespace zyla {

void Match3LevelEditorNameButton::Describe(Type<Match3LevelEditorNameButton> aType) {
  aType.Field("textBox", &Match3LevelEditorNameButton::textBox).Action("Load", &Match3LevelEditorNameButton::Load);
}

void Match3LevelEditorNameButton::Initialize(Ref<Match3LevelEditor> aEditor, const std::string& aLevelName) {
  editor = std::move(aEditor);
  levelName = aLevelName;
  textBox->SetText(levelName);
}

void Match3LevelEditorNameButton::Load() { editor->RequestLoad(levelName); }

}  // namespace zyla
