/*
 * Each curtain reads its colour and role from its metadata, and once the board is populated the
 * rule pairs them by colour. A sender gets a callback that carries its tile over to the receiver
 * of the same colour; it fires when a tile cascades there. Metadata must be set before the
 * pairing, since setting it clears the callback.
 */
#include "match3/board/rules/RunwayCurtain.h"

#include "engine/Engine.h"
#include "match3/board/BoardReports.h"
#include "match3/board/grid/Match3EntityPool.h"
#include "match3/board/grid/Match3Grid.h"
#include "match3/board/levelfile/Legend.h"

namespace zyla {

void Match3RunwayCurtainGridModifier::Describe(Type<Match3RunwayCurtainGridModifier> aType) {
  Match3Piece::Describe(aType);
  aType.Field("teleportSprite", &Match3RunwayCurtainGridModifier::teleportSprite)
      .Field("senderSprites", &Match3RunwayCurtainGridModifier::senderSprites)
      .Field("receiverSprites", &Match3RunwayCurtainGridModifier::receiverSprites);
}

std::string Match3RunwayCurtainGridModifier::GetMetadata() const {
  return fmt::format("{}|{}", static_cast<int>(teleportColor), isSender ? 0 : 1);
}

void Match3RunwayCurtainGridModifier::SetMetadata(const std::string& aText) {
  // "2|1" gives a BLACK receiver. Text that can't be split gives a RED sender.
  const auto [lColor, lRole] = Legend::SplitMetadata(aText).value_or(std::pair("", -1));
  teleportColor = static_cast<TeleportColor>(ParseInt(lColor).value_or(-1));
  if (!IsDefined(teleportColor)) {
    Log::Info("[Match3 Runway Curtain Grid Modifier] - Unknown metadata. Using default teleport color.");
    teleportColor = TeleportColor::RED;
  }
  if (lRole != 0 && lRole != 1) {
    Log::Info("[Match3 Runway Curtain Grid Modifier] - Unknown metadata. Using default sender/receiver parameter");
  }
  // Any role but 1 sends, so an unknown one does too.
  isSender = lRole != 1;
  // Both lists need a sprite for each colour in the order of TeleportColor, as at() throws beyond
  // their end.
  SetTeleportSprite((isSender ? senderSprites : receiverSprites).at(static_cast<size_t>(teleportColor)));
  TriggerRunwayCurtain = {};
}

void Match3RunwayCurtainBoardModifier::OnBoardPopulated(const LevelDefinition& aLevel) {
  pairsByColor.clear();
  for (const Vec2Int lCell : aLevel.gridModifierCoords) {
    const auto lCurtain = grid->GetGridModifierOnGrid(lCell).As<Match3RunwayCurtainGridModifier>();
    if (lCurtain) TryAddToOrCreatePair(lCell, lCurtain);
  }
}

void Match3RunwayCurtainBoardModifier::TryAddToOrCreatePair(Vec2Int aCell,
                                                            const Ref<Match3RunwayCurtainGridModifier>& aCurtain) {
  const TeleportColor lColor = aCurtain->Teleport();
  RunwayCurtainPiece& lSlot = aCurtain->IsSender() ? pairsByColor[lColor].sender : pairsByColor[lColor].receiver;
  // The first curtain keeps the slot. A second of the same colour and role is only logged, and as
  // a sender it gets no callback.
  if (lSlot.modifier) {
    Log::Error(
        "[Match3 Runway Curtain Board Modifier] - Modifier at position '({}, {})' was unable to fit inside the current "
        "runway curtain color pair",
        aCell.x, aCell.y);
    return;
  }
  lSlot = {aCell, aCurtain};
  if (!aCurtain->IsSender()) return;
  // The pair is looked up when the callback fires, so a receiver listed after its sender is found
  // as well.
  aCurtain->TriggerRunwayCurtain = {this, [this, lColor] { TeleportTileToOtherCurtain(pairsByColor[lColor]); }};
}

void Match3RunwayCurtainBoardModifier::TeleportTileToOtherCurtain(const RunwayCurtainPair& aPair) {
  if (!aPair.receiver.modifier) {
    Log::Error("[Match3 Runway Curtain Board Modifier] - Attempted to teleport tile: Target curtain is null");
    return;
  }
  // Checked before anything is lifted: with the receiver taken, the tile stays on the sender.
  if (grid->GetTileOnGrid(aPair.receiver.tilePos)) return;
  entityPool->PlaceTile(grid->RemoveTileFromGrid(aPair.sender.tilePos), aPair.receiver.tilePos);
  aPair.sender.modifier->PlayTeleportAnimation();
  aPair.receiver.modifier->PlayTeleportAnimation();
  BoardSounds::PlayFirst("RunwayCurtain");
}

}  // namespace zyla
