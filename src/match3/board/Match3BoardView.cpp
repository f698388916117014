/*
 * Draws a level's fixed scenery and aims the camera at it. Build places the pieces and measures
 * the area of the cells, FrameBoard widens that area by the frame and headroom, and FitCamera
 * derives zoom and position from the result, so they have to run in that order. Every placed piece
 * becomes a child of the scenery object, which lets Clear remove them all at once.
 */
#include "match3/board/Match3BoardView.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "match3/board/grid/Match3Grid.h"

namespace zyla {

void Match3BoardView::Describe(Type<Match3BoardView> aType) {
  aType.Field("mainCamera", &Match3BoardView::mainCamera)
      .Field("reference", &Match3BoardView::reference)
      .Field("margins", &Match3BoardView::margins)
      .Field("frameWidth", &Match3BoardView::frameWidth)
      .Field("largestZoom", &Match3BoardView::largestZoom)
      .Field("scenery", &Match3BoardView::scenery)
      .Field("selectionReticle", &Match3BoardView::selectionReticle)
      .Field("centerPiece", &Match3BoardView::centerPiece)
      .Field("topLeftLight", &Match3BoardView::topLeftLight)
      .Field("bottomLeftLigt", &Match3BoardView::bottomLeftLigt)
      .Field("topRightLight", &Match3BoardView::topRightLight)
      .Field("spawnMask", &Match3BoardView::spawnMask)
      .Field("reverseSpawnMask", &Match3BoardView::reverseSpawnMask)
      .Field("fullBackground", &Match3BoardView::fullBackground)
      .Field("borderPiece", &Match3BoardView::borderPiece)
      .Field("cellSprites", &Match3BoardView::cellSprites)
      .Field("borderSprites", &Match3BoardView::borderSprites)
      .Field("cornerSprites", &Match3BoardView::cornerSprites);
}

void Match3BoardView::Build(const LevelDefinition& aLevel, Match3Grid& aGrid) {
  const Vec2Int lBounds = aLevel.Bounds();
  for (const Vec2Int lCell : aLevel.gridCoords) {
    // Neighbouring cells take successive sprites. With two, {0, 0} and {1, 1} get the first and
    // {1, 0} the second, as on a chessboard. The list must not be empty.
    const Asset<Sprite>& lSprite = cellSprites.at((lCell.x + lCell.y) % cellSprites.size());
    aGrid.SetDecorationOnGrid(Place(fullBackground, aGrid.GetWorldPosition(lCell), lSprite)->Get<Match3Decoration>(),
                              lCell);
  }
  // The shift by one makes the walk start at {-1, -1}, so it takes in the ring around the board,
  // where the outer border goes. Holes inside the board get borders in the same way.
  ForEachCell(lBounds + Vec2Int{2, 2}, [&](Vec2Int aShifted) {
    const Vec2Int lCell = aShifted - Vec2Int{1, 1};
    if (!aLevel.HasCell(lCell)) BuildBorder(aLevel, lCell, aGrid.GetWorldPosition(lCell));
  });
  for (const Vec2Int c : aLevel.spawnCoords) Place(spawnMask, aGrid.GetWorldPosition({c.x, c.y - 1}));
  for (const Vec2Int c : aLevel.reverseSpawnCoords) Place(reverseSpawnMask, aGrid.GetWorldPosition({c.x, c.y + 1}));
  // Has to follow the backgrounds, since a light looks for the decoration in its cell.
  PlaceLights(aGrid, lBounds);
  // Positions are cell centres, so half a cell is taken off to reach the corner. The bounds name
  // the last cell, hence the added one: {7, 8} means 8 by 9 cells.
  cellArea = {aGrid.GetWorldPosition({}) - aGrid.GetCellSize() / 2,
              (lBounds + Vec2Int{1, 1}).ToVec2() * aGrid.GetCellSize()};
  if (centerPiece) centerPiece->SetWorldPosition(cellArea.Center());
}

void Match3BoardView::BuildBorder(const LevelDefinition& aLevel, Vec2Int aCell, Vec2 aPosition) const {
  const int lMask = NeighbourMask(aCell, [&](Vec2Int a) { return aLevel.HasCell(a); });
  // A mask of 0 has no neighbour and no sprite, so the list starts at mask 1: mask 5 takes sprite
  // 4.
  if (lMask != 0) Place(borderPiece, aPosition, borderSprites.at(lMask - 1));
  for (size_t i = 0; i < std::size(kDiagonalSteps); ++i) {
    const Vec2Int lCorner = aCell + kDiagonalSteps[i];
    // A corner piece is for cells that touch the board only diagonally there. For the empty cell
    // {-1, -1} and board cell {0, 0}, both {0, -1} and {-1, 0} must be empty too.
    if (aLevel.HasCell(lCorner) && !aLevel.HasCell({lCorner.x, aCell.y}) && !aLevel.HasCell({aCell.x, lCorner.y})) {
      Place(borderPiece, aPosition, cornerSprites.at(i));
    }
  }
}

// A light shows only where the board has that corner.
void Match3BoardView::PlaceLights(const Match3Grid& aGrid, Vec2Int aBounds) const {
  const std::pair<Ref<Object>, Vec2Int> lLights[] = {
      {topLeftLight, {0, 0}}, {bottomLeftLigt, {0, aBounds.y}}, {topRightLight, {aBounds.x, 0}}};
  for (const auto& [lLight, lCell] : lLights) {
    if (!lLight) continue;
    lLight->SetWorldPosition(aGrid.GetWorldPosition(lCell));
    lLight->SetActive(static_cast<bool>(aGrid.GetDecorationOnGrid(lCell)));
  }
}

Ref<Object> Match3BoardView::Place(const Asset<Template>& aTemplate, Vec2 aPosition,
                                   const Asset<Sprite>& aSprite) const {
  Ref<Object> lPiece = aTemplate->Instantiate(scenery);
  lPiece->SetWorldPosition(aPosition);
  if (aSprite) lPiece->Get<SpriteRenderer>()->sprite = aSprite;
  return lPiece;
}

void Match3BoardView::Clear(Match3Grid& aGrid) {
  ForEachCell(aGrid.GetGridExtents(), [&](Vec2Int aCell) { aGrid.RemoveDecorationFromGrid(aCell); });
  scenery->DestroyChildren();
  // With the decorations gone, this turns the lights off.
  PlaceLights(aGrid, {});
}

void Match3BoardView::FrameBoard(float aHeadroom) {
  // The headroom goes on the top side only. A frame of 1 and headroom of 2 add 3 at the top and 1
  // on each other side.
  const Vec2 lBefore{frameWidth, frameWidth + aHeadroom};
  shownArea = {cellArea.min - lBefore, cellArea.size + lBefore + Vec2{frameWidth, frameWidth}};
  FitCamera();
}

void Match3BoardView::FitCamera() const {
  const Vec2 lPixels = mainCamera->PixelSize();
  if (shownArea.IsEmpty() || lPixels.x <= 0 || lPixels.y <= 0) return;
  // Dividing by the smaller ratio keeps the layout at least as large as the reference both ways:
  // 2000 by 3000 pixels with a reference of 1000 by 2000 give about 1333 by 2000.
  const Vec2 lLayout = lPixels / std::min(lPixels.x / reference.x, lPixels.y / reference.y);
  const Rect lRoom{{margins.left, margins.top}, lLayout - margins.Total()};
  // The tighter side decides, and the cap keeps a small board from being blown up.
  const float lZoom = std::min({largestZoom, lRoom.size.x / shownArea.size.x, lRoom.size.y / shownArea.size.y});
  mainCamera->orthographicSize = lLayout.y / 2 / lZoom;
  // Centres the board in the room between the margins, not on the screen. If the room's centre
  // lies 100 units below the middle and the zoom is 100, the camera moves up by 1.
  mainCamera->GetObject().SetWorldPosition(shownArea.Center() - (lRoom.Center() - lLayout / 2) / lZoom);
}

void Match3BoardView::ShowReticle(Vec2 aPosition) const {
  selectionReticle->SetWorldPosition(aPosition);
  selectionReticle->SetActive(true);
}

void Match3BoardView::HideReticle() const { selectionReticle->SetActive(false); }

}  // namespace zyla
