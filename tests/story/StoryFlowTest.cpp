/*
 * Plays the game's own chapters from the home scene, through taps, a scripted player and direct
 * calls to the story controller, and checks the scenes, characters, money, events and bundles that
 * result. Most tests first use OpenAt to stand just before a module with a known sum of coins. A
 * Restart followed by OpenHome then shows what was saved rather than what was still in memory.
 * Handlers that capture a test's local variables are removed under the same owner before the test
 * ends.
 */
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "shell/bundles/AssetBundleManager.h"
#include "state/analytics/AnalyticsManager.h"
#include "story/scene/StoryEventTargets.h"
#include "story/staging/MannequinPositionController.h"
#include "story/support/StoryTest.h"

namespace zyla {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;
using ZylaCharacter::ID;

constexpr const char* kFirstGoal = "819cad25-ec76-48a7-8eb3-9a3099849c9c";

class StoryFlowTest : public StoryTest {
 protected:
  // Progress and coins are set before the home scene opens, so that it comes up in that state.
  void OpenAt(const std::string& aModuleId) {
    CompleteUpTo(aModuleId);
    // Coins are changed by a difference, so the sum is 1000 whatever it was: 250 gets 750 added,
    // and 1200 gets -200.
    State().Coins().AddValue(1000 - State().Coins().Value());
    OpenHome();
  }

