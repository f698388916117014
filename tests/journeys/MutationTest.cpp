// Damaged input from every side the game reads: its save, the backend's answers (the cloud copy, the title data and
// the player's data) and the remote configuration's payloads. The game must say what it could not read and still find
// its way home; it must never crash. A short run here; tools/mutate runs it at length.
#include "engine/platform/FileSystem.h"
#include "journeys/Journey.h"
#include "playtest/game/Monkey.h"
#include "services/backend/Backend.h"
#include "services/config/RemoteConfig.h"
#include "support/Mutator.h"

namespace zyla {
namespace {

constexpr const char* kMiddleOfTheGame = R"({"match3Level": 30, "coins": 2500, "zylaBucks": 400})";
constexpr int kFramesOfPlay = 900;

class MutationJourney : public Journey {
 protected:
  // Starts the game on the data folder as it is, with aBeforeStart done first, and lets the monkey play.
  std::vector<std::string> PlayDamaged(int aSeed, const std::function<void()>& aBeforeStart = {}) {
    Stop();
    options.data = data.Path();
    options.save.clear();
    game.emplace(options);
    Log::SetPrintedLevel(LogLevel::Error);
    if (aBeforeStart) aBeforeStart();
    Monkey lMonkey(*game, aSeed);
    lMonkey.isProvoked = [this](const std::string& aLine) { return IsClear(aLine); };
    std::vector<std::string> lFaults = lMonkey.Play(kFramesOfPlay);
    game->TakeErrors();
    return lFaults;
  }

  // A reader that met damage says so in its own words. What the frame itself caught, with the object's path, or an
  // error without words, means that the damage got past its reader.
  bool IsClear(const std::string& aLine) {
    const bool lClear = !aLine.starts_with('/') && !Contains(aLine, "Unknown error") && !aLine.empty();
    if (lClear) ++clearLines;
    return lClear;
  }

  int clearLines = 0;
};

TEST_F(MutationJourney, ADamagedSaveIsReportedAndTheGameGoesOn) {
  Boot(kMiddleOfTheGame);
  EnterHome();
  Stop();
  FileSystem lDisk;
  // Without its byte-order mark, so that the damage can be to the JSON as well as to the bytes.
  const std::string lGood = lDisk.Read(data / "savefile.ovs").value().substr(3);
  Mutator lMutator(1);
  for (int i = 0, lCount = Mutator::Count(3); i < lCount; ++i) {
    const std::string lDamaged = lMutator.Mutate(lGood);
    for (const std::string& lName : lDisk.List(data.Path())) {
      if (lName.starts_with("savefile.ovs.")) lDisk.Delete(data / lName);
    }
    data.Write("savefile.ovs", (i % 4 == 0 ? "" : "\xEF\xBB\xBF") + lDamaged);
    EXPECT_THAT(PlayDamaged(i), testing::IsEmpty()) << i << ": " << lMutator.Last();
  }
}

// Each call's answer in turn, from the sign-in on: the cloud copy of the save and the player's data come with it, the
// title data in a call of its own.
TEST_F(MutationJourney, DamagedAnswersFromTheBackendAreReportedAndTheGameGoesOn) {
  Boot(kMiddleOfTheGame);
  EnterHome();
  std::vector<std::string> lCalls;
  const auto lListCalls = [&] {
    Backend::Current().garbleAnswer = [&](const std::string& aCall, Json&) {
      // Its answer is an address, which damaged would send the game to hosts that are not this machine.
      if (aCall == "GetContentDownloadUrl") return;
      if (std::ranges::find(lCalls, aCall) == lCalls.end()) lCalls.push_back(aCall);
    };
  };
  EXPECT_THAT(PlayDamaged(0, lListCalls), testing::IsEmpty());
  ASSERT_THAT(lCalls, testing::Contains("GetTitleData"));
  Mutator lMutator(2);
  for (int i = 0, lCount = Mutator::Count(4); i < lCount; ++i) {
    // A copy, which the hook below holds for the whole pass.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const std::string lCall = lCalls[static_cast<size_t>(i) % lCalls.size()];
    EXPECT_THAT(PlayDamaged(i,
                            [&] {
                              // One answer is damaged, as on the way; the next one is whole.
                              Backend::Current().garbleAnswer = [&, lDone = false](const std::string& aCall,
                                                                                   Json& aData) mutable {
                                if (aCall == lCall && !std::exchange(lDone, true)) {
                                  aData = lMutator.MutateStructure(aData);
                                }
                              };
                            }),
                testing::IsEmpty())
        << i << ", " << lCall << ": " << lMutator.Last();
  }
}

TEST_F(MutationJourney, DamagedPayloadsOfTheRemoteConfigurationAreReportedAndTheGameGoesOn) {
  Boot(kMiddleOfTheGame);
  EnterHome();
  const RemoteConfig::Values lGood = RemoteConfig::Current().AllValues();
  const std::vector<std::string> lKeys = lGood.Keys();
  ASSERT_FALSE(lKeys.empty());
  Mutator lMutator(3);
  for (int i = 0, lCount = Mutator::Count(3); i < lCount; ++i) {
    const std::string& lKey = lKeys[static_cast<size_t>(i) % lKeys.size()];
    const std::string lDamaged = lMutator.Mutate(*lGood.Find(lKey));
    EXPECT_THAT(PlayDamaged(i, [&] { RemoteConfig::Current().overrides[lKey] = lDamaged; }), testing::IsEmpty())
        << i << ", " << lKey << ": " << lMutator.Last();
  }
  EXPECT_GT(clearLines, 0);
}

}  // namespace
}  // namespace zyla
