// Every level can be won as it is first dealt, without a booster bought or a continue. When a change to a level or to
// the board breaks a seed, find another with playtest's --seed and autoplay.
#include "journeys/Journey.h"
#include "match3/board/data/Match3LevelData.h"
#include "playtest/game/Bot.h"

namespace zyla {
namespace {

// A seed for each level of content/levels/sequence.txt, in its order, ten to a row. A new level adds its seed at the
// end, and clang-format leaves the rows as they are written.
// clang-format off
constexpr int kWinningSeeds[] = {
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    1, 1, 2, 1, 1, 1, 2, 2, 1, 1,
    1, 2, 1, 1, 2, 1, 3, 3, 1, 1,
    2, 1, 4, 1, 1, 1, 3, 4, 1, 3,
    1, 1, 2, 2, 3, 1, 3, 1, 1, 1,
};
// clang-format on

class EveryLevel : public Journey, public testing::WithParamInterface<int> {};

TEST_P(EveryLevel, TheBotWinsItWithTheRecordedSeed) {
  options.seed = kWinningSeeds[GetParam()];
  Boot(fmt::format(R"({{"match3Level": {}}})", GetParam()));
  game->Execute("scene Match3");
  game->Settle();
  EXPECT_TRUE(Bot(*game, options.seed).Play().won);
}

// A level that was added to the sequence without a seed here would go untried.
using EveryLevelSeeds = Journey;

TEST_F(EveryLevelSeeds, EachLevelOfTheSequenceHasOne) {
  Boot();
  EXPECT_EQ(Assets::Load<Match3DefaultLevelsMetaData>("board/DefaultLevels")->defaultLevelCount,
            std::ssize(kWinningSeeds));
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel, testing::Range(0, static_cast<int>(std::size(kWinningSeeds))));

}  // namespace
}  // namespace zyla
