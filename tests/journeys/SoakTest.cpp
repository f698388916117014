// Short runs of what tools/soak does at length.
#include "journeys/Journey.h"
#include "playtest/game/Monkey.h"

namespace zyla {
namespace {

using SoakJourney = Journey;

// Each run is built from a profile and the save that goes with it. Play returns a collection that
// must come back empty, and the profile is printed so that a failure tells which run it was.
TEST_F(SoakJourney, RandomPlayLogsNoErrorAndAlwaysFindsTheWayHome) {
  const std::pair<const char*, const char*> lRuns[] = {
      {"default", R"({"match3Level": 12, "coins": 900, "zylaBucks": 300})"},
      {"classic", R"({"match3Level": 55, "coins": 9000, "isKid": true})"}};
  for (const auto& [lProfile, lSave] : lRuns) {
    options.services.profile = lProfile;
    Boot(lSave);
    EXPECT_THAT(Monkey(*game, 1).Play(15000), testing::IsEmpty()) << lProfile;
  }
}

TEST_F(SoakJourney, RoundTripsBetweenScenesLeaveNothingBehind) {
  Boot(R"({"match3Level": 30})");
  EnterHome();
  // Counts what is alive after that many trips through four scenes: 2 trips are 8 scene changes, 8
  // trips are 32. Popups are dismissed first, so that they do not count.
  const auto lCensusAfter = [&](int aTrips) {
    for (int i = 0; i < aTrips; ++i) {
      for (const char* lScene : {"AvatarCreation", "Store", "Match3", "Location"}) {
        game->Execute(std::string("scene ") + lScene);
        game->Settle();
      }
    }
    DismissPopups();
    return App::TakeCensus();
  };
  // The first trips fill whatever is made once and kept, so growth is measured against them and
  // not against a fresh game.
  const App::Census lEarly = lCensusAfter(2);
  const App::Census lLate = lCensusAfter(8);
  EXPECT_LE(lLate.objects, lEarly.objects);
  EXPECT_LE(lLate.routines, lEarly.routines);
  EXPECT_LE(lLate.listeners, lEarly.listeners);
}

// By taps, as tools/roundtrips does two hundred times.
TEST_F(SoakJourney, RoundTripsByTapsLevelOff) {
  Boot(R"({"match3Level": 30, "livesInfiniteTime": 100000000})");
  EnterHome();
  const auto lCensusAfter = [&](int aTrips) {
    const Json lAnswer = game->Execute(fmt::format("trips {}", aTrips));
    EXPECT_TRUE(lAnswer["ok"].AsBool()) << lAnswer.Dump();
    // The last census in the answer is the one that follows the final trip.
    const std::vector<Json>& lCensus = lAnswer["census"].Items();
    return lCensus.empty() ? Json() : lCensus.back();
  };
  const Json lEarly = lCensusAfter(2);
  const Json lLate = lCensusAfter(8);
  for (const char* lCount : {"objects", "routines", "listeners"}) {
    EXPECT_LE(lLate[lCount].AsInt(), lEarly[lCount].AsInt()) << lCount;
  }
}

}  // namespace
}  // namespace zyla
