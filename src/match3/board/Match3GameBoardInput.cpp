// What presses, taps and swipes do. A is the selected tile and B its partner, which is none for an empty cell.

#include "match3/board/BoardParts.h"
#include "match3/board/modifiers/Match3BubblePopTileModifier.h"

namespace zyla {
namespace {

// A tile that cannot be swapped but carries a modifier can still be selected, so that a tap
// reaches its Click. An unswappable tile with no modifier counts as nothing to select.
bool IsHeldByAModifier(const Match3Tile& aTile) { return !aTile.IsSwappable() && aTile.ModifierCount() > 0; }

// The steps along both axes are added, so from (2, 3) the cell (3, 3) gives 1 and passes, while
// the diagonal (3, 4) gives 2 and fails. The cell itself gives 0 and passes, which is how a second
// press makes a tile its own partner.
bool IsSameOrNeighbour(Vec2Int a, Vec2Int b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y) <= 1; }

bool IsBubblePromptOpen() {
  const Ref<IBubblePopPrompt> lPrompt = IBubblePopPrompt::Find();
  return lPrompt && lPrompt->IsPopupActive();
}

}  // namespace

// A press chooses tiles but does not swap or click them; that waits for OnPointerUpNoDrag or
// OnSwipe. Placing an elite booster is the exception and happens at once.
void Match3GameBoard::OnPointerDown(Vec2Int aCell) {
  if (currentBoardState != State::WaitingOnInput || IsBubblePromptOpen()) return;
  // The selection outlives the release of the first tap, so the board may have changed under it
  // before this press.
  DropStaleSelection();
  if (!TutorialAllowsPress(aCell)) return;
  if (IsOccupiable(aCell) && eliteBoosterController && eliteBoosterController->EliteBoosterSelected()) {
    return PlaceEliteBooster(aCell);
  }

  const Ref<Match3Tile> lTile = IsOccupiable(aCell) ? grid->GetTileOnGrid(aCell) : nullptr;
  if (lTile && IsHeldByAModifier(*lTile)) {
    Log::Info("Gameboard - Found Tile modifiers on an unswappable Tile");
    Select(aCell);
  } else if (!lTile || !lTile->IsSwappable()) {
    ClearSelection();
    view->HideReticle();
  } else if (swappingTileA && swappingTileA->IsSwappable() && IsSameOrNeighbour(aCell, selectedCell)) {
    // The selected tile stays A. Pressing its own cell again gives B the same tile, and
    // OnPointerUpNoDrag reads that equality as a double tap.
    swappingCell = aCell;
    swappingTileB = lTile;
  } else {
    Select(aCell);
  }
}

void Match3GameBoard::OnPointerUpNoDrag() {
  if (currentBoardState != State::WaitingOnInput) return;
  DropStaleSelection();
  if (!swappingTileA) return view->HideReticle();
  view->ShowReticle(grid->GetWorldPosition(selectedCell));
  Log::Info("Tap target had modifier count: {}", swappingTileA->ModifierCount());

  // A held tile is clicked on the first tap and needs no second one. The board keeps waiting for
  // input whatever Click answers.
  if (IsHeldByAModifier(*swappingTileA)) {
    if (swappingTileA->Click(selectedCell)) Log::Info("Gameboard - Click Successful");
    ClearSelection();
  } else if (swappingTileB == swappingTileA) {
    DoubleTap();
  } else if (swappingTileB) {
    InitiateTileSwap(swappingCell);
    if (isTutorialInterceptActive) ReportValidSwipe();
  }
}

