/*
 * Stores what the board hands to a rule, and brings the rule back to rest when the board is
 * cleared.
 */
#include "match3/board/rules/Match3BoardModifier.h"

namespace zyla {

void Match3BoardModifier::Initialize(int aPriority, Match3Grid& aGrid, Match3EntityPool& aPool, std::string aGuid,
                                     BoardActions aActions) {
  priority = aPriority;
  grid = &aGrid;
  entityPool = &aPool;
  correspondingGuid = std::move(aGuid);
  boardActions = std::move(aActions);
}

void Match3BoardModifier::OnBoardCleared() {
  // A routine left running could go on with recalled tiles.
  StopAllRoutines();
  ResetCompletedUpdate();
}

}  // namespace zyla
