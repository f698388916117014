/*
 * Describes the match-3 board as JSON, turns pairs of cells into drags on the screen, and puts a
 * level file on the bare board. The board is looked up in the scene anew for each command, so
 * nothing is kept here between them. A busy check tells the driver when the board is between its
 * resting states.
 */
#include "playtest/game/BoardCommands.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/platform/FileSystem.h"
#include "match3/board/BareBoard.h"
#include "match3/board/grid/Match3Grid.h"
#include "playtest/Driver.h"
#include "playtest/game/LevelCommands.h"

namespace zyla {
namespace {

using State = Match3GameBoard::State;

// The local Ref ends with the call, so use the reference at once and look the board up again after
// a scene change.
Match3GameBoard& TheBoard() {
  const Ref<Match3GameBoard> lBoard = Scenes::FindOfType<Match3GameBoard>();
  if (!lBoard || !lBoard->CurrentLevel()) throw Error("there is no board");
  return *lBoard;
}

// The first modifier in play, in the order of Modifiers(), stands for the cover; with none in play
// the answer is an empty Json.
Json CoverOf(const Match3Tile& aTile) {
  for (const Ref<Match3TileModifier>& lCover : aTile.Modifiers()) {
    if (lCover->IsInPlay()) return lCover->Guid();
  }
  return {};
}

// A cell without a tile is still described: its tile, kind and cover are empty, and both flags are
// false.
Json DescribeCell(const Match3GameBoard& aBoard, Vec2Int aCell) {
  const Ref<Match3Tile> lTile = aBoard.GetGrid().GetTileOnGrid(aCell);
  const Ref<Match3GridModifier> lLayer = aBoard.GetGrid().GetGridModifierOnGrid(aCell);
  const Vec2 lCenter = aBoard.ScreenPositionOf(aCell);
  return Json::Object({{"x", aCell.x},
                       {"y", aCell.y},
                       {"px", static_cast<int>(std::lround(lCenter.x))},
                       {"py", static_cast<int>(std::lround(lCenter.y))},
                       {"tile", lTile ? Json(lTile->Guid()) : Json()},
                       {"kind", lTile ? Json(ToLower(EnumName(lTile->MyTileType()))) : Json()},
                       {"cover", lTile ? CoverOf(*lTile) : Json()},
                       {"layer", lLayer ? Json(lLayer->Guid()) : Json()},
                       {"swappable", lTile && lTile->IsSwappable()},
                       {"matchable", lTile && lTile->IsMatchable()}});
}

Json DescribeBoard(std::string_view /*aArguments*/) {
  const Match3GameBoard& lBoard = TheBoard();
  Json lCells = Json::Array();
  for (const Vec2Int lCell : lBoard.CurrentLevel()->gridCoords) lCells.Append(DescribeCell(lBoard, lCell));
  Json lAnswer = Json::Object({{"state", EnumName(lBoard.CurrentState())}, {"cells", lCells}});
  DescribeLevel(lAnswer);
  return lAnswer;
}

void Swap(Driver& aDriver, std::string_view aArguments) {
  std::vector<int> lNumbers;
  // A word that is no number becomes -1, so "1 2 x 4" gives 1, 2, -1, 4 and fails with the
  // negatives. The count is tested first, because min needs a range that is not empty.
  for (const std::string& lWord : SplitTrimmed(aArguments, ' ')) lNumbers.push_back(ParseInt(lWord).value_or(-1));
  if (lNumbers.size() != 4 || std::ranges::min(lNumbers) < 0) throw Error("expected 'swap X1 Y1 X2 Y2'");
  aDriver.Drag(TheBoard().ScreenPositionOf({lNumbers[0], lNumbers[1]}),
               TheBoard().ScreenPositionOf({lNumbers[2], lNumbers[3]}));
}

void OpenLevel(Driver& aDriver, const std::string& aFile) {
  // The file is read before the scene changes, so a missing one leaves the current scene standing.
  const std::optional<std::string> lText = Files().Read(aFile);
  if (!lText) throw Error(fmt::format("there is no file \"{}\"", aFile));
  const Asset<Match3LevelData> lLevel = Match3LevelData::Parse(*lText, aFile);
  aDriver.Settle();
  Scenes::Load(BareBoard::kScene);
  aDriver.Frames(1);
  if (!Scenes::FindOfType<BareBoard>()->Play(lLevel)) throw Error("the board refused the level");
}

bool IsBoardBusy() {
  const Ref<Match3GameBoard> lBoard = Scenes::FindOfType<Match3GameBoard>();
  // Without a board nothing is busy. States other than the three named below count as busy, and so
  // will a new one until it is listed.
  const State lState = lBoard ? lBoard->CurrentState() : State::NotInitialized;
  return lState != State::NotInitialized && lState != State::WaitingOnInput && lState != State::Paused;
}

}  // namespace

void AddBoardCommands(Driver& aDriver) {
  aDriver.AddCommand("board", DescribeBoard);
  aDriver.AddAction("swap", [&aDriver](std::string_view aArguments) { Swap(aDriver, aArguments); });
  aDriver.AddAction("level", [&aDriver](std::string_view aFile) { OpenLevel(aDriver, std::string(aFile)); });
  aDriver.AddBusyCheck("the board is moving", IsBoardBusy);
}

}  // namespace zyla
