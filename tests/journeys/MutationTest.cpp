// Damaged input from every side the game reads: its save, the backend's answers (the cloud copy, the title data and
// the player's data) and the remote configuration's payloads. The game must say what it could not read and still find
// its way home; it must never crash. A short run here; tools/mutate runs it at length.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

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
  // ZYLA_MUTATION_CASE=N plays only case N, as a failure names it, with the whole log, in the tests that draw their
  // damage before the game starts. The damage of the cases before it is still drawn, so that case N's is the same;
  // only the clock differs, as in a whole run each case starts where the jumps of the cases before it left it.
  static bool IsSkipped(int aCase) {
    const char* lOnly = std::getenv("ZYLA_MUTATION_CASE");
    return lOnly && ParseInt(lOnly) != aCase;
  }
  static LogLevel PrintedLevel() { return std::getenv("ZYLA_MUTATION_CASE") ? LogLevel::Info : LogLevel::Error; }

  // Starts the game on the data folder as it is, with aBeforeStart done first, and lets the monkey play.
  std::vector<std::string> PlayDamaged(int aSeed, const std::function<void()>& aBeforeStart = {}) {
    Stop();
    warnings.lines.clear();
    options.data = data.Path();
    options.save.clear();
    game.emplace(options);
    Log::SetPrintedLevel(PrintedLevel());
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

  // The warnings of the last game played.
  struct Warnings : Owner {
    Warnings() {
      Log::OnLine().Add(this, [this](LogLevel aLevel, const std::string& aLine) {
        if (aLevel == LogLevel::Warning) lines.push_back(aLine);
      });
    }
    bool Heard(std::string_view aPart) const {
      return std::ranges::any_of(lines, [&](const std::string& aLine) { return Contains(aLine, aPart); });
    }
    std::vector<std::string> lines;
  } warnings;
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
    if (IsSkipped(i)) continue;
    for (const std::string& lName : lDisk.List(data.Path())) {
      if (lName.starts_with("savefile.ovs.")) lDisk.Delete(data / lName);
    }
    data.Write("savefile.ovs", (i % 4 == 0 ? "" : "\xEF\xBB\xBF") + lDamaged);
    EXPECT_THAT(PlayDamaged(i), testing::IsEmpty()) << i << ": " << lMutator.Last();
  }
}

const Json kBadCounts[] = {Json(), Json(-1), Json(0.5), Json(-0.5)};

// The keys of a save that count something.
std::vector<std::string> CountsIn(const Json& aSave) {
  std::vector<std::string> lCounts;
  for (const auto& [lKey, lValue] : aSave.Members()) {
    if (lValue.GetKind() == Json::Kind::Integer && lKey != "cachedMatch3Level" && lKey != "streetGoalShuffleSeed" &&
        lKey != "dailyAdsWatched") {
      lCounts.push_back(lKey);
    }
  }
  return lCounts;
}

// Whether aCopy could pass for a save as whole as aGood: every key there, each with the same kind of value, and no
// count that has gone below zero, fractional or missing.
bool LooksWhole(const Json& aGood, std::string_view aCopy) {
  const std::optional<Json> lCopy = Json::Parse(aCopy);
  if (!lCopy || !lCopy->IsObject()) return false;
  return std::ranges::all_of(aGood.Members(), [&](const auto& aMember) {
    const auto& [lKey, lValue] = aMember;
    const Json& lTheirs = (*lCopy)[lKey];
    if (!lCopy->Has(lKey) || lTheirs.GetKind() != lValue.GetKind()) return false;
    return !lValue.IsNumber() || lValue.AsReal() < 0 || lTheirs.AsReal() >= 0;
  });
}

