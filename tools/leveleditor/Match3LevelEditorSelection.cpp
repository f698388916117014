/*
 * Ties a toggle with an icon to one piece, and tells the brush panel the piece's type and guid
 * when it is chosen.
 */
#include "leveleditor/Match3LevelEditorSelection.h"

#include "engine/Engine.h"
#include "engine/render/Image.h"
#include "engine/ui/Toggle.h"

namespace zyla {

void Match3LevelEditorSelection::Describe(Type<Match3LevelEditorSelection> aType) {
  aType.Field("icon", &Match3LevelEditorSelection::icon)
      .Field("toggle", &Match3LevelEditorSelection::toggle)
      .Action("Select", &Match3LevelEditorSelection::Select);
}

void Match3LevelEditorSelection::Initialize(Ref<BrushPanel> aEditor, const std::string& aGuid,
                                            BrushPanel::EntityType aEntityType, const Asset<Sprite>& aIcon) {
  editor = std::move(aEditor);
  guid = aGuid;
  entityType = aEntityType;
  icon->sprite = aIcon;
}

void Match3LevelEditorSelection::Select() {
  // Switching the toggle off must not choose its piece again, and until Initialize has run there
  // is no panel to tell.
  if (editor && toggle->IsOn()) editor->Select(entityType, guid);
}

}  // namespace zyla
