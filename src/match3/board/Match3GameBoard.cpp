// The state machine.

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "match3/board/BoardParts.h"
#include "state/PersistentGameData.h"
#include "state/backend/PlayFabManager.h"

namespace zyla {

// Advances the board by one frame. Tick lets the input, the elite boosters and the flights act
// first, then TickState runs the handler of the current state, and the handlers choose the next
// state. Popping and Cascading alternate until a finished fall matches nothing and no rule pops
// again; Equilibrium then gives the rules their turns and reports once. Pausing keeps the
// interrupted state aside, so the same step resumes later. While the board waits, a scan for
// possible moves runs beside it and ends in a hint or a shuffle.
void Match3GameBoard::Tick() {
  if (currentBoardState == State::Paused || !isAssembled) return;
  input->Tick();
  if (eliteBoosterController) eliteBoosterController->Tick();
  flights->Tick();
  const bool lCanShuffle = currentBoardState == State::WaitingOnInput || currentBoardState == State::Cascading;
  if (Input::WasKeyPressed(Key::S) && lCanShuffle && PlayFabManager::IsDevEnvironment()) BeginShuffle();
  TickState();
}

void Match3GameBoard::TickState() {
  switch (currentBoardState) {
    case State::WaitingOnInput:
      return TickWaitingOnInput();
    case State::Swapping:
      // AdvanceSwap returns true once the tiles have arrived; until then the state stays as it is.
      if (AdvanceSwap()) ResolveSwap();
      return;
    case State::ResettingSwap:
      if (!AdvanceSwap()) return;
      ClearSelection();
      currentBoardState = State::WaitingOnInput;
      return;
    case State::Popping:
      return TickPopping();
    case State::Cascading:
      return TickCascading();
    case State::UsingEliteBooster:
      if (!eliteBoosterController->EliteBoosterInUse()) currentBoardState = State::Popping;
      return;
    case State::Shuffling:
      return TickShuffling();
    case State::Equilibrium:
      return TickEquilibrium();
    case State::SwapsToBoosters:
      // PopAllBoosters may start only when the last booster has landed, or a late one would miss
      // its turn to fire.
      if (!flights->IsFlying()) currentBoardState = State::PopAllBoosters;
      return;
    case State::PopAllBoosters:
      return TickPopAllBoosters();
    case State::NotInitialized:
    case State::Paused:
      return;
  }
}

void Match3GameBoard::PauseBoard() {
  // A second pause must not store Paused as the state to return to, or UnpauseBoard could never
  // leave it.
  if (currentBoardState != State::Paused) cachedBoardState = std::exchange(currentBoardState, State::Paused);
}

void Match3GameBoard::UnpauseBoard() {
  if (currentBoardState == State::Paused) currentBoardState = cachedBoardState;
}

void Match3GameBoard::ResumeAfterLose() {
  if (const auto lGame = PersistentGameData::Instance()) lGame->hasJustFailedAMatch3Level = false;
  for (const Ref<Match3BoardModifier>& lRule : allBoardModifiers) {
    if (lRule->IsInLevel()) lRule->Resume();
  }
}

void Match3GameBoard::UpdateHints() {
  const auto lGame = PersistentGameData::Instance();
  if (!lGame) return;
  showHints = lGame->hintsEnabled;
  if (!hintingTile) return;
  // ShowHint remembers the tile even while hints are off, so switching them on can start the hint
  // at once.
  if (showHints) return hintingTile->Hint(matchDetection->CurrentMatchDirection());
  hintingTile->CancelHint();
}

Ref<Camera> Match3GameBoard::MainCamera() const { return view->MainCamera(); }

Vec2 Match3GameBoard::ScreenPositionOf(Vec2Int aCell) const {
  return MainCamera()->WorldToScreen(grid->GetWorldPosition(aCell));
}

// Boosters on their way will change the board, so the scan waits for them.
void Match3GameBoard::TickWaitingOnInput() {
  using Scan = Match3MatchDetection::State;
  // Cleared on every waiting tick, so a combo counts only what one move sets off.
  comboCounter = 0;
  if (flights->IsFlying()) return StopMoveScan();
  const Scan lScan = matchDetection->CurrentState();
  if (lScan == Scan::None) {
    matchHighlightTimer = 0;
    matchHighlighted = false;
    matchDetection->StartMatchDetection();
  } else if (lScan == Scan::MatchFound && !matchHighlighted) {
    // The time runs only once a match is known, and matchHighlighted keeps ShowHint to one call
    // per scan.
    matchHighlightTimer += Time::Delta();
    if (matchHighlightTimer >= matchHighlightTime) ShowHint();
  } else if (lScan == Scan::NoMatchFound) {
    BeginShuffle();
  }
  matchDetection->Tick();
}

void Match3GameBoard::ShowHint() {
  matchHighlighted = true;
  std::string lCells;
  for (const Vec2Int lCell : matchDetection->CurrentMatch()) lCells += fmt::format("({}, {}) ", lCell.x, lCell.y);
  Log::Info("Match found: {}", lCells);
  hintingTile = grid->GetTileOnGrid(matchDetection->CurrentMatch().front());
  if (hintingTile && showHints && !isTutorialInterceptingHints)
    hintingTile->Hint(matchDetection->CurrentMatchDirection());
}

void Match3GameBoard::StopMoveScan() {
  // Called wherever tiles are replaced, since the match found may contain one that is gone. The
  // next waiting tick that finds no scan running starts a new one and its timer from zero.
  matchDetection->StopMatchDetection();
  if (hintingTile) hintingTile->CancelHint();
  hintingTile = nullptr;
}

void Match3GameBoard::TickPopping() {
  // A single popping tile or layer holds the whole board, so nothing falls into a cell that is
  // still being emptied.
  for (const Vec2Int lCell : currentLevelData->gridCoords) {
    const Ref<Match3Tile> lTile = grid->GetTileOnGrid(lCell);
    const Ref<Match3GridModifier> lLayer = grid->GetGridModifierOnGrid(lCell);
    if ((lTile && lTile->CurrentState() == Match3Tile::State::Popping) || (lLayer && lLayer->IsPopping())) return;
  }
  if (!entityPool->IsAnyBlastRunning()) currentBoardState = State::Cascading;
}

void Match3GameBoard::TickCascading() {
  accelerationTime += Time::Delta();
  // The curve gives cells a second, so the product is this frame's distance: 10 cells a second
  // over 0.02 seconds is 0.2 cells. While RunPass returns true, tiles are still moving and no
  // match is looked for.
  if (cascade->RunPass(fallAccelerationCurve.Evaluate(accelerationTime) * Time::Delta())) return;

  accelerationTime = 0;
  bool lPopsAgain = false;
  // Rules are asked before the matches are popped, and an earlier true does not keep the later
  // rules from being called.
  for (const Ref<Match3BoardModifier>& lRule : allBoardModifiers)
    lPopsAgain |= lRule->IsInLevel() && lRule->OnFinishedCascade();
  const bool lMatched = PopAllMatches();
  if (lMatched) ++comboCounter;
  currentBoardState = lMatched || lPopsAgain ? State::Popping : State::Equilibrium;
  if (currentBoardState == State::Equilibrium) BoardSounds::ResetMatches();
}

bool Match3GameBoard::PopAllMatches() {
  const bool lMatched = matcher->MatchCheckGrid(currentLevelData->gridCoords);
  // Runs without a match too, so that the matcher's list is not carried into the next check.
  matcher->PopTilesAndResetMatchList(entityDataList->boosterTileData, currentLevelData->allowedBoostersInGame);
  return lMatched;
}

void Match3GameBoard::BeginShuffle() {
  // The tiles stay as they are until TickShuffling has counted preShuffleTime, which leaves room
  // for the animation.
  currentBoardState = State::Shuffling;
  shuffleTimer = 0;
  if (shuffleAnimator) shuffleAnimator->SetTrigger("Shuffle");
  BoardSounds::PlayUnlessClipPlays("Shuffle");
}

void Match3GameBoard::TickShuffling() {
  shuffleTimer += Time::Delta();
  if (shuffleTimer < preShuffleTime) return;
  Shuffle();
  currentBoardState = State::WaitingOnInput;
}

// The state is set before the report, so that the listener may pause the board or start the finale.
void Match3GameBoard::TickEquilibrium() {
  for (const Ref<Match3BoardModifier>& lRule : allBoardModifiers) {
    // One rule acts per frame, and the next waits until it has completed. With rules A and B, B's
    // first turn comes after A reports completion. After a win no rule gets a turn.
    if (!gameWon && lRule->IsInLevel() && !lRule->CompletedUpdate()) return lRule->Tick();
  }
  // The marks are reset together at the end; resetting one earlier would give its rule a second
  // turn in the same equilibrium.
  for (const Ref<Match3BoardModifier>& lRule : allBoardModifiers) {
    if (lRule->IsInLevel()) lRule->ResetCompletedUpdate();
  }
  currentBoardState = State::WaitingOnInput;
  // The exchange clears forceGameOver before the listener runs, so it is reported once.
  onEquilibrium(std::exchange(forceGameOver, false));
}

}  // namespace zyla
