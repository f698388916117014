/*
 * Fills a dropdown with the options of one setting and remembers the number of the chosen one for
 * SelectedVariation to return.
 */
#include "leveleditor/Match3LevelEditorVariationDropdown.h"

#include "engine/Engine.h"
#include "engine/render/Text.h"
#include "engine/ui/Dropdown.h"

namespace zyla {

void Match3LevelEditorVariationDropdown::Describe(Type<Match3LevelEditorVariationDropdown> aType) {
  aType.Field("dropdown", &Match3LevelEditorVariationDropdown::dropdown)
      .Field("variationDropdownTitle", &Match3LevelEditorVariationDropdown::variationDropdownTitle)
      .Action("OnVariationSelected", &Match3LevelEditorVariationDropdown::OnVariationSelected);
}

void Match3LevelEditorVariationDropdown::Show(const Match3GridModifierData::MetaDataParameter& aParameter) {
  variationDropdownTitle->SetText(aParameter.parameterName);
  std::vector<std::string> lOptions;
  for (const auto& lOption : aParameter.parameterOptions) lOptions.push_back(lOption.parameterName);
  dropdown->SetOptions(std::move(lOptions));
  // Read back after the options are set, because a shorter list may move the choice; the number
  // kept here must agree with what the dropdown shows.
  selectedVariation = dropdown->Value();
}

}  // namespace zyla
