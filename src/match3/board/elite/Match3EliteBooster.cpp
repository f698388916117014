/*
 * Carries out the two boosters that the player places on a cell. SetOnGrid stores the grid and the
 * starting state, which the later steps rely on; after that Match3Blocked is driven by its
 * animation, and Match3Jet by Tick.
 */
#include "match3/board/elite/Match3EliteBooster.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "match3/board/BoardReports.h"
#include "match3/board/grid/Match3Grid.h"

namespace zyla {

void Match3Blocked::Describe(Type<Match3Blocked> aType) {
  aType.Field("animator", &Match3Blocked::animator)
      .Field("wrapping", &Match3Blocked::wrapping)
      .Action("AttatchTile", &Match3Blocked::AttatchTile)
      .Action("Finish", &Match3Blocked::Finish);
}

bool Match3Blocked::SetOnGrid(Match3Grid& aGrid, Vec2Int aCell) {
  grid = &aGrid;
  myCoords = aCell;
  GetObject().SetWorldPosition(aGrid.GetWorldPosition(aCell));
  animator->SetTrigger("SetOnGrid");
  BoardSounds::PlayUnlessKeyPlays("Block");
  return true;
}

void Match3Blocked::AttatchTile() {
  // The animation may still call this step after Finish, when there is nothing left to wrap.
  if (finished || GetObject().IsDestroyed()) return;
  attachedTile = grid->GetTileOnGrid(myCoords);
  if (attachedTile) attachedTile->GetObject().SetParent(wrapping, Keep::World);
}

void Match3Blocked::Finish() {
  finished = true;
  // Pops the tile only while it still hangs under wrapping; one that has since been given another
  // parent is left alone.
  if (attachedTile && attachedTile->GetObject().Parent() == wrapping) attachedTile->InstantPop(myCoords);
}

void Match3Jet::Describe(Type<Match3Jet> aType) {
  aType.Field("positionBuffer", &Match3Jet::positionBuffer).Field("speed", &Match3Jet::speed);
}

bool Match3Jet::SetOnGrid(Match3Grid& aGrid, Vec2Int aCell) {
  grid = &aGrid;
  const Rect lScreen = Camera::Main()->WorldRect();
  const Vec2 lStart{lScreen.Max().x + positionBuffer, aGrid.GetWorldPosition(aCell).y};
  endPosition = {lScreen.min.x - positionBuffer, lStart.y};
  // Holds the last column dealt with, and begins at the column of the starting point.
  previousCoords = {aGrid.GetCoordinatesOnGrid(lStart).x, aCell.y};
  GetObject().SetWorldPosition(lStart);
  BoardSounds::PlayUnlessKeyPlays("Jet");
  return true;
}

bool Match3Jet::Tick() {
  const Vec2 lPosition = GetObject().WorldPosition() - Vec2{speed * Time::Delta(), 0};
  GetObject().SetWorldPosition(lPosition);
  // A long frame can cross several columns: from 7 to 4 it pops 6, 5 and 4. The floor of 0 ends
  // the count at the first column while the jet flies on.
  while (previousCoords.x > std::max(grid->GetCoordinatesOnGrid(lPosition).x, 0)) {
    --previousCoords.x;
    if (const Ref<Match3Tile> lTile = grid->GetTileOnGrid(previousCoords)) lTile->PopInPlace(previousCoords);
  }
  return lPosition.x <= endPosition.x;
}

}  // namespace zyla
