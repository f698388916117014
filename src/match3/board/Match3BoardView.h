// The scenery of a level: the cells' backgrounds, the frame and its lights, the masks from behind which new tiles
// appear, the selection marker, and a camera that keeps all of it inside the margins on any screen.
#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "match3/board/grid/Cells.h"
#include "match3/board/levelfile/LevelDefinition.h"

namespace zyla {

class Camera;
class Match3Grid;
class Sprite;
class Template;

class Match3BoardView : public Component {
 public:
  static void Describe(Type<Match3BoardView> aType);

  void Build(const LevelDefinition& aLevel, Match3Grid& aGrid);
  void Clear(Match3Grid& aGrid);
  // aHeadroom is kept free above the board.
  void FrameBoard(float aHeadroom);

  void ShowReticle(Vec2 aPosition) const;
  void HideReticle() const;
  const Ref<Camera>& MainCamera() const { return mainCamera; }

 private:
  void LateUpdate() override { FitCamera(); }
  void FitCamera() const;
  Ref<Object> Place(const Asset<Template>& aTemplate, Vec2 aPosition, const Asset<Sprite>& aSprite = {}) const;
  void BuildBorder(const LevelDefinition& aLevel, Vec2Int aCell, Vec2 aPosition) const;
  void PlaceLights(const Match3Grid& aGrid, Vec2Int aBounds) const;

  Ref<Camera> mainCamera;
  Vec2 reference{1280, 720};
  Edges margins;          // in layout pixels, as the interface measures
  float frameWidth = 0;   // round the cells
  float largestZoom = 1;  // for a small board
  Ref<Object> scenery;
  Ref<Object> selectionReticle;
  Ref<Object> centerPiece;  // kept in the middle of the board
  Ref<Object> topLeftLight;
  Ref<Object> bottomLeftLigt;
  Ref<Object> topRightLight;
  Asset<Template> spawnMask;
  Asset<Template> reverseSpawnMask;
  Asset<Template> fullBackground;
  Asset<Template> borderPiece;
  std::vector<Asset<Sprite>> cellSprites;    // chequered
  std::vector<Asset<Sprite>> borderSprites;  // by the mask of the neighbours that are cells, from 1
  std::vector<Asset<Sprite>> cornerSprites;  // in the order of kDiagonalSteps

  Rect cellArea;
  Rect shownArea;
};

}  // namespace zyla
