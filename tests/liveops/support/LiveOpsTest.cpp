/*
 * Builds the surroundings for live operations tests and drives them by the names of their
 * controls. OnLaunch() registers the component types and creates the managers; LoadHome() then
 * makes a small home screen from markup and pays the first visit. The other helpers read or tap
 * what that screen shows, so they need LoadHome() to have run.
 */
#include "liveops/support/LiveOpsTest.h"

#include <algorithm>

#include "liveops/LiveOpsTypes.h"
#include "shell/panels/MenuStack.h"
#include "shell/support/BareHomeScreen.h"
#include "story/StoryScreenTypes.h"
#include "story/rewards/UIChatterboxRewardsPopup.h"

namespace zyla {

void LiveOpsTest::OnLaunch() {
  ShellTest::OnLaunch();
  // Types are registered before the templates and the markup of LoadHome() are built, since these
  // name components by type.
  RegisterStoryScreenTypes();
  RegisterLiveOpsTypes();
  Types::Register<BareHomeScreen>();
  Assets::Load<Template>("liveops/Managers")->Instantiate();
  Assets::Load<Template>("shell/RewardSprites")->Instantiate();
}

void LiveOpsTest::TearDown() {
  // An error that a test expects must be taken by the test itself; one left over fails it here.
  EXPECT_THAT(Game().TakeErrors(), testing::IsEmpty());
  ShellTest::TearDown();
}

void LiveOpsTest::LoadHome() {
  if (home) home->Destroy();
  // Events are set up before the buttons and popups exist, so these find them ready.
  HomeEvents::SetUp();
  home = Make(R"(<Canvas name="Home">
      <BareHomeScreen/>
      <Column name="Buttons" anchor="right-fill" size="120 0">
        <liveops.home.InboxButton/><liveops.home.NewsButton/><liveops.home.ZidovevuvidButton/>
      </Column>
      <liveops.home.Popups homeScreen="Home"/>
      <story.RewardsPopup name="Home Rewards"/>
    </Canvas>)");
  Visit();
}

void LiveOpsTest::Visit() {
  const auto lEvents = home->GetInChildren<HomeEvents>();
  lEvents->PresentLiveEvent(RewardPopup());
  lEvents->RefreshInbox();
  Game().Seconds(0.5F);
  Game().Settle();
}

void LiveOpsTest::Tap(std::string_view aName) {
  Game().Tap(aName);
  Game().Frames(10);
  Game().Settle();
}

// Taps by path because the name alone fits several controls. A failed assertion leaves only this
// helper, not the calling test. Unlike Tap(), it doesn't wait, so the caller has to let the screen
// settle.
void LiveOpsTest::TapFirst(std::string_view aName) {
  const std::vector<UiItem> lItems = Game().Ui();
  const auto lFirst = std::ranges::find_if(lItems, [&](const UiItem& a) { return a.name == aName && a.tappable; });
  ASSERT_NE(lFirst, lItems.end()) << aName;
  Game().Tap(lFirst->path);
}

std::vector<std::string> LiveOpsTest::Texts(std::string_view aName) {
  std::vector<std::string> lTexts;
  for (const UiItem& lItem : Game().Ui()) {
    if (lItem.name == aName) lTexts.push_back(lItem.text);
  }
  return lTexts;
}

MenuStack& LiveOpsTest::Menus() const { return home->Get<IHomeScreen>()->GetMenuStack(); }

Ref<UIChatterboxRewardsPopup> LiveOpsTest::RewardPopup() const {
  return home->Child("Home Rewards")->Get<UIChatterboxRewardsPopup>();
}

}  // namespace zyla
