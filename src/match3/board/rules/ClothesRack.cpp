/*
 * Moves the tiles on each clothes rack one place along, with the last one going round to the first
 * cell. The board modifier runs the phases by a timer: it takes the tiles off the grid and hangs
 * them on the pieces, slides them while the last piece shrinks and reappears at the first cell,
 * and then puts them back. The tiles are off the grid from StartSlide to PlaceTiles.
 * ResetCompletedUpdate has to come before each new round.
 */
#include "match3/board/rules/ClothesRack.h"

#include "engine/Engine.h"
#include "match3/board/BoardReports.h"
#include "match3/board/grid/Match3EntityPool.h"

namespace zyla {

void Match3ClothesRackGridModifier::Describe(Type<Match3ClothesRackGridModifier> aType) {
  Match3Piece::Describe(aType);
  aType.Field("carriage", &Match3ClothesRackGridModifier::carriage)
      .Field("hangerAnchor", &Match3ClothesRackGridModifier::hangerAnchor)
      .Field("arrow", &Match3ClothesRackGridModifier::arrow)
      .Field("ends", &Match3ClothesRackGridModifier::ends);
}

std::string Match3ClothesRackGridModifier::ToLowerName(LaneDirection aDirection) {
  return ToLower(EnumName(aDirection));
}

void Match3ClothesRackGridModifier::SetMetadata(const std::string& aText) {
  direction = ParseEnum<LaneDirection>(ToUpper(aText)).value_or(LaneDirection::RIGHT);
  // Parsing ignores case, so this also turns away a text that parses but differs from what
  // GetMetadata gives.
  if (GetMetadata() != aText) {
    Log::Info("[Match3 Clothes Rack Grid Modifier] - Unknown metadata. Using default direction.");
    direction = LaneDirection::RIGHT;
  }
  SetParameter("Horizontal", IsHorizontal(direction) ? 1 : 0);
  SetParameter("IsLeft", direction == LaneDirection::LEFT || direction == LaneDirection::UP ? 1 : 0);
  carriage->SetPosition({});
}

bool Match3ClothesRackGridModifier::AttachTile(const Ref<Match3Tile>& aTile) {
  // Refuses a null tile, as from an empty cell, and never replaces a tile that is already hanging.
  if (!aTile || attachedTile) return false;
  attachedTile = aTile;
  aTile->GetObject().SetParent(hangerAnchor, Keep::World);
  return true;
}

Ref<Match3Tile> Match3ClothesRackGridModifier::UnattachTile() {
  if (attachedTile) {
    attachedTile->GetObject().SetParent(GetObject().Parent());
    // Undoes any scale that the tile has taken on from the hanger's animation.
    attachedTile->GetObject().SetScale(1);
  }
  return std::exchange(attachedTile, nullptr);
}

void Match3ClothesRackGridModifier::ShowEnds(bool aRear, bool aFront) const {
  for (const LaneDirection lSide : EnumValues<LaneDirection>()) {
    // The front end is on the side that the rack moves towards and the rear end opposite. A rack
    // of one piece is both front and rear, so it shows two ends and no arrow.
    ends.at(static_cast<size_t>(lSide))->SetActive(lSide == direction ? aFront : aRear && lSide == Opposite(direction));
  }
  arrow->SetActive(!aFront);
}

void Match3ClothesRackGridModifier::ScaleInAnim(Vec2Int aCell) const {
  // Moves only the carriage, while the piece stays in its own cell. TriggerIdleAnim brings the
  // carriage back.
  carriage->SetWorldPosition(grid->GetWorldPosition(aCell));
  SetTrigger("ScaleIn");
}

void Match3ClothesRackGridModifier::TriggerIdleAnim() const {
  carriage->SetPosition({});
  SetTrigger("Idle");
}

void Match3ClothesRackBoardModifier::Describe(Type<Match3ClothesRackBoardModifier> aType) {
  aType.Field("preAnimTime", &Match3ClothesRackBoardModifier::preAnimTime)
      .Field("animTime", &Match3ClothesRackBoardModifier::animTime)
      .Field("scaleTime", &Match3ClothesRackBoardModifier::scaleTime)
      .Field("postAnimTime", &Match3ClothesRackBoardModifier::postAnimTime);
}

void Match3ClothesRackBoardModifier::OnBoardCleared() {
  Match3BoardModifier::OnBoardCleared();
  // Frees tiles that still hang from a piece when the board is cleared in mid-slide. Pieces
  // without a tile are unaffected.
  for (const ClothesRackSequence& lRack : std::exchange(sequences, {})) {
    for (const ClothesRackPiece& lPiece : lRack.sequence) lPiece.modifier->UnattachTile();
  }
}

void Match3ClothesRackBoardModifier::OnBoardPopulated(const LevelDefinition& aLevel) {
  sequences = FindLanes<Match3ClothesRackGridModifier>(*grid, aLevel.gridModifierCoords);
  for (const ClothesRackSequence& lRack : sequences) {
    for (const ClothesRackPiece& lPiece : lRack.sequence) {
      // Compares addresses, so the loop has to go by reference.
      lPiece.modifier->ShowEnds(&lPiece == &lRack.sequence.front(), &lPiece == &lRack.sequence.back());
    }
  }
}

void Match3ClothesRackBoardModifier::ResetCompletedUpdate() {
  completedUpdate = false;
  phase = Phase::Waiting;
  timer = 0;
}

void Match3ClothesRackBoardModifier::Tick() {
  timer += Time::Delta();
  if (phase == Phase::Waiting && timer >= preAnimTime) return StartSlide();
  if (phase == Phase::ScalingOut && timer >= scaleTime) return StartScaleIn();
  // The timer still runs from StartSlide, as StartScaleIn does not reset it. With scaleTime 0.25,
  // animTime 0.5 and postAnimTime 0.25, the tiles are placed at 0.75 seconds.
  if (phase == Phase::ScalingIn && timer >= std::max(2 * scaleTime, animTime) + postAnimTime) PlaceTiles();
}

void Match3ClothesRackBoardModifier::StartSlide() {
  phase = Phase::ScalingOut;
  timer = 0;
  for (const ClothesRackSequence& lRack : sequences) {
    for (const ClothesRackPiece& lPiece : lRack.sequence) {
      lPiece.modifier->AttachTile(grid->RemoveTileFromGrid(lPiece.tilePos));
      // The last piece has no next cell to slide to, so it scales out here and in again at the
      // first.
      if (&lPiece != &lRack.sequence.back()) lPiece.modifier->TriggerSlideAnim();
    }
    lRack.sequence.back().modifier->ScaleOutAnim();
  }
  BoardSounds::PlayFirst("ClothesRack");
}

void Match3ClothesRackBoardModifier::StartScaleIn() {
  phase = Phase::ScalingIn;
  for (const ClothesRackSequence& lRack : sequences) {
    lRack.sequence.back().modifier->ScaleInAnim(lRack.sequence.front().tilePos);
  }
}

void Match3ClothesRackBoardModifier::PlaceTiles() {
  for (const ClothesRackSequence& lRack : sequences) {
    const std::vector<ClothesRackPiece>& lPieces = lRack.sequence;
    for (size_t i = 0; i < lPieces.size(); ++i) {
      // Each tile goes to the next piece's cell: of three, 0 goes to 1, 1 to 2 and 2 to 0. None
      // overwrites a tile still to be moved, because StartSlide took them all off the grid.
      entityPool->PlaceTile(lPieces[i].modifier->UnattachTile(), lPieces[(i + 1) % lPieces.size()].tilePos);
      lPieces[i].modifier->TriggerIdleAnim();
    }
  }
  // Runs once, after all racks are filled, so that matches across racks are seen. The phase stays
  // ScalingIn, and a further Tick before ResetCompletedUpdate would repeat this step.
  boardActions.matchCheckGrid();
  completedUpdate = true;
}

}  // namespace zyla
