// Ticks a board with no goals and no limit on moves, and counts what happens on it. It runs the scene "BareBoard",
// which only tools and tests open.
#pragma once

#include "match3/board/Match3GameBoard.h"
#include "match3/board/Match3Statistics.h"

namespace zyla {

class AudioDatabase;

class BareBoard : public Component {
 public:
  static constexpr const char* kScene = "BareBoard";
  static void Describe(Type<BareBoard> aType);

  // From its first seed.
  bool Play(Asset<Match3LevelData> aLevel);
  Match3GameBoard& Board() const { return *board; }

  Match3Statistics statistics;  // of modifiers too
  int movesMade = 0;
  int rests = 0;
  bool wasLost = false;

 private:
  void OnEnable() override;
  void Update() override { board->Tick(); }
  void Count(const Match3Piece& aPiece) { statistics.IncrementTilePop(aPiece.Guid(), aPiece.Name(), 1); }
  void OnEquilibrium(bool aForceGameOver);

  Ref<Match3GameBoard> board;
  Asset<Match3EntityDataList> catalogue;
  Asset<AudioDatabase> sounds;
};

}  // namespace zyla