void Match3GameBoard::OnSwipe(CardinalDirection aDirection) {
  if (currentBoardState != State::WaitingOnInput) return;
  DropStaleSelection();
  if (!swappingTileA) return;
  view->HideReticle();
  if (isTutorialInterceptActive) {
    // Both the cell and the direction must match an entry, so a tile that may be swiped up is
    // still refused when it is swiped left.
    const bool lListed = std::ranges::count(tutorialAllowedSwipeList, SwipeData{selectedCell, aDirection}) > 0;
    if (!lListed || IsTutorialAimingEliteBooster()) return;
    ReportValidSwipe();
  }

  const Vec2Int lPartnerCell = selectedCell + StepOf(aDirection);
  const Ref<Match3Tile> lPartner = grid->GetTileOnGrid(lPartnerCell);
  // The partner cell may be empty as long as it is occupiable, in which case the tile is swapped
  // into the gap.
  if (swappingTileA->IsSwappable() && IsOccupiable(lPartnerCell) && (!lPartner || lPartner->IsSwappable())) {
    return InitiateTileSwap(lPartnerCell);
  }
  ClearSelection();
}

// While the intercept is active, an unlisted cell is refused. Without it, an unlisted cell is
// refused just when the tutorial is aiming an elite booster and one is selected. The selection can
// be cleared even for a press that is allowed, namely on a listed cell while a booster is being
// aimed.
bool Match3GameBoard::TutorialAllowsPress(Vec2Int aCell) {
  const bool lListed = std::ranges::count(tutorialAllowedSwipeList, aCell, &SwipeData::swipeCoord) > 0;
  if (isTutorialInterceptActive && (!lListed || IsTutorialAimingEliteBooster())) {
    ClearSelection();
    view->HideReticle();
  }
  return lListed || !(isTutorialInterceptActive ||
                      (IsTutorialAimingEliteBooster() && eliteBoosterController->EliteBoosterSelected()));
}

bool Match3GameBoard::IsTutorialAimingEliteBooster() const {
  return eliteBoosterController && eliteBoosterController->isTutorialInterceptEnabled;
}

// The list is emptied before the event, so entries that a listener adds for the next step survive.
// Until there are new entries, an active intercept refuses further presses.
void Match3GameBoard::ReportValidSwipe() {
  tutorialAllowedSwipeList.clear();
  onValidSwipeMade.Raise();
}

// Needs an eliteBoosterController, which OnPointerDown has checked. If the booster cannot be
// placed, the selection is gone but the board still waits for input.
void Match3GameBoard::PlaceEliteBooster(Vec2Int aCell) {
  ClearSelection();
  view->HideReticle();
  if (!eliteBoosterController->SetEliteBoosterOnGrid(*grid, aCell)) return;
  StopMoveScan();
  currentBoardState = State::UsingEliteBooster;
  if (IsTutorialAimingEliteBooster()) ReportValidSwipe();
}

void Match3GameBoard::Select(Vec2Int aCell) {
  ClearSelection();
  selectedCell = aCell;
  swappingTileA = grid->GetTileOnGrid(aCell);
}

void Match3GameBoard::ClearSelection() {
  selectedCell = swappingCell = kNoCell;
  swappingTileA = swappingTileB = nullptr;
}

// A recorded tile is stale when its cell now holds something else or when it is marked for
// destruction. One stale tile drops both, and a null tile is never stale, so an empty selection
// leaves the reticle alone.
void Match3GameBoard::DropStaleSelection() {
  const auto lIsStale = [this](const Ref<Match3Tile>& aTile, Vec2Int aCell) {
    return aTile && (grid->GetTileOnGrid(aCell) != aTile || aTile->IsMarkedForDestruction());
  };
  if (!lIsStale(swappingTileA, selectedCell) && !lIsStale(swappingTileB, swappingCell)) return;
  ClearSelection();
  view->HideReticle();
}

void Match3GameBoard::DoubleTap() {
  // The result is taken before ClearSelection, which resets both the tile and the cell used here.
  // When double taps are disabled, Click is not called at all.
  const bool lFired = !isTutorialInterceptDisableDoubleTapActive && swappingTileA->Click(selectedCell);
  ClearSelection();
  view->HideReticle();
  if (!lFired) return;
  StopMoveScan();
  currentBoardState = State::Popping;
  if (isTutorialInterceptActive) ReportValidSwipe();
  onSwapOccurred();
}

