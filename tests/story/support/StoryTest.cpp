/*
 * Puts the story on top of a shell test by making objects from templates. OnLaunch registers
 * types, loads the wardrobe and makes the managers; StartHome then adds the home object and waits
 * for the story to leave its loading state, and OpenHome settles the game after that.
 */
#include "story/support/StoryTest.h"

#include "fashion/FashionTypes.h"
#include "fashion/wardrobe/ItemAssets.h"
#include "story/StoryTypes.h"

namespace zyla {

void StoryTest::OnLaunch() {
  ShellTest::OnLaunch();
  // Types are registered before the templates that name them are made.
  RegisterFashionTypes();
  RegisterStoryTypes();
  Make("<fashion.Managers/>");
  Await(LoadWardrobe());
  Make(R"(<StoryLocalizationManager name="Story Texts"/>)");
}

void StoryTest::OpenHome() {
  StartHome();
  Game().Settle();
}

void StoryTest::StartHome() {
  Make(R"(<Object name="Home">
            <fashion.DressUpHandler/><shell.RewardSprites/>
            <story.World><StoryScreens ratingPromptTemplate="none"/></story.World><story.Interface/>
          </Object>)");
  ASSERT_TRUE(Game().WaitUntil([] { return StoryPlayer::State() != "Loading"; }));
}

bool StoryTest::IsComplete(const std::string& aModuleId) {
  return State().StoryData().CompletedModules().Contains(aModuleId);
}

}  // namespace zyla
