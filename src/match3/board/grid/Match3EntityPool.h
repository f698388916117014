// Owns every tile and modifier of a board, in a pool for each guid, and knows which colours may be dealt and how often.
// Whoever takes a piece off the board hands it back here; none is ever destroyed.
#pragma once

#include <map>

#include "foundation/collections/Pool.h"
#include "match3/board/modifiers/Match3Modifier.h"
#include "match3/board/tiles/Match3Tile.h"

namespace zyla {

class Match3EntityPool {
 public:
  // The pieces are made under aParent.
  Match3EntityPool(Match3Grid& aGrid, Ref<Object> aParent, std::string aThemeKey);

  // False when the guid has a pool already, or the blueprint's template is missing or of the wrong kind.
  bool CreateTilePool(const Asset<Match3TileData>& aBlueprint, Match3Tile::TileType aType, bool aAllowed);
  bool CreateTileModifierPool(const Asset<Match3TileModifierData>& aBlueprint);
  bool CreateGridModifierPool(const Asset<Match3GridModifierData>& aBlueprint);

  // Each is called for every piece of that guid. False when the guid has no pool.
  bool AddTilePopAction(const std::string& aGuid, Callback<Match3Tile&> aAction);
  bool AddTileModifierHealthAtZeroAction(const std::string& aGuid, Callback<Match3TileModifier&> aAction);
  bool AddGridModifierHealthAtZeroAction(const std::string& aGuid, Callback<Match3GridModifier&> aAction);

  bool SetTileAllowed(const std::string& aGuid, bool aAllowed);
  // At least 1.
  bool SetTileWeight(const std::string& aGuid, int aWeight);
  // One of the allowed guids, by weight; empty when none is allowed.
  const std::string& DrawGuid() const;

  // Null for a guid without a pool. The piece is still parked out of sight.
  Ref<Match3Tile> SpawnSpecificTile(const std::string& aGuid, bool aAllowedOnly = false);
  Ref<Match3Tile> SpawnRandomTile() { return SpawnSpecificTile(DrawGuid()); }
  Ref<Match3TileModifier> SpawnTileModifier(const std::string& aGuid);
  Ref<Match3GridModifier> SpawnGridModifier(const std::string& aGuid);

  // Puts the tile, which may be none, on the cell. The one that was there comes back without popping.
  Ref<Match3Tile> PlaceTile(const Ref<Match3Tile>& aTile, Vec2Int aCell);
  Ref<Match3Tile> PlaceTile(const std::string& aGuid, Vec2Int aCell) {
    return PlaceTile(SpawnSpecificTile(aGuid), aCell);
  }
  void ClearCell(Vec2Int aCell);

  // False for none, and for one that is not checked out.
  bool ReturnTile(const Ref<Match3Tile>& aTile);
  bool ReturnTileModifier(const Ref<Match3TileModifier>& aModifier);
  bool ReturnGridModifier(const Ref<Match3GridModifier>& aModifier);
  void RecallAllTiles();

  bool IsAnyBlastRunning() const;
  int CheckedOutTiles() const;
  // Pieces of all kinds, checked out or not.
  int PieceCount() const;

 private:
  template <class Piece>
  struct PoolData {
    Pool<Piece> pool;
    Event<Piece&> actions;
  };
  using TileModifierPoolData = PoolData<Match3TileModifier>;
  using GridModifierPoolData = PoolData<Match3GridModifier>;
  struct TilePoolData : PoolData<Match3Tile> {
    Match3Tile::TileType tileType = Match3Tile::TileType::Primary;
    bool allowed = false;
    int weight = 1;
  };

  template <class Piece, class Data, class Prepare>
  Data* CreatePool(std::map<std::string, Data>& aPools, const Asset<Match3EntityData>& aBlueprint, Prepare aPrepare);

  Match3Grid& grid;
  Ref<Object> parent;
  std::string themeKey;
  std::map<std::string, TilePoolData> tilePools;
  std::map<std::string, TileModifierPoolData> tileModifierPools;
  std::map<std::string, GridModifierPoolData> gridModifierPools;
};

}  // namespace zyla