// Needs a selected A. Afterwards the grid holds A in swappingCell and B in selectedCell, although
// the two fields still name the cells where the tiles began. Leaving WaitingOnInput makes the
// input handlers return early, so the selection holds still until the swap is resolved.
void Match3GameBoard::InitiateTileSwap(Vec2Int aPartnerCell) {
  swappingCell = aPartnerCell;
  swappingTileB = grid->GetTileOnGrid(aPartnerCell);
  grid->ExchangeTiles(selectedCell, swappingCell);
  swappingTileA->SetOrderInLayer(Match3Tile::kFrontOrder);
  currentBoardState = State::Swapping;
  view->HideReticle();
  StopMoveScan();
  BoardSounds::PlayFirst("Swap");
}

// The next cascade carries the tiles to their targets.
void Match3GameBoard::InitiateGroupTileMove(const std::vector<Vec2Int>& aSources,
                                            const std::vector<Vec2Int>& aTargets) {
  if (aSources.size() != aTargets.size()) {
    return Log::Error(
        "[Match3 Game Board] - Group Tile Move Error: Unequal amounts of selected cells and target cells");
  }
  std::vector<Ref<Match3Tile>> lTiles;
  // All sources are emptied before a target is filled, so tiles may trade places: sources (0, 0)
  // and (1, 0) with targets (1, 0) and (0, 0) work.
  for (const Vec2Int lSource : aSources) lTiles.push_back(grid->RemoveTileFromGrid(lSource));
  for (size_t i = 0; i < lTiles.size(); ++i) grid->SlideTile(lTiles[i], aSources[i], aTargets[i]);
  StopMoveScan();
  BoardSounds::PlayFirst("Swap");
}

// True once the tiles have arrived. A reload takes them away in mid-swap.
bool Match3GameBoard::AdvanceSwap() {
  if (!swappingTileA) {
    currentBoardState = State::WaitingOnInput;
    return false;
  }
  const float lStep = Time::Delta() * swapSpeed;
  // B moves before the early return below, or it would stand still until A arrived. A alone
  // decides when the swap is over.
  if (swappingTileB) swappingTileB->Lerp(lStep);
  if (swappingTileA->IsMoving() && swappingTileA->Lerp(lStep) < 1) return false;
  swappingTileA->SetOrderInLayer(Match3Tile::kRestingOrder);
  swappingTileA->FinishLerp();
  if (swappingTileB) swappingTileB->FinishLerp();
  return true;
}

void Match3GameBoard::ResolveSwap() {
  // The tiles have already changed cells, so the dragged one is looked up in swappingCell. Both
  // results are stored before they are tested, because joining the calls with || would skip the
  // partner whenever the dragged tile counted.
  const bool lDraggedCounts = FireOrMatch(swappingCell, selectedCell);
  const bool lPartnerCounts = FireOrMatch(selectedCell, swappingCell);
  matcher->PopTilesAndResetMatchList(entityDataList->boosterTileData, currentLevelData->allowedBoostersInGame);
  if (!lDraggedCounts && !lPartnerCounts) return TakeSwapBack();

  // The selection is cleared on success alone, since TakeSwapBack needs both cells and A to undo
  // the exchange.
  ClearSelection();
  currentBoardState = State::Popping;
  ++comboCounter;
  onSwapOccurred();
  for (const Ref<Match3BoardModifier>& lRule : allBoardModifiers) {
    if (lRule->IsInLevel()) lRule->OnPlayerMadeSwap();
  }
}

// A booster gets the other cell too, so that it can merge with a booster there. Ordinary tiles and
// empty cells go to MatchCheck.
bool Match3GameBoard::FireOrMatch(Vec2Int aCell, Vec2Int aSwapCell) {
  const Ref<Match3Tile> lTile = grid->GetTileOnGrid(aCell);
  return lTile && lTile->IsBooster() ? lTile->Pop(aCell, aSwapCell, {}) : matcher->MatchCheck(aCell);
}

void Match3GameBoard::TakeSwapBack() {
  // Exchanging the same two cells a second time restores the grid.
  grid->ExchangeTiles(selectedCell, swappingCell);
  swappingTileA->SetOrderInLayer(Match3Tile::kFrontOrder);
  currentBoardState = State::ResettingSwap;
  BoardSounds::PlayFirst("NoMatch");
}

}  // namespace zyla
