// Runway curtains, a pair of each colour: a tile that rests on the sender goes to the receiver whenever that is empty.
#pragma once

#include <map>

#include "match3/board/modifiers/Match3Modifier.h"
#include "match3/board/rules/Match3BoardModifier.h"

namespace zyla {

NAMED_ENUM(TeleportColor, RED, BLUE, BLACK, WHITE);

// Its metadata is "colour|role", where 0 sends and 1 receives.
class Match3RunwayCurtainGridModifier : public Match3GridModifier {
 public:
  static void Describe(Type<Match3RunwayCurtainGridModifier> aType);

  std::string GetMetadata() const override;
  void SetMetadata(const std::string& aText) override;
  void OnTileCascade() override { TriggerRunwayCurtain(); }

  TeleportColor Teleport() const { return teleportColor; }
  bool IsSender() const { return isSender; }
  void SetTeleportSprite(const Asset<Sprite>& aSprite) const { teleportSprite->sprite = aSprite; }
  void PlayTeleportAnimation() const { SetTrigger("teleport"); }

  Callback<> TriggerRunwayCurtain;

 private:
  Ref<SpriteRenderer> teleportSprite;
  std::vector<Asset<Sprite>> senderSprites;  // by colour
  std::vector<Asset<Sprite>> receiverSprites;
  TeleportColor teleportColor = TeleportColor::RED;
  bool isSender = true;
};

class Match3RunwayCurtainBoardModifier : public Match3BoardModifier {
 public:
  void OnBoardPopulated(const LevelDefinition& aLevel) override;

 private:
  struct RunwayCurtainPiece {
    Vec2Int tilePos;
    Ref<Match3RunwayCurtainGridModifier> modifier;
  };
  struct RunwayCurtainPair {
    RunwayCurtainPiece sender;
    RunwayCurtainPiece receiver;
  };

  void TryAddToOrCreatePair(Vec2Int aCell, const Ref<Match3RunwayCurtainGridModifier>& aCurtain);
  void TeleportTileToOtherCurtain(const RunwayCurtainPair& aPair);

  std::map<TeleportColor, RunwayCurtainPair> pairsByColor;
};

}  // namespace zyla
