// What tiles and modifiers have in common: they come from a board's pools, follow a blueprint, animate and make a
// sound.
#pragma once

#include <string>

#include "engine/render/Renderer.h"
#include "match3/board/data/Match3EntityData.h"

namespace zyla {

class Animator;
class Match3EntityPool;
class Match3Grid;
class SortingLayerWrangler;

class Match3Piece : public Component {
 public:
  static void Describe(Type<Match3Piece> aType);

  // The pool calls it when it makes the piece. Only the first call counts, and a later one answers false. The grid and
  // the pool last as long as the piece does.
  bool SetBlueprintData(Match3Grid& aGrid, Match3EntityPool& aPool, Asset<Match3EntityData> aBlueprint);

  // What it counts and matches as.
  virtual const std::string& Guid() const { return TrueGuid(); }
  // Its blueprint's, under which the pool files it.
  const std::string& TrueGuid() const { return blueprint->guid; }
  float PrePopTime() const { return blueprint->prePopTime; }
  float PostPopTime() const { return blueprint->postPopTime; }

  virtual void SetOrderInLayer(int aOrder);
  virtual void SetMaskInteraction(MaskInteraction aInteraction);
  void PlaySound() const;

 protected:
  template <class Data>
  const Data& BlueprintAs() const {
    return static_cast<const Data&>(*blueprint);
  }

  // A piece need not have an animator.
  void SetTrigger(std::string_view aName) const { SetParameter(aName, 1); }
  void ResetTrigger(std::string_view aName) const { SetParameter(aName, 0); }
  void SetParameter(std::string_view aName, int aValue) const;

  Match3Grid* grid = nullptr;
  Match3EntityPool* entityPool = nullptr;

 private:
  Ref<SortingLayerWrangler> sortingLayerWrangler;
  Ref<Animator> myAnimator;
  Asset<Match3EntityData> blueprint;
};

}  // namespace zyla
