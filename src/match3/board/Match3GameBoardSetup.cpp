// What is made once: the grid, the pools and the rules.

#include "match3/board/BoardParts.h"
#include "match3/board/Match3Statistics.h"

namespace zyla {

void Match3GameBoard::Describe(Type<Match3GameBoard> aType) {
  aType.Field("input", &Match3GameBoard::input)
      .Field("eliteBoosterController", &Match3GameBoard::eliteBoosterController)
      .Field("view", &Match3GameBoard::view)
      .Field("pieces", &Match3GameBoard::pieces)
      .Field("swapSpeed", &Match3GameBoard::swapSpeed)
      .Field("fallAccelerationCurve", &Match3GameBoard::fallAccelerationCurve)
      .Field("matchHighlightTime", &Match3GameBoard::matchHighlightTime)
      .Field("preShuffleTime", &Match3GameBoard::preShuffleTime)
      .Field("shuffleAnimator", &Match3GameBoard::shuffleAnimator)
      .Field("flightTemplate", &Match3GameBoard::flightTemplate)
      .Field("boosterDataForBubbles", &Match3GameBoard::boosterDataForBubbles)
      .Field("bubblePopMatch3Data", &Match3GameBoard::bubblePopMatch3Data);
}

// A unique_ptr can delete its object only where the type is complete, as the board's parts are
// here.
Match3GameBoard::Match3GameBoard() = default;
Match3GameBoard::~Match3GameBoard() = default;

// Works once. A set entityDataList marks the board as initialised, so a second call, like one with
// no catalogue, answers false and changes nothing.
bool Match3GameBoard::Initialize(Asset<Match3EntityDataList> aCatalogue, const Ref<Match3Statistics>& aStatistics,
                                 const Listeners& aListeners) {
  constexpr int kFlightsAtFirst = 10;
  if (!aCatalogue || entityDataList) return false;
  entityDataList = std::move(aCatalogue);
  onSwapOccurred = aListeners.swapOccurred;
  onEquilibrium = aListeners.equilibrium;

  // The cell size is the product of both values: a tileSize of 1.5 at a scale of 0.5 gives 0.75.
  // The grid comes first because the parts below are built from it, and the pool comes before the
  // cascade and the flights for the same reason.
  grid = std::make_unique<Match3Grid>(GetObject().WorldPosition(),
                                      entityDataList->tileSize * entityDataList->defaultTileScale);
  entityPool = std::make_unique<Match3EntityPool>(*grid, pieces, Match3EntityData::kDefaultTheme);
  matcher = std::make_unique<Match3Matcher>(*grid);
  cascade = std::make_unique<Match3Cascade>(*grid, *entityPool, occupiableCells);
  matchDetection = std::make_unique<Match3MatchDetection>(*grid);
  flights = std::make_unique<Match3Flights>(*this, *grid, *entityPool, flightTemplate, kFlightsAtFirst);
  // Must follow the grid and the pool, since each rule made in there is handed both.
  CreatePools(aListeners);
  ConnectInput();
  if (eliteBoosterController) eliteBoosterController->Initialize(aStatistics);

  currentBoardState = State::WaitingOnInput;
  BoardSounds::ResetMatches();
  UpdateHints();
  return true;
}

// For each guid the listener hears first, then the entity's own rule, then every rule.
void Match3GameBoard::CreatePools(const Listeners& aListeners) {
  using enum Match3Tile::TileType;
  using Rule = Match3BoardModifier;
  const Match3EntityDataList& lAll = *entityDataList;
  // The list is read when a tile pops and not when the action is added, so rules created later in
  // this method are told as well, in their sorted order.
  const Callback<Match3Tile&> lTellAllRules(this, [this](Match3Tile& aTile) {
    for (const Ref<Rule>& lRule : allBoardModifiers) lRule->OnAnyTilePopped(aTile);
  });
  for (const auto& [lTiles, lType] :
       {std::pair(&lAll.primaryTileData, Primary), {&lAll.boosterTileData, Booster}, {&lAll.extraTileData, Extra}}) {
    for (const Asset<Match3TileData>& lTile : *lTiles) {
      entityPool->CreateTilePool(lTile, lType, lType == Primary);
      entityPool->AddTilePopAction(lTile->guid, aListeners.tilePopped);
      // CreateBoardModifier answers null for an entity without a usable rule, so this action can
      // be bound to null.
      entityPool->AddTilePopAction(lTile->guid, {CreateBoardModifier(*lTile), &Rule::OnTilePopped});
      entityPool->AddTilePopAction(lTile->guid, lTellAllRules);
    }
  }
  // Tile modifiers and grid modifiers inform their own rule but not all rules, unlike tiles.
  for (const Asset<Match3TileModifierData>& lCover : lAll.tileModifierData) {
    entityPool->CreateTileModifierPool(lCover);
    entityPool->AddTileModifierHealthAtZeroAction(lCover->guid, aListeners.tileModifierAtZero);
    entityPool->AddTileModifierHealthAtZeroAction(lCover->guid,
                                                  {CreateBoardModifier(*lCover), &Rule::OnTileModifierPopped});
  }
  for (const Asset<Match3GridModifierData>& lLayer : lAll.gridModifierData) {
    entityPool->CreateGridModifierPool(lLayer);
    entityPool->AddGridModifierHealthAtZeroAction(lLayer->guid, aListeners.gridModifierAtZero);
    entityPool->AddGridModifierHealthAtZeroAction(lLayer->guid,
                                                  {CreateBoardModifier(*lLayer), &Rule::OnGridModifierPopped});
  }
  // Sorting waits until all three kinds have added their rules. Being stable, it keeps rules of
  // equal priority in the order of creation: tiles, then tile modifiers, then grid modifiers.
  std::ranges::stable_sort(allBoardModifiers, Match3BoardModifierComparer());
}

bool Match3GameBoard::Match3BoardModifierComparer::operator()(const Ref<Match3BoardModifier>& a,
                                                              const Ref<Match3BoardModifier>& b) const {
  // Null sorts before a rule, and two nulls count as equal, which keeps the strict ordering that
  // the sort requires. Otherwise the lower number comes first, so priority 1 runs before priority
  // 5.
  if (!a || !b) return !a && b;
  return a->Priority() < b->Priority();
}

// Answers null when the entity names no template or when the template lacks a Match3BoardModifier.
// A rule joins allBoardModifiers only after its Initialize, so loops over the list do not meet a
// half-made one from here.
Ref<Match3BoardModifier> Match3GameBoard::CreateBoardModifier(const Match3EntityData& aEntity) {
  if (!aEntity.boardModifierTemplate) return nullptr;
  const Ref<Object> lObject = aEntity.boardModifierTemplate->Instantiate(&GetObject());
  const Ref<Match3BoardModifier> lRule = lObject->Get<Match3BoardModifier>();
  if (!lRule) {
    // Without this the instantiated object would stay behind as a child of the board.
    lObject->Destroy();
    return nullptr;
  }
  lRule->Initialize(aEntity.boardModifierPriority, *grid, *entityPool, aEntity.guid, MakeBoardActions());
  return allBoardModifiers.emplace_back(lRule);
}

// Gives a rule its means of acting on the board as callbacks, so that it needs no access to the
// board's private members.
BoardActions Match3GameBoard::MakeBoardActions() {
  // The cell stops being occupiable before its contents are cleared. With aRemoveTile false the
  // contents stay where they are.
  const auto lRemoveCell = [this](Vec2Int aCell, bool aRemoveTile) {
    occupiableCells.Remove(aCell);
    if (aRemoveTile) entityPool->ClearCell(aCell);
  };
  return {
      .matchCheckGrid = {this, [this] { currentBoardState = PopAllMatches() ? State::Popping : State::Cascading; }},
      .forceGameOver = {this, [this] { forceGameOver = true; }},
      .reverseCascadeDirection = {this, [this](bool aReversed) { cascade->SetReversed(aReversed); }},
      .forceSwapTiles = {this, &Match3GameBoard::InitiateGroupTileMove},
      .removeOccupiableCell = {this, lRemoveCell},
      .addOccupiableCell = {this, [this](Vec2Int aCell) { occupiableCells.Add(aCell); }},
  };
}

// The press handler makes the selection on which the release and the swipe then act, so those two
// do nothing useful without a press before them.
void Match3GameBoard::ConnectInput() {
  input->Initialize(*grid);
  input->onPointerDown.Add(this, &Match3GameBoard::OnPointerDown);
  input->onPointerUpNoDrag.Add(this, &Match3GameBoard::OnPointerUpNoDrag);
  input->onSwipe.Add(this, &Match3GameBoard::OnSwipe);
}

}  // namespace zyla
