// The brush of one piece of the catalogue: choosing it paints that piece.
#pragma once

#include <string>

#include "leveleditor/BrushPanel.h"

namespace zyla {

class Image;
class Sprite;
class Toggle;

class Match3LevelEditorSelection : public Component {
 public:
  static void Describe(Type<Match3LevelEditorSelection> aType);

  void Initialize(Ref<BrushPanel> aEditor, const std::string& aGuid, BrushPanel::EntityType aEntityType,
                  const Asset<Sprite>& aIcon);

 private:
  void Select();

  Ref<Image> icon;
  Ref<Toggle> toggle;
  Ref<BrushPanel> editor;
  std::string guid;
  BrushPanel::EntityType entityType = BrushPanel::EntityType::PrimaryTile;
};

}  // namespace zyla
