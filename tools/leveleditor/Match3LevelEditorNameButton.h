// A level of the folder in the editor's list: pressing it loads the level, once any changes may be dropped.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace zyla {

class Match3LevelEditor;
class Text;

class Match3LevelEditorNameButton : public Component {
 public:
  static void Describe(Type<Match3LevelEditorNameButton> aType);

  void Initialize(Ref<Match3LevelEditor> aEditor, const std::string& aLevelName);
  const std::string& LevelName() const { return levelName; }

 private:
  void Load();

  Ref<Text> textBox;
  Ref<Match3LevelEditor> editor;
  std::string levelName;
};

}  // namespace zyla
