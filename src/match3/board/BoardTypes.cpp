/*
 * Registers the board's data, components, tiles, modifiers and elite booster types with the
 * engine, all in one call. The lists are written out by hand, so a new type has to be added to one
 * of them and its header included here.
 */
#include "match3/board/BoardTypes.h"

#include "match3/board/BareBoard.h"
#include "match3/board/BoardParts.h"
#include "match3/board/boosters/Match3ExplodingTile.h"
#include "match3/board/boosters/Match3LineClearTile.h"
#include "match3/board/boosters/Match3RainbowBombTile.h"
#include "match3/board/data/BoosterRewards.h"
#include "match3/board/elite/Match3EliteBooster.h"
#include "match3/board/modifiers/Match3BubblePopTileModifier.h"
#include "match3/board/modifiers/WearingModifiers.h"
#include "match3/board/rules/ClothesRack.h"
#include "match3/board/rules/EdgeRules.h"
#include "match3/board/rules/Match3MeterSpawnBoardModifier.h"
#include "match3/board/rules/RisingToggle.h"
#include "match3/board/rules/RunwayCurtain.h"
#include "match3/board/rules/ShoppingCart.h"
#include "match3/board/tiles/LevelObjectTiles.h"

namespace zyla {

void RegisterBoardTypes() {
  Types::Register<Match3LevelData, Match3DefaultLevelsMetaData, Match3TileData, Match3TileModifierData,
                  Match3GridModifierData, Match3EntityDataList, BoosterCostSO>();
  // The bare board is registered along with the game's own, so the tools and tests that open its
  // scene can use the same call.
  Types::Register<Match3GameBoard, Match3BoardView, Match3Input, Match3Decoration, BareBoard>();
  Types::Register<Match3Tile, Match3AdjacentPopTile, Match3EscapeTile, Match3SpotlightTile, Match3ExplodingTile,
                  Match3LineClearTile, Match3RainbowBombTile>();
  Types::Register<Match3AdjacentPopTileModifier, Match3BubblePopTileModifier, Match3CellPopGridModifier,
                  Match3RisingToggleGridModifier, Match3RunwayCurtainGridModifier, Match3ShoppingCartGridModifier,
                  Match3ClothesRackGridModifier>();
  // The rising toggle, runway curtain, shopping cart and clothes rack each have a grid modifier in
  // the list above and a board modifier here, so a change to such a rule's types may touch both
  // lists.
  Types::Register<Match3RisingToggleBoardModifier, Match3RunwayCurtainBoardModifier, Match3ShoppingCartBoardModifier,
                  Match3ShoppingCart, Match3ClothesRackBoardModifier, Match3EscapeTileBoardModifier,
                  Match3DropToBottomTileBoardModifier, Match3MeterSpawnBoardModifier>();
  Types::Register<Match3EliteBoosterController, Match3Blocked, Match3Jet>();
}

}  // namespace zyla
