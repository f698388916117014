// The choice of one setting of the chosen piece, such as a curtain's colour: the setting's name, then its options.
#pragma once

#include "engine/scene/Component.h"
#include "match3/board/data/Match3EntityData.h"

namespace zyla {

class Dropdown;
class Text;

class Match3LevelEditorVariationDropdown : public Component {
 public:
  static void Describe(Type<Match3LevelEditorVariationDropdown> aType);

  // Keeps the option chosen before where the setting has as many.
  void Show(const Match3GridModifierData::MetaDataParameter& aParameter);
  int SelectedVariation() const { return selectedVariation; }

 private:
  void OnVariationSelected(int aOption) { selectedVariation = aOption; }

  Ref<Dropdown> dropdown;
  Ref<Text> variationDropdownTitle;
  int selectedVariation = 0;
};

}  // namespace zyla
