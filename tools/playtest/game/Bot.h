// Plays the open level through real input, always making the move that does most for the goals at once. It buys
// nothing and never continues. Close calls fall to a generator of its own, so a seed repeats a game.
#pragma once

#include "engine/platform/Random.h"
#include "playtest/Driver.h"

namespace zyla {

class Match3Controller;
struct RatedMove;

class Bot {
 public:
  struct Result {
    bool won = false;
    int moves = 0;
    int spareMoves = 0;
  };

  Bot(Driver& aGame, int aSeed) : game(aGame), random(aSeed) {}

  // Through any tutorial, until the level is decided. Throws an Error when there is no level, or when its board takes
  // no move.
  Result Play();

 private:
  bool MakeBestMove(const Match3Controller& aLevel);
  void Make(const RatedMove& aMove, const Match3Controller& aLevel);
  void WaitForRest(const Match3Controller& aLevel);

  Driver& game;
  Random random;
};

// "autoplay" and "trial FILE GAMES"
void AddBotCommands(Driver& aDriver, int aSeed);

}  // namespace zyla