  // Goes round the buttons, straight to the controller, so the home scene must be open.
  static void StartModule(const std::string& aId) { StoryController::Instance()->HandleStoryModuleStart(Module(aId)); }
  static bool IsShown(const char* aPath) { return static_cast<bool>(Scenes::Find(aPath)); }
  // Also that the stage's books agree with each other and with where the characters are.
  static std::vector<ID> OnStage() {
    // Compares the controller's list of spots, its active characters and the scene's own objects,
    // and returns who is there. The checks do not stop the test, so the list comes back even when
    // they disagree.
    MannequinPositionController& lStage = *StoryController::Mannequins();
    const CharacterPlacement lSpots = lStage.GetActiveTargetsCopy();
    std::vector<ID> lOnStage;
    lStage.IterateActiveCharacters([&](const std::string& aSpot, ZylaCharacterDisplayData& aCharacter) {
      lOnStage.push_back(aCharacter.characterId);
      EXPECT_EQ(aSpot, lSpots.At(aCharacter.characterId));
      EXPECT_EQ(aCharacter.container->Parent()->Name(), "On Stage") << EnumName(aCharacter.characterId);
      EXPECT_TRUE(lStage.GetActiveMannequinForCharacterID(aCharacter.characterId)) << EnumName(aCharacter.characterId);
    });
    // The loop above can't see a character who has a spot but is not active. This check finds one,
    // and the next finds an object left under the stage after its character has gone.
    EXPECT_THAT(lSpots.Keys(), UnorderedElementsAreArray(lOnStage));
    EXPECT_EQ(Scenes::Find("On Stage")->Children().size(), lOnStage.size());
    return lOnStage;
  }
  void PlayTo(const std::string& aState) {
    Player().PlayUntil([&] { return StoryPlayer::State() == aState; });
  }
};

TEST_F(StoryFlowTest, ANewGameOpensOnTheCutsceneAndASkipEndsInTheFirstRoom) {
  std::vector<std::string> lEvents;
  AnalyticsManager::OnEventLogged().Add(Me(),
                                        [&](const AnalyticsEvent& aEvent) { lEvents.push_back(aEvent.eventName); });
  OpenHome();
  EXPECT_TRUE(Scenes::IsLoaded("Chapter1Lane"));
  // Saving is locked while the opening cutscene runs and open again once the room is reached.
  EXPECT_TRUE(State().IsFileWriteLocked());

  Game().Tap("Skip Button");
  Player().PlayUntilRest();
  // The opening chain has two cutscenes, yet one skip logs a single start and a single end, not a
  // pair for each.
  EXPECT_THAT(lEvents, ElementsAre("cutscene_start", "cutscene_skipped", "cutscene_end"));
  EXPECT_TRUE(IsComplete("chapter1.the-zyla-pack"));
  EXPECT_TRUE(Scenes::IsLoaded("Chapter1Boutique"));
  EXPECT_FALSE(Scenes::IsLoaded("Chapter1Lane"));
  EXPECT_THAT(OnStage(), testing::UnorderedElementsAre(ID::Player, ID::Mirelle));
  EXPECT_FALSE(State().IsFileWriteLocked());
  AnalyticsManager::OnEventLogged().Remove(Me());
}

// The first cutscene of the game fades in, and the second, the last of its chain, fades out before the first room.
TEST_F(StoryFlowTest, ACutsceneFadesInFromBlackAndOutToBlackAsItIsWritten) {
  std::vector<std::string> lFadeAtEachEnd;
  // The handler below reads this pointer, so it must be set before the first cutscene ends. That
  // is why it is looked up right after the home scene starts.
  const Animator* lFade = nullptr;
  AnalyticsManager::OnEventLogged().Add(Me(), [&](const AnalyticsEvent& aEvent) {
    if (aEvent.eventName == "cutscene_end") lFadeAtEachEnd.emplace_back(lFade->StateName());
  });
  StartHome();
  lFade = Scenes::Find("Cutscene Fade")->Get<Animator>().Get();
  // Looked at before the game settles, while the fade is still black or just leaving it.
  // Afterwards it would already be clear.
  EXPECT_THAT(lFade->StateName(), testing::AnyOf("Black", "FromBlack"));
  Game().Settle();
  EXPECT_EQ(lFade->StateName(), "Clear");

  Player().PlayUntilRest();
  // The first cutscene passes to the second without a fade. The second ends in black, which covers
  // the change to the room.
  EXPECT_THAT(lFadeAtEachEnd, ElementsAre("Clear", "Black"));
  Game().Seconds(2);
  EXPECT_TRUE(Scenes::IsLoaded("Chapter1Boutique"));
  EXPECT_EQ(lFade->StateName(), "Clear");
  AnalyticsManager::OnEventLogged().Remove(Me());
}

TEST_F(StoryFlowTest, AGoalIsPaidForOnceAndCleansAllItsTargetsForGood) {
  OpenAt(kFirstGoal);
  Player().StartNextGoal();
  // Starts the goal a second time while it is under way. The price of 100 must be taken once: 1000
  // - 100 = 900.
  StartModule(kFirstGoal);
  EXPECT_EQ(State().Coins().Value(), 900);

  // The moment the junk is clean, the cobwebs must be too, since one event cleans both, and the
  // clouds must still have particles.
  Player().PlayUntil([] { return !IsShown("junk/Dirty"); });
  EXPECT_FALSE(IsShown("cobwebs/Dirty"));
  EXPECT_GT(Scenes::Find("Clouds")->Get<ParticleSystem>()->ParticleCount(), 0);
  Player().PlayUntilRest();
  EXPECT_EQ(State().Followers().Value(), 10);

  // After a restart the cleaned targets stay clean and the price stays paid, while the boards,
  // which this goal does not clean, are still dirty.
  Restart();
  OpenHome();
  EXPECT_FALSE(IsShown("junk/Dirty"));
  EXPECT_TRUE(IsShown("boards/Dirty"));
  EXPECT_EQ(State().Coins().Value(), 900);
}

TEST_F(StoryFlowTest, AnInterruptedGoalIsAsIfNeverBegun) {
  OpenAt(kFirstGoal);
  Player().StartNextGoal();
  // Stops after one event of the goal is complete but before the goal is. The restart then gives
  // back the coins and the dirt, so a goal half done leaves no trace in the save.
  Player().PlayUntil([] { return IsComplete("chapter1.clean.junk"); });
  Restart();
  OpenHome();
  EXPECT_EQ(State().Coins().Value(), 1000);
  EXPECT_TRUE(IsShown("junk/Dirty"));
}

TEST_F(StoryFlowTest, ASkippedDialogueStillSendsOffWhomItsLaterLinesSendOff) {
  OpenAt("chapter1.meet-the-neighbours");
  Player().StartNextGoal();
  ASSERT_TRUE(Game().WaitUntil([this] { return Game().CanTap("Skip Button"); }));
  // Both guests must be on stage before the skip, or their absence afterwards would prove nothing.
  EXPECT_THAT(OnStage(), IsSupersetOf({ID::Belva, ID::Dorra}));
  Game().Tap("Skip Button");
  Player().PlayUntilRest();
  EXPECT_TRUE(IsComplete("chapter1.meet-the-neighbours"));
  EXPECT_THAT(OnStage(), UnorderedElementsAre(ID::Player, ID::Mirelle));
  // The same cast is checked again after a restart, because it then comes from the saved room and
  // not from the stage.
  Restart();
  OpenHome();
  EXPECT_THAT(OnStage(), UnorderedElementsAre(ID::Player, ID::Mirelle));
}

TEST_F(StoryFlowTest, AnEventWithoutItsTargetIsReportedAndPassedOver) {
  OpenAt("chapter1.find-a-seat");
  // The scene must be loaded for the sofa to be found, and the sofa must be gone before its event
  // looks for it.
  Scenes::Find("sofa")->Destroy();
  Player().PlayNextGoal();
  EXPECT_TRUE(IsComplete("chapter1.find-a-seat"));
  EXPECT_THAT(Game().TakeErrors(), ElementsAre(HasSubstr("chapter1.decorate.sofa")));
}

TEST_F(StoryFlowTest, AGoalThatEndsOnAPhotoPostsItAndTheChapterEndsInChapterSelect) {
  OpenAt("chapter1.open-the-doors");
  Player().StartNextGoal();
  PlayTo("SkinDecoMenu");
  Game().Seconds(1);
  EXPECT_FLOAT_EQ(Camera::Main()->orthographicSize, 260);

  PlayTo("ChapterEnd");
  EXPECT_TRUE(IsShown("showpiece/Look 1"));
  // Stops the test if the count is wrong, since the lines below read the first post.
  ASSERT_EQ(State().StoryData().SocialMediaPosts().size(), 1U);
  EXPECT_EQ(State().StoryData().SocialMediaPosts()[0].goalId, "chapter1.open-the-doors");
  EXPECT_EQ(State().StoryData().SocialMediaPosts()[0].socialMediaEventId, "chapter1.photo.opening");
  EXPECT_TRUE(IsComplete("chapter1.the-review"));

  Game().Tap("Continue Button");
  Game().Seconds(2);
  EXPECT_EQ(StoryPlayer::State(), "ChapterSelect");
}

// Its art and its scenes come in two bundles, which go together as the chatterbox ends.
TEST_F(StoryFlowTest, AChatterboxLeavesTheRoomAsItWasAndPaysOnce) {
  OpenAt("chapter1.find-a-seat");
  std::vector<std::string> lBundleLines;
  Log::OnLine().Add(Me(), [&](LogLevel, const std::string& aLine) {
    // "LOADED Bundle: " is also part of "UNLOADED Bundle: ", so one search collects both kinds of
    // line in the order they were logged.
    if (aLine.find("LOADED Bundle: ") != std::string::npos) lBundleLines.push_back(aLine);
  });
  const int lBucks = State().ZylaBucks().Value();
  Game().Tap("Chapters Button");
  // The second round plays the same chatterbox again: no button offers a reward, so the sum stays
  // at 5 above the start. The bundles are loaded and let go anew each time.
  for (const bool lFirstTime : {true, false}) {
    Game().Settle();
    StartModule("chatterbox.cupcake-213");
    Game().Settle();
    EXPECT_THAT(OnStage(), testing::UnorderedElementsAre(ID::Player, ID::Corin));
    PlayTo("ChapterSelect");
    Game().Seconds(2);
    ASSERT_EQ(Game().CanTap("Collect Button"), lFirstTime);
    if (lFirstTime) Game().Tap("Collect Button");
    EXPECT_EQ(State().ZylaBucks().Value(), lBucks + 5);
    EXPECT_THAT(OnStage(), testing::UnorderedElementsAre(ID::Player, ID::Mirelle));
    EXPECT_FALSE(AssetBundleManager::Instance()->IsBundleLoaded("chatterboxes"));
    EXPECT_FALSE(AssetBundleManager::Instance()->IsBundleLoaded("chatterboxes_scenes"));
    EXPECT_THAT(lBundleLines, ElementsAre("LOADED Bundle: chatterboxes", "LOADED Bundle: chatterboxes_scenes",
                                          "UNLOADED Bundle: chatterboxes", "UNLOADED Bundle: chatterboxes_scenes"));
    // Emptied so that the second round is compared with its own four lines.
    lBundleLines.clear();
  }
  Log::OnLine().Remove(Me());
}

// A later chapter's art and scenes come in two bundles: a change of chapter lets the old two go before it loads the
// new.
TEST_F(StoryFlowTest, AChangeOfChapterSwapsBothItsBundlesInOrder) {
  // The chapter must be current before the home scene opens, so that its bundles are the ones
  // loaded.
  State().StoryData().SetCurrentChapter("2abed860-e31f-473b-9b94-78ae60bc9406");
  OpenAt("chapter3.sweep-the-boards");
  ASSERT_TRUE(AssetBundleManager::Instance()->IsBundleLoaded("chapter_3_scenes"));
  std::vector<std::string> lBundleLines;
  // Listens only from here on, so that the loading of chapter 3 itself is not among the lines.
  Log::OnLine().Add(Me(), [&](LogLevel, const std::string& aLine) {
    if (aLine.find("LOADED Bundle: ") != std::string::npos) lBundleLines.push_back(aLine);
  });
  StartModule("aac97151-c13a-446d-ba3b-d31bdd25d02e");
  Game().Settle();
  EXPECT_THAT(lBundleLines, ElementsAre("UNLOADED Bundle: chapter_3", "UNLOADED Bundle: chapter_3_scenes",
                                        "LOADED Bundle: chapter_4", "LOADED Bundle: chapter_4_scenes"));
  EXPECT_FALSE(AssetBundleManager::Instance()->IsBundleLoaded("chapter_3"));
  Log::OnLine().Remove(Me());
}

TEST_F(StoryFlowTest, AStagingStepPlacesWhomItCanAndKeepsWhomItsModeSpares) {
  using At = MannequinTargetSettings;
  using enum MannequinClearType;
  OpenAt(kFirstGoal);
  SceneTargetLookup lSpots;
  for (const auto& lSpot : Scenes::FindAllOfType<MannequinTarget>()) lSpots[lSpot->id] = lSpot;
  MannequinPositionController& lStage = *StoryController::Mannequins();
  const std::vector<At> lDefaults = {{"left", ID::Player}, {"right", ID::Mirelle}};
  ASSERT_THAT(OnStage(), UnorderedElementsAre(ID::Player, ID::Mirelle));

  // One missing spot makes the result false and is reported, but the rest of the step is still
  // carried out: Tavi is placed.
  EXPECT_FALSE(lStage.TryUpdateMannequins({{"nowhere", ID::Rennie}, {"guest", ID::Tavi}}, lSpots, ID::None, Ignore));
  EXPECT_THAT(Game().TakeErrors(), ElementsAre(HasSubstr("Character id: Rennie - Target id: nowhere")));
  EXPECT_THAT(OnStage(), UnorderedElementsAre(ID::Player, ID::Mirelle, ID::Tavi));

  // Mirelle is hidden and the mode spares the player alone, so Tavi leaves as well and Belva
  // joins.
  EXPECT_TRUE(lStage.TryUpdateMannequins({{"far-left", ID::Belva}}, lSpots, ID::Mirelle, AllExceptPlayer));
  EXPECT_THAT(OnStage(), UnorderedElementsAre(ID::Player, ID::Belva));
  EXPECT_TRUE(lStage.TryUpdateMannequins({{"guest", ID::Tavi}}, lSpots, ID::None, RoomDefaults, lDefaults));
  std::vector<At> lPlaced;
  for (const auto& [lWho, lSpot] : lStage.GetActiveTargetsCopy()) lPlaced.push_back({lSpot, lWho});
  EXPECT_THAT(lPlaced, UnorderedElementsAre(At{"left", ID::Player}, At{"right", ID::Mirelle}, At{"guest", ID::Tavi}));

  // A step that places no one still applies its mode: the defaults return without the hidden
  // Mirelle, and Tavi, who is not among them, goes.
  EXPECT_TRUE(lStage.TryUpdateMannequins({}, lSpots, ID::Mirelle, RoomDefaults, lDefaults));
  EXPECT_THAT(OnStage(), UnorderedElementsAre(ID::Player));
  EXPECT_TRUE(lStage.TryUpdateMannequins({{"guest", ID::Tavi}}, lSpots, ID::None, RoomDefaults, lDefaults));

  // The argument tells whom to hide, and the player belongs to that group while Mirelle and Tavi
  // do not.
  lStage.HideAllMannequins(ID::ZylaPack);
  EXPECT_THAT(OnStage(), UnorderedElementsAre(ID::Mirelle, ID::Tavi));
  // Hiding the player outweighs the mode that spares the player, so the stage ends up empty.
  EXPECT_TRUE(lStage.TryUpdateMannequins({}, lSpots, ID::Player, AllExceptPlayer));
  EXPECT_THAT(OnStage(), IsEmpty());
}

TEST_F(StoryFlowTest, ANarrowScreenShowsTheRoomsWholeWidth) {
  // Set before the restart so that the game comes up at this size. At 4:3 a view 720 high would be
  // 960 wide, so it has to grow to a height of 960 to show all 1280 of the room's width.
  screenSize = {1024, 768};
  Restart();
  OpenAt(kFirstGoal);
  EXPECT_FLOAT_EQ(Camera::Main()->WorldRect().size.x, 1280);
}

}  // namespace
}  // namespace zyla
