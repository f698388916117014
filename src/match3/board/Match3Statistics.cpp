/*
 * Keeps a running pop count per guid and raises OnDataChanged once a change is in place, so
 * listeners read the new numbers.
 */
#include "match3/board/Match3Statistics.h"

#include "match3/board/tiles/Match3Tile.h"

namespace zyla {

void Match3Statistics::IncrementTilePop(const Match3Tile& aTile, int aAmount) {
  IncrementTilePop(aTile.Guid(), aTile.Name(), aAmount);
}

void Match3Statistics::IncrementTilePop(const std::string& aGuid, const std::string& aName, int aAmount) {
  // The first count creates the entry, and a different name passed later does not replace the
  // stored one.
  if (!Contains(aGuid)) tilesPoppedById.Add(aGuid, {aGuid, aName});
  tilesPoppedById[aGuid].tilesPopped += aAmount;
  OnDataChanged.Raise();
}

void Match3Statistics::Reset() {
  tilesPoppedById.Clear();
  OnDataChanged.Raise();
}

int Match3Statistics::TryGetTilesPopped(const std::string& aGuid) const {
  const Match3TilesPopStat* lStat = tilesPoppedById.Find(aGuid);
  return lStat ? lStat->tilesPopped : 0;
}

}  // namespace zyla
