// How many pieces of each guid were popped in the level being played, and how often each elite booster was used.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"

namespace zyla {

class Match3Tile;

struct Match3TilesPopStat {
  std::string guid;
  std::string tileName;  // of the first one counted
  int tilesPopped = 0;
};

class Match3Statistics : public Owner {
 public:
  void IncrementTilePop(const Match3Tile& aTile, int aAmount);
  void IncrementTilePop(const std::string& aGuid, const std::string& aName, int aAmount);
  void Reset();

  std::vector<Match3TilesPopStat> TilesPopped() const { return tilesPoppedById.Values(); }
  bool Contains(const std::string& aGuid) const { return tilesPoppedById.Contains(aGuid); }
  int TryGetTilesPopped(const std::string& aGuid) const;

  Event<> OnDataChanged;

 private:
  OrderedMap<std::string, Match3TilesPopStat> tilesPoppedById;
};

}  // namespace zyla
