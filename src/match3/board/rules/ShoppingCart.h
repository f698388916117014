// Shopping carts: of a track only the cells under its carts are played, and after each move the carts roll to the other
// end with their tiles.
#pragma once

#include "match3/board/rules/Lanes.h"
#include "match3/board/rules/Match3BoardModifier.h"

namespace zyla {

// One cell of a track. Its metadata is "direction|carts".
class Match3ShoppingCartGridModifier : public Match3GridModifier {
 public:
  static void Describe(Type<Match3ShoppingCartGridModifier> aType);

  std::string GetMetadata() const override;
  void SetMetadata(const std::string& aText) override;
  LaneDirection MyDirection() const { return direction; }
  int CartLength() const { return cartLength; }
  void ShowEnds(bool aRear, bool aFront) const;

 private:
  Ref<Object> rails;  // drawn running to the right
  Ref<Object> rearEnd;
  Ref<Object> frontEnd;
  LaneDirection direction = LaneDirection::RIGHT;
  int cartLength = 1;
};

class Match3ShoppingCart : public Component {
 public:
  static void Describe(Type<Match3ShoppingCart> aType);

  // It starts at A, the rear one of its two stops. It bumps with the trigger of the stop that it arrives at.
  void Initialize(Vec2Int aPosA, std::string aAnimationPosA, Vec2Int aPosB, std::string aAnimationPosB,
                  LaneDirection aDirection, const Match3Grid& aGrid);
  Vec2Int CurrentPos() const { return currentPos; }

  // Sets out for its other stop with the tile of its cell, if there is one.
  void StartLerp(Match3Grid& aGrid);
  void Lerp(float aAmount);
  // Hands back the tile.
  Ref<Match3Tile> FinishLerp();

 private:
  Ref<SpriteRenderer> renderer;
  Ref<Animator> animator;
  Asset<Sprite> shoppingCartHorizontal;
  Asset<Sprite> shoppingCartVertical;

  LaneDirection direction = LaneDirection::RIGHT;
  Vec2Int currentPos;
  Vec2Int posA;
  std::string animationPosA;
  Vec2Int posB;
  std::string animationPosB;
  Ref<Match3Tile> tile;
  Vec2 lerpStartPos;
  Vec2 lerpEndPos;
  float lerpValue = 0;
};

class Match3ShoppingCartBoardModifier : public Match3BoardModifier {
 public:
  static void Describe(Type<Match3ShoppingCartBoardModifier> aType);

  void OnBoardCleared() override;
  void OnBoardPopulated(const LevelDefinition& aLevel) override;
  void Tick() override;
  void ResetCompletedUpdate() override;

 private:
  using ShoppingCartSequence = Lane<Match3ShoppingCartGridModifier>;
  using ShoppingCartPiece = ShoppingCartSequence::Piece;

  static constexpr const char* IMPACT_LEFT_TRIGGER = "ImpactLeft";
  static constexpr const char* IMPACT_RIGHT_TRIGGER = "ImpactRight";
  static constexpr const char* IMPACT_UP_TRIGGER = "ImpactUp";
  static constexpr const char* IMPACT_DOWN_TRIGGER = "ImpactDown";
  // The bump of a cart that arrives going that way, in the order of LaneDirection.
  static constexpr const char* kImpactTriggers[] = {IMPACT_RIGHT_TRIGGER, IMPACT_DOWN_TRIGGER, IMPACT_LEFT_TRIGGER,
                                                    IMPACT_UP_TRIGGER};

  void BuildTrack(const ShoppingCartSequence& aTrack);
  void StartRoll();
  void FinishRoll();

  Asset<Template> cartTemplate;
  float animTime = 1;
  float maxVelocity = 2;
  float velocityMultiplier = 1;

  std::vector<ShoppingCartSequence> sequences;
  std::vector<Ref<Match3ShoppingCart>> carts;
  bool hasTileSlideStarted = false;
  float lerpTime = 0;
  float velocity = 0;
};

}  // namespace zyla
