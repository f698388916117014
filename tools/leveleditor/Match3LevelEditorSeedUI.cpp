/*
 * Labels a button with its seed and restarts the test from it, either by place in the level's list
 * or by the seed itself.
 */
#include "leveleditor/Match3LevelEditorSeedUI.h"

#include "engine/Engine.h"
#include "engine/render/Text.h"
#include "leveleditor/LevelTest.h"

namespace zyla {

void Match3LevelEditorSeedUI::Describe(Type<Match3LevelEditorSeedUI> aType) {
  aType.Field("label", &Match3LevelEditorSeedUI::label).Action("Reload", &Match3LevelEditorSeedUI::Reload);
}

void Match3LevelEditorSeedUI::Initialize(Ref<LevelTest> aEditor, int aSeed, int aSeedIndex) {
  editor = std::move(aEditor);
  seed = aSeed;
  seedIndex = aSeedIndex;
  // People count from one: index 0 with seed 42 shows "1: 42", and index -1 shows "42".
  label->SetText(seedIndex < 0 ? std::to_string(seed) : fmt::format("{}: {}", seedIndex + 1, seed));
}

void Match3LevelEditorSeedUI::Reload() {
  if (seedIndex < 0) return editor->Restart(seed, false);
  editor->Restart(seedIndex, true);
}

}  // namespace zyla
