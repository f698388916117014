/*
 * Ties a piece to its board and blueprint once, then passes order, mask, animation and sound
 * requests on, doing without a sorting wrangler or animator where none is set.
 */
#include "match3/board/grid/Match3Piece.h"

#include "engine/Engine.h"
#include "foundation/widgets/SortingLayerWrangler.h"
#include "match3/board/BoardReports.h"

namespace zyla {

void Match3Piece::Describe(Type<Match3Piece> aType) {
  aType.Field("sortingLayerWrangler", &Match3Piece::sortingLayerWrangler)
      .Field("myAnimator", &Match3Piece::myAnimator)
      .Action("PlaySound", &Match3Piece::PlaySound);
}

bool Match3Piece::SetBlueprintData(Match3Grid& aGrid, Match3EntityPool& aPool, Asset<Match3EntityData> aBlueprint) {
  // The blueprint itself marks the piece as joined. A call without one changes nothing, so a later
  // call can still succeed.
  if (blueprint || !aBlueprint) return false;
  grid = &aGrid;
  entityPool = &aPool;
  blueprint = std::move(aBlueprint);
  return true;
}

void Match3Piece::SetOrderInLayer(int aOrder) {
  if (sortingLayerWrangler) sortingLayerWrangler->SetOrderInLayer(aOrder);
}

void Match3Piece::SetMaskInteraction(MaskInteraction aInteraction) {
  if (sortingLayerWrangler) sortingLayerWrangler->SetMaskInteractions(aInteraction);
}

// Reads the blueprint unchecked, so SetBlueprintData must have succeeded before.
void Match3Piece::PlaySound() const { BoardSounds::PlayUnlessClipPlays(blueprint->popSoundKey); }

void Match3Piece::SetParameter(std::string_view aName, int aValue) const {
  if (myAnimator) myAnimator->SetInteger(aName, aValue);
}

}  // namespace zyla