// A temporary copy beside a good save, as a write cut short would leave it, or as someone who edits saves would: the
// copy is taken only when it is a whole save at least as new, and the good file is never replaced by a worse one.
TEST_F(MutationJourney, ADamagedTemporaryCopyNeverReplacesAGoodSave) {
  Boot(kMiddleOfTheGame);
  EnterHome();
  Stop();
  FileSystem lDisk;
  const std::string lGood = lDisk.Read(data / "savefile.ovs").value().substr(3);
  const Json lGoodJson = *Json::Parse(lGood);
  const std::vector<std::string> lCounts = CountsIn(lGoodJson);
  const std::string lLater = DateTime::Parse(lGoodJson["saveTime"].AsString())->AddSeconds(60).ToString();
  Mutator lMutator(4);
  int lPairs = 0;
  int lReplaced = 0;
  for (int i = 0, lCount = Mutator::Count(3) * 2; i < lCount; ++i) {
    std::string lCopy;
    if (i % 2 == 0) {
      lCopy = lMutator.Mutate(lGood);
    } else {
      Json lTampered = lGoodJson;
      const size_t lTry = static_cast<size_t>(i / 2);
      lTampered.Set(lCounts[lTry % lCounts.size()], kBadCounts[lTry % std::size(kBadCounts)]);
      lTampered.Set("saveTime", lLater);
      lCopy = lTampered.Dump();
    }
    if (IsSkipped(i)) continue;
    for (const std::string& lName : lDisk.List(data.Path())) {
      if (lName.starts_with("savefile.ovs.")) lDisk.Delete(data / lName);
    }
    data.Write("savefile.ovs", "\xEF\xBB\xBF" + lGood);
    data.Write("savefile.ovs.bac", (i % 3 == 0 ? "" : "\xEF\xBB\xBF") + lCopy);
    EXPECT_THAT(PlayDamaged(i), testing::IsEmpty()) << i << ": " << lMutator.Last();
    ++lPairs;
    // The copy is either refused and kept as it was, or taken.
    std::string lKept = lDisk.Read(data / "savefile.ovs.damaged").value_or("");
    if (lKept.starts_with("\xEF\xBB\xBF")) lKept.erase(0, 3);
    const bool lGoodKept = warnings.Heard("Ignoring incomplete BACKUP") && lKept == lCopy;
    if (!lGoodKept && !LooksWhole(lGoodJson, lCopy)) {
      ++lReplaced;
      ADD_FAILURE() << i << ": a worse copy was taken: " << (i % 2 == 0 ? lMutator.Last() : lCopy.substr(0, 80));
    }
  }
  std::printf("damaged pairs: %d, good file replaced: %d\n", lPairs, lReplaced);
}

// Null, a negative or a fraction in each count of a save in turn: it is refused, said and kept, and the rest is read.
TEST_F(MutationJourney, NullNegativesAndFractionsInEveryCountAreRefusedAndKept) {
  Boot(kMiddleOfTheGame);
  EnterHome();
  Stop();
  FileSystem lDisk;
  const Json lGood = *Json::Parse(lDisk.Read(data / "savefile.ovs").value().substr(3));
  const std::vector<std::string> lCounts = CountsIn(lGood);
  for (int i = 0, lCount = std::max<int>(Mutator::Count(3), static_cast<int>(lCounts.size())); i < lCount; ++i) {
    const std::string& lKey = lCounts[static_cast<size_t>(i) % lCounts.size()];
    const Json& lBad = kBadCounts[static_cast<size_t>(i) % std::size(kBadCounts)];
    Json lSave = lGood;
    lSave.Set(lKey, lBad);
    for (const std::string& lName : lDisk.List(data.Path())) {
      if (lName.starts_with("savefile.ovs.")) lDisk.Delete(data / lName);
    }
    data.Write("savefile.ovs", "\xEF\xBB\xBF" + lSave.Dump());
    EXPECT_THAT(PlayDamaged(i), testing::IsEmpty()) << lKey << " " << lBad.Dump();
    EXPECT_TRUE(lDisk.Exists(data / "savefile.ovs.damaged")) << lKey << " " << lBad.Dump();
    EXPECT_TRUE(warnings.Heard("Skipping part of the save: " + lKey)) << lKey << " " << lBad.Dump();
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
    if (IsSkipped(i)) continue;
    EXPECT_THAT(PlayDamaged(i, [&] { RemoteConfig::Current().overrides[lKey] = lDamaged; }), testing::IsEmpty())
        << i << ", " << lKey << ": " << lMutator.Last();
  }
  EXPECT_GT(clearLines, 0);
}

}  // namespace
}  // namespace zyla
