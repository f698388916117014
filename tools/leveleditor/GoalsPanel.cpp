/*
 * Shows a level's settings in input fields and toggles, and writes them back into a level.
 * GoalsPanel creates a row for each available piece in OnCreate, and Show and AddTo pass the level
 * on to every row. The rows write in catalogue order, so the panel keeps the level last shown and
 * sorts the new lists by it. AddTo appends to the lists, so the level it gets should have these
 * still empty, as EditorGrid::Read leaves them.
 */
#include "leveleditor/GoalsPanel.h"

#include "engine/Engine.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"

namespace zyla {
namespace {

using GoalUI = Match3LevelEditorGoalUI;
using Ids = std::vector<std::string>;

// Past the end for an id that is not there.
size_t IndexOf(const Ids& aIds, const std::string& aId) { return std::ranges::find(aIds, aId) - aIds.begin(); }

bool Has(const Ids& aIds, const std::string& aId) { return IndexOf(aIds, aId) < aIds.size(); }

// Text that is no number counts as 0. For a goal that means no goal, and for the moves a level
// that LevelFolder::Check refuses.
int NumberIn(const InputField& aField) { return ParseInt(aField.GetText()).value_or(0); }

// The order of colours decides what a seed deals, and that of goals how they are shown. New ids come last.
void KeepOrder(const Ids& aOrder, Ids& aIds, std::vector<int>* aNumbers = nullptr) {
  for (size_t i = 1; i < aIds.size(); ++i) {
    // An insertion sort by place in aOrder. With the order b, a and the ids a, b, c, b moves
    // before a, while c has index 2, past the end, and stays last. The strict comparison leaves
    // several new ids in the order of their rows.
    for (size_t j = i; j > 0 && IndexOf(aOrder, aIds[j]) < IndexOf(aOrder, aIds[j - 1]); --j) {
      std::swap(aIds[j], aIds[j - 1]);
      // A requirement or weight belongs to the id at the same index, so it has to move along with
      // it.
      if (aNumbers) std::swap((*aNumbers)[j], (*aNumbers)[j - 1]);
    }
  }
}

}  // namespace

void GoalUI::Describe(Type<GoalUI> aType) {
  aType.Field("icon", &GoalUI::icon).Field("label", &GoalUI::label).Field("isAvailable", &GoalUI::isAvailable);
  aType.Field("weightInput", &GoalUI::weightInput).Field("goalInput", &GoalUI::goalInput);
  aType.Field("canCarryInBooster", &GoalUI::canCarryInBooster);
}

void GoalUI::Initialize(const std::string& aGuid, Asset<Sprite> aIcon, Kind aKind) {
  guid = aGuid;
  kind = aKind;
  GetObject().SetName(guid + " row");
  icon->sprite = std::move(aIcon);
  label->SetText(guid);
  // The kind decides which controls a row has; the goal field stays for all three. AddTo tests the
  // kind again, so the state of a hidden control never reaches the level.
  isAvailable->SetActive(kind != Kind::Other);
  weightInput->SetActive(kind == Kind::Color);
  canCarryInBooster->SetActive(kind == Kind::Booster);
}

void GoalUI::Show(const LevelDefinition& a) const {
  const bool lIsDealt = Has(a.availableTileIds, guid);
  // One toggle serves two lists: for a colour it means being dealt, for a booster being allowed in
  // the game.
  isAvailable->SetOn(lIsDealt || Has(a.allowedBoostersInGame, guid));
  canCarryInBooster->SetOn(Has(a.allowedBoostersCarryIn, guid));
  // A colour that isn't dealt shows weight 1, so switching it on gives it a usable weight at once.
  weightInput->SetText(std::to_string(lIsDealt ? a.availableTileWeight[IndexOf(a.availableTileIds, guid)] : 1));
  goalInput->SetText(std::to_string(Has(a.goalIds, guid) ? a.goalRequirements[IndexOf(a.goalIds, guid)] : 0));
}

void GoalUI::AddTo(LevelDefinition& aLevel) const {
  // A requirement of 0 or less leaves the goal out, which matches the 0 that Show puts there for a
  // piece without a goal.
  if (NumberIn(*goalInput) > 0) {
    aLevel.goalIds.push_back(guid);
    aLevel.goalRequirements.push_back(NumberIn(*goalInput));
  }
  if (kind == Kind::Color && isAvailable->IsOn()) {
    aLevel.availableTileIds.push_back(guid);
    aLevel.availableTileWeight.push_back(NumberIn(*weightInput));
  }
  if (kind == Kind::Booster && isAvailable->IsOn()) aLevel.allowedBoostersInGame.push_back(guid);
  if (kind == Kind::Booster && canCarryInBooster->IsOn()) aLevel.allowedBoostersCarryIn.push_back(guid);
}

void GoalsPanel::Describe(Type<GoalsPanel> aType) {
  aType.Field("entityDataList", &GoalsPanel::entityDataList).Field("eliteToggles", &GoalsPanel::eliteToggles);
  aType.Field("rowTemplate", &GoalsPanel::rowTemplate).Field("rowAnchor", &GoalsPanel::rowAnchor);
  aType.Field("swapsInput", &GoalsPanel::swapsInput).Field("seedsInput", &GoalsPanel::seedsInput);
}

void GoalsPanel::OnCreate() {
  AddRows(entityDataList->primaryTileData, GoalUI::Kind::Color);
  AddRows(entityDataList->boosterTileData, GoalUI::Kind::Booster);
  AddRows(entityDataList->extraTileData, GoalUI::Kind::Other);
  AddRows(entityDataList->tileModifierData, GoalUI::Kind::Other);
  AddRows(entityDataList->gridModifierData, GoalUI::Kind::Other);
}

template <class Data>
void GoalsPanel::AddRows(const std::vector<Asset<Data>>& aEntities, GoalUI::Kind aKind) {
  for (const Asset<Data>& lEntity : aEntities) {
    if (!lEntity->availableInEditor) continue;
    allGoalUI.push_back(rowTemplate->Instantiate<GoalUI>(rowAnchor));
    allGoalUI.back()->Initialize(lEntity->guid, lEntity->GetIcon(), aKind);
  }
}

void GoalsPanel::Show(const LevelDefinition& aLevel) {
  // Kept before anything is edited, because AddTo needs the old order and the walls. Until the
  // first Show its lists are empty, and sorting by them changes nothing.
  shown = aLevel;
  swapsInput->SetText(std::to_string(aLevel.swaps));
  std::vector<std::string> lSeeds;
  for (const int lSeed : aLevel.seeds) lSeeds.push_back(std::to_string(lSeed));
  seedsInput->SetText(Join(lSeeds, ", "));
  for (size_t i = 0; i < eliteToggles.size(); ++i) {
    // Toggles go by position. A level that lists fewer elite boosters than there are toggles shows
    // the rest as off, while AddTo writes an entry for each toggle.
    eliteToggles[i]->SetOn(i < aLevel.allowedEliteBoosters.size() && aLevel.allowedEliteBoosters[i] != 0);
  }
  for (const Ref<GoalUI>& lRow : allGoalUI) lRow->Show(aLevel);
}

void GoalsPanel::AddTo(LevelDefinition& aLevel) const {
  aLevel.swaps = NumberIn(*swapsInput);
  for (const std::string& lText : SplitTrimmed(seedsInput->GetText(), ',')) {
    const std::optional<int> lSeed = ParseInt(lText);
    // By now the moves and any earlier seeds are already in aLevel, so a caller that catches the
    // Error should drop that level.
    if (!lSeed) throw Error("seeds are whole numbers with commas between them");
    aLevel.seeds.push_back(*lSeed);
  }
  for (const Ref<Toggle>& lToggle : eliteToggles) aLevel.allowedEliteBoosters.push_back(lToggle->IsOn() ? 1 : 0);
  aLevel.wallCoords = shown.wallCoords;
  aLevel.wallTypes = shown.wallTypes;
  AddRowsTo(aLevel);
}

void GoalsPanel::AddRowsTo(LevelDefinition& aLevel) const {
  // All rows have to be in before the sorting, which works on whole lists.
  for (const Ref<GoalUI>& lRow : allGoalUI) lRow->AddTo(aLevel);
  KeepOrder(shown.goalIds, aLevel.goalIds, &aLevel.goalRequirements);
  KeepOrder(shown.availableTileIds, aLevel.availableTileIds, &aLevel.availableTileWeight);
  KeepOrder(shown.allowedBoostersInGame, aLevel.allowedBoostersInGame);
  KeepOrder(shown.allowedBoostersCarryIn, aLevel.allowedBoostersCarryIn);
}

}  // namespace zyla
