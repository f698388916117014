// What saving costs a player who has been through the whole story and owns every item.

#include <benchmark/benchmark.h>

#include "app/Game.h"
#include "bench/Support.h"
#include "engine/Engine.h"
#include "playtest/Driver.h"
#include "state/PersistentGameData.h"
#include "state/save/FileUtilites.h"

namespace zyla {
namespace {

// Eight hex digits and a fixed tail, so 10 gives "0000000a-0000-4000-8000-000000000000": the same
// number gives the same id in each list below.
std::string Guid(int aNumber) { return fmt::format("{:08x}-0000-4000-8000-000000000000", aNumber); }

// Fills a fresh instance of the game state with fixed counts of entries, so that each run saves
// the same amount. Both callers have a Driver alive before they call it.
PersistentGameData& MakeLateGame() {
  Game::RegisterTypes();
  PersistentGameData& lGame = *Assets::Load<Template>("state/GameState")->Instantiate<PersistentGameData>();
  for (int i = 0; i < 500; ++i) lGame.StoryData().SetModuleCompleted(Guid(i));
  for (int i = 0; i < 123; ++i) lGame.UnlockableContent().TryAddUnlockableContent({.id = Guid(i)});
  for (int i = 0; i < 40; ++i) {
    SocialMediaSaveData lStoryPost;
    lStoryPost.goalId = lStoryPost.socialMediaEventId = Guid(i);
    lGame.StoryData().AddSocialMediaPost(lStoryPost);
    FashionShowSocialData lShowPost;
    lShowPost.rewards = {{Currencies::FOLLOWERS, 50}, {Currencies::ZYLA_BUCKS, 25}};
    lGame.FashionShowData().AddSocialMediaPost(lShowPost);
    lGame.StoryData().TrySetRoomCustomizationChoice(Guid(i), 1, true);
    lGame.InboxData().MarkMessageClaimed({Guid(i), DateTime::Max()});
  }
  return lGame;
}

// The snapshot is taken inside the loop, so the time covers gathering the state as well as turning
// it into text. The size is read from one more snapshot, after the timing has ended.
void SaveSerialisation(benchmark::State& aState) {
  const Driver lDriver;
  PersistentGameData& lGame = MakeLateGame();
  for ([[maybe_unused]] const auto lSave : aState) benchmark::DoNotOptimize(lGame.Snapshot().ToText());
  aState.counters["bytes"] = static_cast<double>(lGame.Snapshot().ToText().size());
}
BENCHMARK(SaveSerialisation);

// The text is made once, before the loop, so only the write is timed. From the second pass on, the
// file of that name has been written before.
void SaveDiskWrite(benchmark::State& aState) {
  const Driver lDriver;
  const std::string lText = MakeLateGame().Snapshot().ToText();
  const ScratchFolder lData;
  for ([[maybe_unused]] const auto lSave : aState)
    FileUtilites::WriteAllTextSafe(lText, lData.path, PersistentGameData::FILE_NAME);
}
BENCHMARK(SaveDiskWrite)->UseRealTime();

}  // namespace
}  // namespace zyla
