// A fixture with the bare board open. Boards are laid out in the level format and played through the real input.
#pragma once

#include <map>

#include "match3/board/BareBoard.h"
#include "match3/board/grid/Match3EntityPool.h"
#include "match3/board/grid/Match3Grid.h"
#include "shell/support/ShellTest.h"

namespace zyla {

class BoardTest : public ShellTest {
 protected:
  using BoardState = Match3GameBoard::State;

  void SetUp() override;
  void OnLaunch() override;

  // Pictures are given with "/" between their rows. Settings that are left out get defaults.
  void Play(const std::string& aTiles, const std::map<std::string, std::string>& aRest = {});
  // The same, on a board that nothing refills.
  void PlayClosed(const std::string& aTiles, std::map<std::string, std::string> aRest = {});

  Match3GameBoard& Board() const { return bare->Board(); }
  Ref<Match3Tile> TileAt(Vec2Int aCell) const { return Board().GetGrid().GetTileOnGrid(aCell); }
  // The tiles, in the form that Play takes.
  std::string Picture() const;
  int Popped(const std::string& aGuid) const { return bare->statistics.TryGetTilesPopped(aGuid); }

  void Tap(Vec2Int aCell) { Game().Tap(Board().ScreenPositionOf(aCell)); }
  void DoubleTap(Vec2Int aCell);
  void Drag(Vec2Int aFrom, Vec2Int aTo) { Game().Drag(Board().ScreenPositionOf(aFrom), Board().ScreenPositionOf(aTo)); }
  void WaitFor(BoardState aState);
  void Rest() { WaitFor(BoardState::WaitingOnInput); }
  void Move(Vec2Int aFrom, Vec2Int aTo);

  Ref<BareBoard> bare;
};

}  // namespace zyla
