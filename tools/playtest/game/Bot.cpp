/*
 * Plays match-3 levels to their end with drags and taps sent through the driver. "autoplay" plays
 * the level that is open, while "trial" opens the match scene once and plays a file in it with one
 * seed after another. Both go through Play, which waits for the board to rest, tries the rated
 * moves from the best down, and repeats until the outcome is decided.
 */
#include "playtest/game/Bot.h"

#include "engine/Engine.h"
#include "engine/platform/FileSystem.h"
#include "match3/board/BareBoard.h"
#include "match3/board/Match3GameBoard.h"
#include "match3/level/Match3Controller.h"
#include "playtest/game/MoveJudge.h"
#include "playtest/game/TutorialCommands.h"
#include "shell/loading/LoadingController.h"
#include "state/PersistentGameData.h"

namespace zyla {
namespace {

using Outcome = Match3Controller::Outcome;

constexpr float kCloseCall = 1.2F;  // moves within this factor of each other may change places
constexpr int kMostIdleSeconds = 60;
constexpr int kUntaughtLevel = 13;

Match3Controller& TheLevel() {
  const Ref<Match3Controller> lLevel = Scenes::FindOfType<Match3Controller>();
  if (!lLevel && Scenes::FindOfType<BareBoard>()) {
    throw Error(
        "a game on the bare board never ends, having no goals and no limit on moves: 'trial FILE GAMES' plays a "
        "level file with its goals");
  }
  if (!lLevel || !lLevel->GetGameBoard()->CurrentLevel()) throw Error("there is no level");
  return *lLevel;
}

bool IsDecided(const Match3Controller& aLevel) { return aLevel.CurrentOutcome() != Outcome::Undecided; }

bool IsWaiting(const Match3Controller& aLevel) {
  return aLevel.GetGameBoard()->CurrentState() == Match3GameBoard::State::WaitingOnInput;
}

Asset<Match3LevelData> ReadLevel(const std::string& aFile) {
  const std::optional<std::string> lText = Files().Read(aFile);
  if (!lText) throw Error(fmt::format("there is no file \"{}\"", aFile));
  return Match3LevelData::Parse(*lText, aFile);
}

// As in the editor, an outcome brings no reward, streak or menu, so one game has no bearing on the next.
Match3Controller& OpenPracticeLevel(Driver& aDriver) {
  aDriver.Settle();
  // The level number is set before the load begins; isEditor waits for the second Settle, when the
  // new scene's controller can be found.
  PersistentGameData::Instance()->match3Level = kUntaughtLevel;
  LoadingController::Instance()->StartLoadToScene("Match3");
  aDriver.Settle();
  TheLevel().isEditor = true;
  return TheLevel();
}

Json Trial(Driver& aDriver, std::string_view aArguments, int aSeed) {
  const std::vector<std::string> lWords = SplitTrimmed(aArguments, ' ');
  // A GAMES that is no number becomes 0 and fails like a wrong count of words.
  const int lGames = lWords.size() == 2 ? ParseInt(lWords[1]).value_or(0) : 0;
  if (lGames <= 0) throw Error("expected 'trial FILE GAMES'");
  const Asset<Match3LevelData> lData = ReadLevel(lWords[0]);
  Match3Controller& lLevel = OpenPracticeLevel(aDriver);
  Json lSpareMoves = Json::Array();
  // Seed 5 with 3 games plays seeds 5, 6 and 7, each given to both the level and the bot.
  for (int lSeed = aSeed; lSeed < aSeed + lGames; ++lSeed) {
    lLevel.InitializeExternalLevel(lData, lSeed, false);
    const Bot::Result lResult = Bot(aDriver, lSeed).Play();
    // Lost games add nothing, so the length of "spare" is the number of wins: 3 entries from 10
    // games are 3 wins.
    if (lResult.won) lSpareMoves.Append(lResult.spareMoves);
  }
  return Json::Object({{"moves", lData->swaps}, {"spare", lSpareMoves}});
}

}  // namespace

Bot::Result Bot::Play() {
  game.Settle();
  const Match3Controller& lLevel = TheLevel();
  Result lResult{.moves = FinishTutorial(game)};
  WaitForRest(lLevel);
  for (int lIdleSeconds = 0; !IsDecided(lLevel);) {
    if (MakeBestMove(lLevel)) {
      // Read before the board comes to rest, so what happens to the count while it settles is left
      // out.
      lResult.spareMoves = lLevel.SwapsRemaining();
      ++lResult.moves;
      lIdleSeconds = 0;
    } else {
      // Only failures in a row count, as a move made resets them. The 61st throws, after 60 waits
      // of a second.
      if (++lIdleSeconds > kMostIdleSeconds) throw Error("the board takes no move");
      game.Seconds(1);  // a board without a move is dealt again
    }
    WaitForRest(lLevel);
  }
  lResult.won = lLevel.CurrentOutcome() == Outcome::Won;
  return lResult;
}

// A move that the board takes back is free, and the next best is tried.
bool Bot::MakeBestMove(const Match3Controller& aLevel) {
  std::vector<RatedMove> lMoves = MoveJudge(aLevel).Moves();
  // Worths of 10 and 11 may change places, since 10 can grow to 12; 10 and 13 cannot. Equal worths
  // keep the judge's order in the stable sort, so the same seed gives the same choice.
  for (RatedMove& lMove : lMoves) lMove.worth *= random.Range(1.0F, kCloseCall);
  std::ranges::stable_sort(lMoves, std::greater(), &RatedMove::worth);
  // Taken once for all tries: a move taken back leaves the count as it was.
  const int lSwaps = aLevel.SwapsRemaining();
  for (const RatedMove& lMove : lMoves) {
    Make(lMove, aLevel);
    const auto lIsSpent = [&] { return aLevel.SwapsRemaining() < lSwaps || IsDecided(aLevel); };
    // Waiting for input again without a swap spent means the move was taken back. When WaitUntil
    // gives up, the next move is tried as well.
    if (game.WaitUntil([&] { return lIsSpent() || IsWaiting(aLevel); }) && lIsSpent()) return true;
  }
  return false;
}

void Bot::Make(const RatedMove& aMove, const Match3Controller& aLevel) {
  const Vec2 lFrom = aLevel.GetGameBoard()->ScreenPositionOf(aMove.from);
  // A move from a cell to itself is two taps on it instead of a drag.
  if (aMove.from != aMove.to) return game.Drag(lFrom, aLevel.GetGameBoard()->ScreenPositionOf(aMove.to));
  game.Tap(lFrom);
  game.Tap(lFrom);
}

void Bot::WaitForRest(const Match3Controller& aLevel) {
  // A decided level counts as rest too, so the end of a game does not hang on the board asking for
  // input.
  if (!game.WaitUntil([&] { return IsDecided(aLevel) || IsWaiting(aLevel); })) throw Error("the board never rests");
}

void AddBotCommands(Driver& aDriver, int aSeed) {
  // A new Bot for each call starts its generator from the same seed again.
  aDriver.AddCommand("autoplay", [&aDriver, aSeed](std::string_view) {
    const Bot::Result lResult = Bot(aDriver, aSeed).Play();
    return Json::Object({{"won", lResult.won}, {"moves", lResult.moves}});
  });
  aDriver.AddCommand("trial", [&aDriver, aSeed](std::string_view a) { return Trial(aDriver, a, aSeed); });
}

}  // namespace zyla
