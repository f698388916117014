/*
 * Builds carts on straight tracks and rolls them from one end to the other, and back again on the
 * next turn. Each cart knows its two stops and carries along the tile that rests on it. On a track
 * only the cells under carts can hold tiles, so the rule closes the cells that carts leave and
 * opens those where they arrive. One shared clock drives all carts, so they start and stop
 * together.
 */
#include "match3/board/rules/ShoppingCart.h"

#include "engine/Engine.h"
#include "match3/board/BoardReports.h"
#include "match3/board/grid/Match3EntityPool.h"
#include "match3/board/levelfile/Legend.h"

namespace zyla {

void Match3ShoppingCartGridModifier::Describe(Type<Match3ShoppingCartGridModifier> aType) {
  Match3Piece::Describe(aType);
  aType.Field("rails", &Match3ShoppingCartGridModifier::rails)
      .Field("rearEnd", &Match3ShoppingCartGridModifier::rearEnd)
      .Field("frontEnd", &Match3ShoppingCartGridModifier::frontEnd);
}

std::string Match3ShoppingCartGridModifier::GetMetadata() const {
  return fmt::format("{}|{}", static_cast<int>(direction), cartLength);
}

void Match3ShoppingCartGridModifier::SetMetadata(const std::string& aText) {
  // "1|3" gives DOWN and a length of 3. Without a valid pair the length is 1, and an unknown
  // direction leaves the present one in place.
  const auto [lDirection, lLength] = Legend::SplitMetadata(aText).value_or(std::pair("", 1));
  const auto lParsed = static_cast<LaneDirection>(ParseInt(lDirection).value_or(-1));
  if (IsDefined(lParsed)) direction = lParsed;
  cartLength = lLength;
  rails->SetRotation(StepOf(direction).ToVec2().Angle());
}

void Match3ShoppingCartGridModifier::ShowEnds(bool aRear, bool aFront) const {
  rearEnd->SetActive(aRear);
  frontEnd->SetActive(aFront);
}

void Match3ShoppingCart::Describe(Type<Match3ShoppingCart> aType) {
  aType.Field("renderer", &Match3ShoppingCart::renderer)
      .Field("animator", &Match3ShoppingCart::animator)
      .Field("shoppingCartHorizontal", &Match3ShoppingCart::shoppingCartHorizontal)
      .Field("shoppingCartVertical", &Match3ShoppingCart::shoppingCartVertical);
}

void Match3ShoppingCart::Initialize(Vec2Int aPosA, std::string aAnimationPosA, Vec2Int aPosB,
                                    std::string aAnimationPosB, LaneDirection aDirection, const Match3Grid& aGrid) {
  currentPos = posA = aPosA;
  posB = aPosB;
  animationPosA = std::move(aAnimationPosA);
  animationPosB = std::move(aAnimationPosB);
  direction = aDirection;
  GetObject().SetWorldPosition(aGrid.GetWorldPosition(aPosA));
  renderer->sprite = IsHorizontal(direction) ? shoppingCartHorizontal : shoppingCartVertical;
  renderer->flipX = direction == LaneDirection::LEFT;
  // Rows further down are drawn in front. This adds to the template's order, so it must run once
  // per cart, and it stays with the row of the first stop.
  renderer->order += aPosA.y;
}

void Match3ShoppingCart::StartLerp(Match3Grid& aGrid) {
  // The tile must be lifted before currentPos changes, which from here on names the destination.
  tile = aGrid.RemoveTileFromGrid(currentPos);
  lerpStartPos = aGrid.GetWorldPosition(currentPos);
  currentPos = currentPos == posB ? posA : posB;
  lerpEndPos = aGrid.GetWorldPosition(currentPos);
  lerpValue = 0;
  if (tile) tile->StartLerp(lerpStartPos, lerpEndPos);
}

void Match3ShoppingCart::Lerp(float aAmount) {
  lerpValue += aAmount;
  // The sum can pass 1, so it is clamped to keep the cart from overshooting.
  GetObject().SetWorldPosition(zyla::Lerp(lerpStartPos, lerpEndPos, Clamp01(lerpValue)));
  if (tile) tile->Lerp(aAmount);
}

Ref<Match3Tile> Match3ShoppingCart::FinishLerp() {
  // The roll can end before the steps add up to 1, so the cart is put exactly on its stop.
  GetObject().SetWorldPosition(lerpEndPos);
  animator->SetTrigger(currentPos == posA ? animationPosA : animationPosB);
  if (tile) tile->Land();
  // The cart lets go of the tile, which the caller has to place.
  return std::exchange(tile, nullptr);
}

void Match3ShoppingCartBoardModifier::Describe(Type<Match3ShoppingCartBoardModifier> aType) {
  aType.Field("cartTemplate", &Match3ShoppingCartBoardModifier::cartTemplate)
      .Field("animTime", &Match3ShoppingCartBoardModifier::animTime)
      .Field("maxVelocity", &Match3ShoppingCartBoardModifier::maxVelocity)
      .Field("velocityMultiplier", &Match3ShoppingCartBoardModifier::velocityMultiplier);
}

void Match3ShoppingCartBoardModifier::OnBoardCleared() {
  Match3BoardModifier::OnBoardCleared();
  for (const ShoppingCartSequence& lTrack : std::exchange(sequences, {})) {
    // All cells of the tracks are opened again, also those closed since the board was built.
    for (const auto& lPiece : lTrack.sequence) boardActions.addOccupiableCell(lPiece.tilePos);
  }
  for (const Ref<Match3ShoppingCart>& lCart : std::exchange(carts, {})) lCart->GetObject().Destroy();
}

void Match3ShoppingCartBoardModifier::OnBoardPopulated(const LevelDefinition& aLevel) {
  sequences = FindLanes<Match3ShoppingCartGridModifier>(*grid, aLevel.gridModifierCoords);
  for (const ShoppingCartSequence& lTrack : sequences) BuildTrack(lTrack);
}

void Match3ShoppingCartBoardModifier::BuildTrack(const ShoppingCartSequence& aTrack) {
  const std::vector<ShoppingCartPiece>& lPieces = aTrack.sequence;
  const auto lLength = static_cast<int>(lPieces.size());
  const int lWanted = lPieces.front().modifier->CartLength();
  // On a track of two or more cells, one at least stays free to roll into: a length of 9 on 5
  // cells gives 4 carts. The length is read from the rear piece alone.
  const int lCarts = lWanted < 1 ? 1 : std::min(lWanted, lLength - 1);
  for (int i = 0; i < lLength; ++i) {
    const Vec2Int lCell = lPieces[i].tilePos;
    lPieces[i].modifier->ShowEnds(i == 0, i == lLength - 1);
    if (i < lCarts) {
      carts.push_back(cartTemplate->Instantiate<Match3ShoppingCart>(&GetObject()));
      // The second stop lies lLength - lCarts cells ahead. With 2 carts on 5 cells, those at 0 and
      // 1 roll to 3 and 4, and cells 2 to 4 start out closed.
      carts.back()->Initialize(lCell, kImpactTriggers[static_cast<int>(Opposite(aTrack.direction))],
                               lPieces[i + lLength - lCarts].tilePos,
                               kImpactTriggers[static_cast<int>(aTrack.direction)], aTrack.direction, *grid);
    } else {
      boardActions.removeOccupiableCell(lCell, true);
      Log::Info("Removed occupiable cell at ({}, {})", lCell.x, lCell.y);
    }
  }
}

void Match3ShoppingCartBoardModifier::ResetCompletedUpdate() {
  // Without this reset the next turn would take the roll for started and finish it with the old
  // time.
  completedUpdate = hasTileSlideStarted = false;
  lerpTime = velocity = 0;
}

void Match3ShoppingCartBoardModifier::Tick() {
  // The first tick of a turn only lifts the tiles; movement begins with the next.
  if (!std::exchange(hasTileSlideStarted, true)) return StartRoll();
  velocity = std::min(velocity + Time::Delta() * velocityMultiplier, maxVelocity);
  // Time runs at the speed of the carts. With a multiplier of 2, a maximum of 1 and frames of 0.1,
  // the speed is 0.2, 0.4, 0.6, 0.8 and 1, so five frames add up to 0.3.
  lerpTime += Time::Delta() * velocity;
  if (lerpTime > animTime) return FinishRoll();
  for (const Ref<Match3ShoppingCart>& lCart : carts) lCart->Lerp(Time::Delta() * velocity / animTime);
}

void Match3ShoppingCartBoardModifier::StartRoll() {
  for (const Ref<Match3ShoppingCart>& lCart : carts) {
    // False leaves the tile on the cell for StartLerp to pick up. All carts leave before any
    // arrives, so one may roll into a cell that another has just left.
    boardActions.removeOccupiableCell(lCart->CurrentPos(), false);
    lCart->StartLerp(*grid);
  }
  BoardSounds::PlayFirst("ShoppingCart");
}

void Match3ShoppingCartBoardModifier::FinishRoll() {
  for (const Ref<Match3ShoppingCart>& lCart : carts) {
    // CurrentPos is now the stop just reached, and its cell is opened before the tile is placed
    // there.
    boardActions.addOccupiableCell(lCart->CurrentPos());
    entityPool->PlaceTile(lCart->FinishLerp(), lCart->CurrentPos());
  }
  boardActions.matchCheckGrid();
  completedUpdate = true;
}

}  // namespace zyla
