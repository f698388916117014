#include "story/support/StoryTest.h"

#include "fashion/FashionTypes.h"
#include "fashion/wardrobe/ItemAssets.h"
#include "story/StoryTypes.h"

namespace zyla {

void StoryTest::OnLaunch() {
  ShellTest::OnLaunch();
  RegisterFashionTypes();
  RegisterStoryTypes();
  Make("<fashion.Managers/>");
  Await(LoadWardrobe());
  Make(R"(<StoryLocalizationManager name="Story Texts"/>)");
}

void StoryTest::OpenHome() {
  Make(R"(<Object name="Home">
            <fashion.DressUpHandler/><shell.RewardSprites/>
            <story.World><StoryScreens ratingPromptTemplate="none"/></story.World><story.Interface/>
          </Object>)");
  ASSERT_TRUE(Game().WaitUntil([] { return StoryPlayer::State() != "Loading"; }));
  Game().Settle();
}

// A batch is complete once the walk has left it.
void StoryTest::CompleteUpTo(const std::string& aModuleId) {
  bool lReached = false;
  const auto lComplete = [&](const StoryModule& aModule) {
    lReached |= aModule->id == aModuleId;
    if (!lReached && !ModuleAs<GoalBatchDataSO>(aModule)) State().StoryData().SetModuleCompleted(aModule->id);
  };
  const Asset<StoryDataSO> lStory = StoryDataSO::Load();
  for (const auto& lChapter : lStory->chapters) {
    lReached |= lChapter->id == aModuleId;
    for (const StoryModule& lSubmodule : lChapter->submodules) {
      RecurseSubmodules(lSubmodule, lComplete);
      if (!lReached) State().StoryData().SetModuleCompleted(lSubmodule->id);
    }
  }
}

bool StoryTest::IsComplete(const std::string& aModuleId) {
  return State().StoryData().CompletedModules().Contains(aModuleId);
}

}  // namespace zyla
