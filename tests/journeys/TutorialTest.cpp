// The tutorials, played by doing only what the hand and the texts say.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>

#include "engine/animation/Animator.h"
#include "engine/render/HitTest.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Text.h"
#include "foundation/utilities/Utilities.h"
#include "foundation/widgets/FXRectTransAnimation.h"
#include "journeys/Journey.h"
#include "match3/board/Match3GameBoard.h"
#include "match3/board/elite/Match3EliteBoosterController.h"
#include "match3/board/grid/Match3Grid.h"
#include "match3/level/Match3Controller.h"
#include "playtest/game/Bot.h"
#include "playtest/game/TutorialCommands.h"
#include "shell/loading/LoadingController.h"
#include "shell/panels/AndroidBackButtonController.h"
#include "state/tuning/ABTestContoller.h"
#include "story/flow/StoryController.h"
#include "story/flow/StoryFlags.h"
#include "story/support/StoryPlayer.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialHandControl.h"
#include "tutorial/TutorialSpawner.h"

namespace zyla {
namespace {

using testing::ElementsAre;
using enum TutorialSlide;

constexpr int kTeachingLevels = 22;

class TutorialJourney : public Journey {
 protected:
  static bool IsRunning() { return TutorialSpawner::Instance()->IsTutorialSpawnedAndActive(); }

  // The slides of those tutorials one after the other, as the script has them.
  static std::vector<TutorialSlide> SlidesOf(std::initializer_list<TutorialID> aTutorials) {
    const Asset<TutorialScript> lScript = Assets::Load<TutorialScript>("TutorialScript");
    std::vector<TutorialSlide> lSlides;
    for (const TutorialID lId : aTutorials) {
      const TutorialData* lTutorial = lScript->Find(lId);
      if (!lTutorial) throw Error(fmt::format("The script has no tutorial {}", lId));
      for (const TutorialSlideData& lSlide : lTutorial->slides) lSlides.push_back(lSlide.slide);
    }
    return lSlides;
  }
  static bool IsBackKeyOn() { return AndroidBackButtonController::Instance()->backButtonEnabled; }
  static Match3Controller& Level() { return *Scenes::FindOfType<Match3Controller>(); }
  static Match3GameBoard& Board() { return *Level().GetGameBoard(); }

  TutorialSlide Slide() {
    const TutorialSlideData* lSlide = AwaitTutorialSlide(*game);
    return lSlide ? lSlide->slide : NONE;
  }

  // Every slide must have found its button and its targets, and its text must fit.
  std::vector<TutorialSlide> FollowAll() {
    std::vector<TutorialSlide> lSeen;
    while (const TutorialSlideData* lSlide = AwaitTutorialSlide(*game)) {
      SCOPED_TRACE(EnumName(lSlide->slide));
      EXPECT_EQ(TutorialController::Instance()->AdvanceType(), lSlide->AdvanceType());
      EXPECT_EQ(static_cast<bool>(Scenes::Find("Show/Rim")), lSlide->rim.has_value());
      EXPECT_FALSE(IsBackKeyOn());
      for (const UiItem& lItem : game->Ui()) EXPECT_FALSE(lItem.overflows && lItem.name == "Tutorial Text");
      if (lSlide->beside) ExpectTheBubbleBeside(lSlide->beside->object);
      lSeen.push_back(lSlide->slide);
      FollowTutorialSlide(*game);
    }
    return lSeen;
  }

  // No text or control of what the slide explains lies under the speech bubble.
  void ExpectTheBubbleBeside(const std::string& aExplained) {
    game->Seconds(1);  // while the speaker walks in
    const std::vector<UiItem> lItems = game->Ui();
    const auto lText = std::ranges::find(lItems, "Tutorial Text", &UiItem::name);
    ASSERT_NE(lText, lItems.end());
    const Rect lBubble = HitTest::ScreenRect(*Scenes::Find(lText->path.substr(0, lText->path.rfind('/'))));
    for (const UiItem& lItem : lItems) {
      if (lItem.path.find("/" + aExplained + "/") == std::string::npos) continue;
      EXPECT_TRUE(lItem.rect.Intersection(lBubble).IsEmpty()) << lItem.path << " at " << options.size.x;
    }
  }

  void SkipToIdle() {
    StoryPlayer lPlayer(*game);
    lPlayer.skipsDialogue = true;
    lPlayer.PlayUntil([] { return StoryPlayer::State() == "Idle"; });
  }

  void Load(const std::string& aScene) {
    LoadingController::Instance()->StartLoadToScene(aScene);
    game->Settle();
  }

  void EnterLevel(int aIndex) {
    Load("Nothing");
    State().match3Level = aIndex;
    Load("Match3");
  }

  void Swipe(const SwipeData& aSwipe) {
    game->Drag(Board().ScreenPositionOf(aSwipe.swipeCoord),
               Board().ScreenPositionOf(aSwipe.swipeCoord + StepOf(aSwipe.swipeDirection)));
  }

  // Plays every teaching level's tutorial at each size by its first allowed moves, checking each slide as it shows,
  // and with aEachFrame every frame on the way: from the level's start, as each slide comes and after each move.
  void ForEveryLevelSlide(std::initializer_list<Vec2Int> aSizes,
                          const std::function<void(const TutorialSlideData&, Vec2Int)>& aCheck,
                          const std::function<void()>& aEachFrame = {}) {
    const auto lWatching = [&](const std::function<bool()>& aUntil) {
      return game->WaitUntil([&] {
        if (aEachFrame) aEachFrame();
        return aUntil();
      });
    };
    for (const Vec2Int lSize : aSizes) {
      options.size = lSize;
      Boot("{}");
      for (int lIndex = 0; lIndex < kTeachingLevels; ++lIndex) {
        Load("Nothing");
        State().match3Level = lIndex;
        LoadingController::Instance()->StartLoadToScene("Match3");
        // The level's tutorial, if it has one, starts as the level does.
        ASSERT_TRUE(lWatching([] {
          const Ref<Match3Controller> lLevel = Scenes::FindOfType<Match3Controller>();
          return lLevel && lLevel->GetGameBoard()->CurrentLevel();
        }));
        while (IsRunning()) {
          ASSERT_TRUE(lWatching([] { return !IsRunning() || TutorialController::Instance()->WaitingSlide(); }));
          const TutorialSlideData* lSlide = AwaitTutorialSlide(*game);
          if (!lSlide) break;
          SCOPED_TRACE(fmt::format("{} at {}x{}", lSlide->slide, lSize.x, lSize.y));
          aCheck(*lSlide, lSize);
          if (const char* lFolder = std::getenv("ZYLA_SHOTS"))
            game->Shot(fmt::format("{}/{}x{}-{}-{}.png", lFolder, lSize.x, lSize.y, lIndex + 1, lSlide->slide));
          PlaySlide(*lSlide, 0, aEachFrame);
        }
      }
    }
  }

  // By the allowed move of that number, counted round. Returns how many moves the slide allows.
  // aEachFrame is called at each frame of the second after the move.
  size_t PlaySlide(const TutorialSlideData& aSlide, size_t aChoice, const std::function<void()>& aEachFrame = {}) {
    const auto lWatch = [&] {
      for (int i = 0; aEachFrame && i < 60; ++i) {
        game->Frames(1);
        aEachFrame();
      }
    };
    if (aSlide.swipes.empty()) {
      FollowTutorialSlide(*game);
      lWatch();
      return 1;
    }
    const SwipeData& lSwipe = aSlide.swipes[aChoice % aSlide.swipes.size()];
    const int lMoves = Level().SwapsRemaining();
    aSlide.placeElite ? game->Tap(Board().ScreenPositionOf(lSwipe.swipeCoord)) : Swipe(lSwipe);
    lWatch();
    game->Settle();
    if (!Board().tutorialAllowedSwipeList.empty() && TutorialController::Instance()->WaitingSlide() == &aSlide) {
      throw Error(fmt::format("{} refused its move {}", aSlide.slide, aChoice));
    }
    EXPECT_EQ(Level().SwapsRemaining(), aSlide.placeElite ? lMoves : lMoves - 1)
        << EnumName(aSlide.slide) << ", move " << aChoice;
    return aSlide.swipes.size();
  }

  // That side's speech bubble at each frame that shows it in the second after the slide starts waiting: while she
  // comes in, and once she stands, where the last one is.
  std::vector<Rect> BubbleAtEachFrame(const std::string& aSide) {
    std::vector<Rect> lFrames;
    for (int i = 0; i < 60; ++i) {
      game->Frames(1);
      const Ref<Object> lBubble = Scenes::Find(aSide + "/Side/Upright/Stand/Bubble");
      if (lBubble && !HitTest::VisibleRect(*lBubble).IsEmpty()) lFrames.push_back(HitTest::ScreenRect(*lBubble));
    }
    return lFrames;
  }

  // The speech bubble, once the speaker has walked in.
  Rect Bubble() {
    game->Seconds(1);
    const std::vector<UiItem> lItems = game->Ui();
    const auto lText = std::ranges::find(lItems, "Tutorial Text", &UiItem::name);
    if (lText == lItems.end()) return {};
    return HitTest::ScreenRect(*Scenes::Find(lText->path.substr(0, lText->path.rfind('/'))));
  }

  Rect CellsOnScreen(Vec2Int aFrom, Vec2Int aTo) {
    const Vec2 lCell = Vec2{1, 1} * (Board().ScreenPositionOf({1, 0}).x - Board().ScreenPositionOf({0, 0}).x);
    const Vec2 lOne = Board().ScreenPositionOf(aFrom), lOther = Board().ScreenPositionOf(aTo);
    const Vec2 lMin{std::min(lOne.x, lOther.x), std::min(lOne.y, lOther.y)};
    const Vec2 lMax{std::max(lOne.x, lOther.x), std::max(lOne.y, lOther.y)};
    return {lMin - lCell / 2, lMax - lMin + lCell};
  }

  // What the speaker's figure covers on the screen.
  static Rect FigureOnScreen(const std::string& aSide) {
    Rect lUnion;
    const Ref<Object> lFigure = Scenes::Find(aSide + "/Side/Upright/Stand/Figure");
    for (const Ref<Renderer>& lPart : lFigure->GetAllInChildren<Renderer>()) {
      const std::optional<Rect> lBounds = lPart->LocalBounds();
      if (!lBounds) continue;
      const Object& lObject = lPart->GetObject();
      const Rect lShown = (HitTest::WorldToScreen(lObject) * lObject.LocalToWorld()).Bounds(*lBounds);
      if (lUnion.IsEmpty()) {
        lUnion = lShown;
        continue;
      }
      const Vec2 lMin{std::min(lUnion.min.x, lShown.min.x), std::min(lUnion.min.y, lShown.min.y)};
      const Vec2 lMax{std::max(lUnion.Max().x, lShown.Max().x), std::max(lUnion.Max().y, lShown.Max().y)};
      lUnion = {lMin, lMax - lMin};
    }
    return lUnion;
  }

  // The home screen's lives tutorial, told in those slides instead, for a save that is due it.
  void TeachLivesBy(std::vector<TutorialSlideData> aSlides) {
    Boot(R"({"match3Level": 2, "saveFile_hasTutorialCompleted_ShowLives": false})");
    for (TutorialData& lTutorial : Assets::Load<TutorialScript>("TutorialScript")->tutorials) {
      if (lTutorial.id == TutorialID::LOCATION_SHOWLIVES) lTutorial.slides = std::move(aSlides);
    }
    Press("Start Button");
    SkipToIdle();
  }

  void ExpectAFreeBoard() {
    EXPECT_EQ(Level().CurrentOutcome(), Match3Controller::Outcome::Undecided);
    EXPECT_FALSE(Board().isTutorialInterceptActive || Board().isTutorialInterceptDisableDoubleTapActive);
    EXPECT_FALSE(Board().EliteBoosterController()->isTutorialButtonDisableActive);
    EXPECT_TRUE(IsBackKeyOn());
  }
};

TEST_F(TutorialJourney, ANewPlayerIsLedFromTheClosetToTheFirstGoal) {
  Boot();
  Choose("Age", 30);
  for (const char* lButton : {"Confirm Age", "Agree Button", "Start Button"}) Press(lButton);
  EXPECT_GT(State().ZylaBucks().Value(), 0);
  EXPECT_EQ(FollowAll(), SlidesOf({TutorialID::AVATAR_CREATION_INTRO}));
  game->Frames(2);
  Press("Confirm Button");

  SkipToIdle();
  EXPECT_EQ(FollowAll(), SlidesOf({TutorialID::LOCATION_SCENE_INTRO}));
  game->Settle();
  EXPECT_EQ(FollowAll(), SlidesOf({TutorialID::MATCH3_BASICS}));

  ASSERT_TRUE(Bot(*game, 1).Play().won);
  for (const char* lButton : {"Standard Claim Button", "Continue Button"}) {
    ASSERT_TRUE(game->WaitUntil([&] { return game->CanTap(lButton); })) << lButton;
    Press(lButton);
  }
  std::vector<std::string> lAttached;
  Log::OnLine().Add(this, [&](LogLevel, const std::string& aLine) {
    if (aLine.starts_with("[Tutorial] - Manual attach trigger") || aLine.starts_with("Advance triggered"))
      lAttached.push_back(aLine);
  });
  EXPECT_EQ(FollowAll(), SlidesOf({TutorialID::LOCATION_POST_PROMPTFIRSTTASK}));
  // The buttons are the goals button's own and the first goal's, each the child of its holder.
  EXPECT_THAT(lAttached,
              ElementsAre("[Tutorial] - Manual attach trigger to : Button",
                          "[Tutorial] - Manual attach trigger to : Btn", "Advance triggered , next slide data: -1"));
  Log::OnLine().Remove(this);
  StoryPlayer(*game).PlayUntil([] { return StoryPlayer::State() == "Idle"; });
  EXPECT_EQ(State().Coins().Value(), 0);
  EXPECT_FALSE(IsRunning());

  Boot();
  Press("Start Button");
  EXPECT_EQ(Scenes::ActiveName(), "Location");
  EXPECT_FALSE(IsRunning());
}

TEST_F(TutorialJourney, HomeTutorialsWaitForTheCutsceneAndChainButAChildIsNotShownTheStore) {
  for (const bool lIsKid : {false, true}) {
    Boot(R"({"match3Level": 12})");
    State().isKid = lIsKid;
    State().hasTutorialCompleted_ShowBank = State().hasTutorialCompleted_ShowLives =
        State().hasTutorialCompleted_ShowStore = false;
    Press("Start Button");
    SkipToIdle();
    EXPECT_EQ(FollowAll(), lIsKid ? SlidesOf({TutorialID::LOCATION_SHOWBANK, TutorialID::LOCATION_SHOWLIVES})
                                  : SlidesOf({TutorialID::LOCATION_SHOWBANK, TutorialID::LOCATION_SHOWLIVES,
                                              TutorialID::LOCATION_SHOWSTORE}));
    EXPECT_TRUE(IsBackKeyOn());
  }
}

TEST_F(TutorialJourney, ATutorialThatWaitsForTheHomeScreenDoesNotLockTheCloset) {
  Boot(R"({"match3Level": 2, "saveFile_hasTutorialCompleted_ShowLives": false})");
  Press("Start Button");
  ASSERT_TRUE(IsRunning());
  Load("AvatarCreation");
  Press("Confirm Button");
  SkipToIdle();
  EXPECT_EQ(FollowAll(), SlidesOf({TutorialID::LOCATION_SHOWLIVES}));
}

TEST_F(TutorialJourney, StreetGoalsAreExplainedAfterTheFirstChapter) {
  for (const Vec2Int lSize : {Vec2Int{1024, 768}, Vec2Int{1280, 720}}) {
    options.size = lSize;
    Boot("{}");
    EnterHome();
    State().Coins().SetValue(100000);
    StoryPlayer lPlayer(*game);
    lPlayer.skipsDialogue = true;
    lPlayer.PlayChapter();
    State().hasTutorialCompleted_ShowStreetGoals = false;
    Load("Nothing");
    Load("Location");
    SkipToIdle();
    EXPECT_EQ(FollowAll(), SlidesOf({TutorialID::LOCATION_SHOW_STREETGOALS}));
    game->Frames(2);
    EXPECT_TRUE(game->CanTap("Section L"));
  }
}

TEST_F(TutorialJourney, AnEarlyTapIsIgnoredAndAQuitStartsTheTutorialAgain) {
  Boot(R"({"saveFile_hasTutorialCompleted_AvatarCreation": false})");
  Press("Start Button");
  FollowTutorialSlide(*game);
  game->Seconds(0.5F);
  game->Tap(Vec2{2, 2});
  EXPECT_EQ(Slide(), INTRO_SHOW_FEATURES);
  Boot();
  Press("Start Button");
  EXPECT_EQ(Slide(), INTRO_DESCRIPTION);
}

// At the closet's last slide her tap prompt leaves the labels of the styles' filters in view.
TEST_F(TutorialJourney, TheClosetsTapPromptKeepsClearOfTheFilters) {
  for (const Vec2Int lSize : {Vec2Int{1024, 768}, Vec2Int{1280, 720}}) {
    options.size = lSize;
    Boot(R"({"saveFile_hasTutorialCompleted_AvatarCreation": false})");
    Press("Start Button");
    while (Slide() != INTRO_SHOW_CONFIRM) FollowTutorialSlide(*game);
    game->Seconds(1);
    const Rect lPrompt = HitTest::ScreenRect(*Scenes::Find("Tutorial Right/Side/Upright/Stand/Tap To Continue"));
    int lLabels = 0;
    for (const UiItem& lItem : game->Ui()) {
      if (lItem.path.find("/Styles Menu/Filters/") == std::string::npos || lItem.name != "Label") continue;
      ++lLabels;
      EXPECT_TRUE(lItem.rect.Intersection(lPrompt).IsEmpty()) << lItem.text << " at " << lSize.x;
    }
    EXPECT_EQ(lLabels, 3) << lSize.x;
  }
}

TEST_F(TutorialJourney, OnlyTheTaughtButtonWorksAndATapWillDoWhenItIsGone) {
  Boot(R"({"saveFile_hasTutorialCompleted_LocationMenu": false})");
  Press("Start Button");
  SkipToIdle();
  while (Slide() != LOCATION_SHOW_MATCH3) FollowTutorialSlide(*game);
  for (const UiItem& lItem : game->Ui()) {
    if (lItem.isControl) EXPECT_EQ(lItem.tappable, lItem.name == "Level Holder") << lItem.path;
  }
  Scenes::Find("Level Holder")->SetActive(false);
  game->Seconds(3);
  EXPECT_TRUE(game->Shows("Tap to continue"));
  FinishTutorial(*game);
  game->Frames(2);
  EXPECT_TRUE(game->CanTap("Lives Holder"));
}

// The home screen's tour ends on the level's play button, whichever popup the win streaks call for: the one of the
// popup that shows, with every other button locked.
TEST_F(TutorialJourney, TheHomeTourEndsOnThePlayButtonOfThePopupThatShows) {
  for (const bool lHasStreaks : {true, false}) {
    SCOPED_TRACE(lHasStreaks ? "with win streaks" : "without win streaks");
    Boot(R"({"saveFile_hasTutorialCompleted_LocationMenu": false})");
    ABTestContoller::Instance()->Apply(
        "LossAversionOverride", fmt::format(R"({{"payload": [{{"isWinStreakFeatureAvailable": {}}}]}})", lHasStreaks));
    Press("Start Button");
    SkipToIdle();
    while (Slide() != LOCATION_EXPLAIN_MATCH_OBJECTIVES) FollowTutorialSlide(*game);
    const std::string lTarget = lHasStreaks ? "Play Button (Loss Aversion)" : "Play Button";
    EXPECT_EQ(TutorialController::Instance()->AdvanceType(), TutorialAdvanceType::WAIT_FOR_BUTTON);
    for (const UiItem& lItem : game->Ui()) {
      if (lItem.isControl) EXPECT_EQ(lItem.tappable, lItem.name == lTarget) << lItem.path;
    }
    Press(lTarget);
    EXPECT_TRUE(State().hasTutorialCompleted_LocationMenu);
    EXPECT_EQ(Scenes::ActiveName(), "Match3");
  }
}

// The hint at the goals waits for the home screen to settle; until it shows, the goals open as ever, and opening them
// is what the hint would have asked.
TEST_F(TutorialJourney, AButtonThatASlideWillTeachWorksUntilTheSlideShows) {
  Boot(R"({"match3Level": 1, "saveFile_hasTutorialCompleted_HasForcedFirstGoal": false})");
  Press("Start Button");
  SkipToIdle();
  ASSERT_TRUE(IsRunning());
  ASSERT_EQ(TutorialController::Instance()->WaitingSlide(), nullptr) << "the hint has yet to show";
  EXPECT_TRUE(game->CanTap("Goals Holder - Shining Button/Button"));
  Press("Goals Holder - Shining Button/Button");
  EXPECT_TRUE(game->CanTap("Goal Holder(Clone)[0]/Btn"));
  EXPECT_EQ(Slide(), LOCATION_POSTM3_PROMPTFIRSTTASK_PRESSBUTTON);
}

// Once the goals are open, the hint waits for the list to settle before it points at the first goal; meanwhile the
// first goal's price works, and nothing else does: closing the list would leave the hint with nothing to point at.
TEST_F(TutorialJourney, WhileTheHintAtTheFirstGoalWaitsOnlyThatGoalWorks) {
  Boot(R"({"match3Level": 1, "saveFile_hasTutorialCompleted_HasForcedFirstGoal": false})");
  Press("Start Button");
  SkipToIdle();
  ASSERT_EQ(Slide(), LOCATION_POSTM3_PROMPTFIRSTTASK_SHOWTASK);
  game->Tap(HitTest::ScreenRect(*Scenes::Find("Goals Holder - Shining Button/Button")).Center());
  game->Frames(20);
  ASSERT_EQ(TutorialController::Instance()->WaitingSlide(), nullptr) << "the second slide has yet to show";
  EXPECT_TRUE(game->CanTap("Goal Holder(Clone)[0]/Btn"));
  EXPECT_FALSE(game->CanTap("Goal Holder(Clone)[1]/Btn"));
  EXPECT_FALSE(game->CanTap("Close Button"));
  // Meanwhile the speaker of the slide before leaves the goals' prices and meters in view.
  for (const Vec2Int lSize : {Vec2Int{1024, 768}, Vec2Int{1280, 720}}) {
    Screen::SetSize(lSize);
    game->Frames(10);
    const std::vector<UiItem> lItems = game->Ui();
    const Rect lBubble = HitTest::ScreenRect(*Scenes::Find("Tutorial Right/Side/Upright/Stand/Bubble"));
    for (const UiItem& lItem : lItems) {
      if (lItem.path.find("/Goal Pages/") == std::string::npos) continue;
      EXPECT_TRUE(lItem.rect.Intersection(lBubble).IsEmpty()) << lItem.path << " at " << lSize.x;
    }
    ASSERT_EQ(TutorialController::Instance()->WaitingSlide(), nullptr) << "the second slide has yet to show";
  }
  ASSERT_EQ(Slide(), LOCATION_POSTM3_PROMPTFIRSTTASK_PRESSBUTTON);
  EXPECT_EQ(TutorialController::Instance()->AdvanceType(), TutorialAdvanceType::WAIT_FOR_BUTTON);
}

// Pointing at the first goal, her bubble stands above her head at every size, within the screen.
TEST_F(TutorialJourney, TheHintAtTheFirstGoalLeavesItsSpeakersHeadInView) {
  Boot(R"({"match3Level": 1, "saveFile_hasTutorialCompleted_HasForcedFirstGoal": false})");
  Press("Start Button");
  SkipToIdle();
  ASSERT_EQ(Slide(), LOCATION_POSTM3_PROMPTFIRSTTASK_SHOWTASK);
  FollowTutorialSlide(*game);
  ASSERT_EQ(Slide(), LOCATION_POSTM3_PROMPTFIRSTTASK_PRESSBUTTON);
  for (const Vec2Int lSize : {Vec2Int{1024, 768}, Vec2Int{1280, 720}}) {
    Screen::SetSize(lSize);
    const Rect lBubble = Bubble();
    const Rect lFigure = FigureOnScreen("Tutorial Right");
    ASSERT_FALSE(lBubble.IsEmpty() || lFigure.IsEmpty());
    EXPECT_LE(lBubble.Max().y, lFigure.min.y) << "at " << lSize.x;
    EXPECT_GE(lBubble.min.y, 0) << "at " << lSize.x;
  }
}

// While a slide waits, the speaker of the slide before stays and says its words at once; what it frames comes after.
TEST_F(TutorialJourney, ASlideThatWaitsKeepsItsSpeakerAndSaysItsWordsAtOnce) {
  Boot(R"({"saveFile_hasTutorialCompleted_LocationMenu": false})");
  Press("Start Button");
  SkipToIdle();
  ASSERT_EQ(Slide(), LOCATION_DESCRIPTION);
  const Animator& lRight = *Scenes::Find("Tutorial Right/Side")->Get<Animator>();
  const Text& lWords = *Scenes::Find("Tutorial Right/Side/Upright/Stand/Bubble/Tutorial Text")->Get<Text>();
  const std::string lBefore = lWords.GetText();
  FollowTutorialSlide(*game);
  game->Frames(3);
  EXPECT_TRUE(lRight.IsIn("Showing"));
  const std::string lAtOnce = lWords.GetText();
  EXPECT_NE(lAtOnce, lBefore);
  EXPECT_FALSE(Scenes::Find("Show/Rim"));
  ASSERT_EQ(Slide(), LOCATION_SHOW_GOALS);
  EXPECT_TRUE(lRight.IsIn("Showing"));
  EXPECT_EQ(lWords.GetText(), lAtOnce);
  EXPECT_TRUE(Scenes::Find("Show/Rim"));
}

// The hint at the first goal is done once the player has done what it asks, however early: its speaker never comes
// over the goal's scenes, nor does it ask for the goal again afterwards.
TEST_F(TutorialJourney, TheFirstGoalsHintIsDoneOnceTheGoalIsAndNeverComesOverItsScenes) {
  for (const bool lByTheHint : {true, false}) {
    SCOPED_TRACE(lByTheHint ? "by the goals' button" : "with the goals opened by the story");
    Boot(R"({"match3Level": 1, "coins": 100, "saveFile_hasTutorialCompleted_HasForcedFirstGoal": false})");
    Press("Start Button");
    SkipToIdle();
    ASSERT_TRUE(IsRunning());
    if (lByTheHint) {
      Press("Goals Holder - Shining Button/Button");
    } else {
      StoryFlags::Load("openGoalMenuRequested")->SetValue(true);
    }
    // The price is tapped while the list of goals still opens.
    game->Frames(12);
    game->Tap(HitTest::ScreenRect(*Scenes::Find("Goal Holder(Clone)/Btn")).Center());
    ASSERT_TRUE(game->WaitUntil([] { return StoryController::CurrentGoal() != nullptr; }, 5));
    bool lOverTheGoal = false;
    StoryPlayer lPlayer(*game);
    lPlayer.skipsDialogue = true;
    lPlayer.PlayUntil([&] {
      lOverTheGoal |= StoryController::CurrentGoal() && Scenes::Find("Tutorial Right/Side/Upright");
      return StoryPlayer::State() == "Idle" && !StoryController::CurrentGoal() &&
             game->CanTap("Goals Holder - Shining Button/Button");
    });
    game->Seconds(3);
    EXPECT_FALSE(lOverTheGoal);
    EXPECT_FALSE(IsRunning());
    EXPECT_TRUE(State().hasTutorialCompleted_LocationForceFirstGoal);
  }
}

// The speaker on the left walks in only once the one on the right has walked off.
TEST_F(TutorialJourney, ASpeakerWhoTakesOverFromTheOtherSideWaitsForHerToWalkOff) {
  Boot(R"({"saveFile_hasTutorialCompleted_LocationMenu": false})");
  Press("Start Button");
  SkipToIdle();
  while (Slide() != LOCATION_SHOW_GOALS) FollowTutorialSlide(*game);
  const Animator& lLeft = *Scenes::Find("Tutorial Left/Side")->Get<Animator>();
  const Animator& lRight = *Scenes::Find("Tutorial Right/Side")->Get<Animator>();
  EXPECT_TRUE(lRight.IsIn("Showing"));
  FollowTutorialSlide(*game);
  game->Frames(2);
  EXPECT_TRUE(lLeft.IsIn("Synced Showing"));
  EXPECT_TRUE(lRight.IsIn("Hiding"));
  EXPECT_GE(Scenes::Find("Tutorial Left/Side/Upright")->Position().x, 700);
  EXPECT_EQ(Slide(), LOCATION_SHOW_MATCH3);
  EXPECT_NEAR(Scenes::Find("Tutorial Left/Side/Upright")->Position().x, 0, 0.5F);
}

// A keyhole made smaller than its block by its slide, and a rim on a named child of the level's interface, half a cell
// wider than it.
TEST_F(TutorialJourney, TheFramesTakeTheCellsAndTheChildThatTheSlideNames) {
  Boot("{}");
  EnterLevel(0);
  FollowTutorialSlide(*game);
  ASSERT_EQ(Slide(), MATCH3_BASICS_SHOWOBJECTIVES);
  game->Frames(2);
  const Rect lObjectives = HitTest::ScreenRect(*Scenes::Find("Left Panel/Objectives Group"));
  const Ref<Object> lRimObject = Scenes::Find("Show/Rim");
  const Rect lRim = HitTest::ScreenRect(*lRimObject);
  EXPECT_NEAR(lRim.Center().x, lObjectives.Center().x, 1);
  EXPECT_NEAR(lRim.Center().y, lObjectives.Center().y, 1);
  const Object& lOverlay = TutorialController::Instance()->GetObject();
  const float lScale = HitTest::ScreenRect(lOverlay).size.x / lOverlay.Size().x;
  const float lCell = Board().ScreenPositionOf({1, 0}).x - Board().ScreenPositionOf({0, 0}).x;
  const Vec2 lSize = lRimObject->Get<FXRectTransAnimation>()->baseSizeDelta * lScale;
  EXPECT_NEAR(lSize.x, lObjectives.size.x + 60 * lScale + lCell / 2, 1);
  EXPECT_NEAR(lSize.y, lObjectives.size.y + 60 * lScale, 1);

  EnterLevel(7);
  ASSERT_EQ(Slide(), MATCH3_BLOCKEDBOOSTER);
  FollowTutorialSlide(*game);
  ASSERT_EQ(Slide(), MATCH3_BLOCKEDBOOSTER_PLACE);
  const Rect lBlock = CellsOnScreen({3, 5}, {5, 3});
  const Rect lHole = HitTest::ScreenRect(*Scenes::Find("Show/Gradient/Keyhole"));
  // Three cells less two of them: the one cell in the middle, whole.
  EXPECT_NEAR(lHole.size.x, lBlock.size.x / 3, 1);
  EXPECT_NEAR(lHole.Center().x, lBlock.Center().x, 1);

  // The fan mail's meter is framed whole, the envelope at the slider's right end too, within the rim's border.
  for (const Vec2Int lSize : {Vec2Int{1024, 768}, Vec2Int{1280, 720}}) {
    Screen::SetSize(lSize);
    EnterLevel(17);
    ASSERT_EQ(Slide(), MATCH3_FANMAIL_SHOWMETER);
    game->Frames(2);
    const Object& lNowOverlay = TutorialController::Instance()->GetObject();
    const float lNowScale = HitTest::ScreenRect(lNowOverlay).size.x / lNowOverlay.Size().x;
    const Rect lFramed = HitTest::ScreenRect(*Scenes::Find("Show/Rim"));
    const Rect lInside = Rect::Around(lFramed.Center(), lFramed.size - Vec2{60, 60} * lNowScale);
    for (const char* lPart : {"FanMailCanvas/Slider", "FanMailCanvas/Envelope"}) {
      const Rect lShown = HitTest::ScreenRect(*Scenes::Find(lPart));
      EXPECT_NEAR(lShown.Intersection(lInside).size.x, lShown.size.x, 1) << lPart << " at " << lSize.x;
      EXPECT_NEAR(lShown.Intersection(lInside).size.y, lShown.size.y, 1) << lPart << " at " << lSize.x;
    }
  }
}

// A rim whose parent is missing leaves the slide without one, and says why.
TEST_F(TutorialJourney, ARimWithoutItsParentIsLoggedAndLeftOff) {
  std::vector<std::string> lLines;
  Log::OnLine().Add(this, [&](LogLevel, const std::string& aLine) {
    if (aLine.starts_with("[Tutorial Controller] Could not")) lLines.push_back(aLine);
  });
  Boot("{}");
  EnterLevel(0);
  ASSERT_EQ(Slide(), MATCH3_BASICS_INTRO);
  Scenes::Find("Left Panel")->SetName("Panel");
  FollowTutorialSlide(*game);
  EXPECT_EQ(Slide(), MATCH3_BASICS_SHOWOBJECTIVES);
  EXPECT_FALSE(Scenes::Find("Show/Rim"));
  Log::OnLine().Remove(this);
  EXPECT_THAT(lLines, ElementsAre("[Tutorial Controller] Could not find parent obj: Left Panel"));
  // A warning, which the driver's answers carry.
  EXPECT_THAT(game->TakeWarnings(), testing::Contains("[Tutorial Controller] Could not find parent obj: Left Panel"));
}

// On an object the rim goes where it is; SCREEN_SPACE moves it on by the target's offset, and OTHER leaves it where the
// slide before put it and takes only the size.
TEST_F(TutorialJourney, TheRimTakesItsPlaceByItsMode) {
  using enum TutorialPositionMode;
  struct Row {
    TutorialSlide slide;
    TutorialPositionMode mode;
    const char* target;
    bool isMoved;  // by the offset, from the lives
  };
  const Row lRows[] = {{LOCATION_SHOW_LIVES, WORLD_SPACE, "Lives Holder", false},
                       {LOCATION_SHOW_STORE, SCREEN_SPACE, "Lives Holder", true},
                       {LOCATION_SHOW_BANK, OTHER, "Zyla Bucks Holder", true}};
  const Vec2 lOffset{40, -30};
  std::vector<TutorialSlideData> lSlides;
  for (const Row& lRow : lRows) {
    lSlides.push_back({.slide = lRow.slide,
                       .right = TutorialCharacterType::MIRELLE,
                       .rim = TutorialTarget{.object = lRow.target, .mode = lRow.mode, .at = lOffset}});
  }
  TeachLivesBy(lSlides);
  const Object& lOverlay = TutorialController::Instance()->GetObject();
  for (const Row& lRow : lRows) {
    SCOPED_TRACE(EnumName(lRow.mode));
    ASSERT_EQ(Slide(), lRow.slide);
    game->Frames(2);
    const float lScale = HitTest::ScreenRect(lOverlay).size.x / lOverlay.Size().x;
    const Ref<Object> lRim = Scenes::Find("Show/Rim");
    const Vec2 lLives = HitTest::ScreenRect(*Scenes::Find("Lives Holder")).Center();
    const Vec2 lCenter = HitTest::ScreenRect(*lRim).Center();
    // The offset counts y upwards.
    const Vec2 lExpected = lLives + (lRow.isMoved ? Vec2{lOffset.x, -lOffset.y} * lScale : Vec2{});
    EXPECT_NEAR(lCenter.x, lExpected.x, 1);
    EXPECT_NEAR(lCenter.y, lExpected.y, 1);
    // Its size is always the target's, and its border.
    const Vec2 lTarget = HitTest::ScreenRect(*Scenes::Find(lRow.target)).size;
    const Vec2 lSize = lRim->Get<FXRectTransAnimation>()->baseSizeDelta * lScale;
    EXPECT_NEAR(lSize.x, lTarget.x + 60 * lScale, 1);
    EXPECT_NEAR(lSize.y, lTarget.y + 60 * lScale, 1);
    FollowTutorialSlide(*game);
  }
  EXPECT_FALSE(IsRunning());
}

// A slide may hide buttons; they come back when a later slide shows them, and else when the tutorial ends.
TEST_F(TutorialJourney, ButtonsThatASlideHidesComeBack) {
  std::vector<std::string> lLines;
  Log::OnLine().Add(this, [&](LogLevel, const std::string& aLine) {
    if (aLine.starts_with("[Tutorial Controller] : Could not")) lLines.push_back(aLine);
  });
  TeachLivesBy(
      {{.slide = LOCATION_SHOW_LIVES,
        .right = TutorialCharacterType::MIRELLE,
        .hide = {"Level Holder", "Coins Holder"}},
       {.slide = LOCATION_SHOW_STORE, .right = TutorialCharacterType::MIRELLE, .unhide = {"Level Holder", "Closet"}}});
  ASSERT_EQ(Slide(), LOCATION_SHOW_LIVES);
  const auto lIsShown = [](const char* aName) { return Scenes::Find(aName, Search::IncludeInactive)->IsActive(); };
  EXPECT_FALSE(lIsShown("Level Holder"));
  EXPECT_FALSE(lIsShown("Coins Holder"));
  FollowTutorialSlide(*game);
  ASSERT_EQ(Slide(), LOCATION_SHOW_STORE);
  EXPECT_TRUE(lIsShown("Level Holder"));
  EXPECT_FALSE(lIsShown("Coins Holder"));
  FollowTutorialSlide(*game);
  game->Frames(2);
  EXPECT_FALSE(IsRunning());
  EXPECT_TRUE(game->CanTap("Coins Holder"));
  EXPECT_TRUE(game->CanTap("Level Holder"));
  Log::OnLine().Remove(this);
  EXPECT_THAT(lLines, ElementsAre("[Tutorial Controller] : Could not reset button named: Closet"));
}

// A slide may put a speaker's bubble at a place of its own: it stays there on the slides after, and goes nowhere else.
TEST_F(TutorialJourney, ABubbleThatASlideMovesStaysWhereItWasPut) {
  const auto lSpeaks = [](TutorialSlide aSlide) {
    return TutorialSlideData{.slide = aSlide, .right = TutorialCharacterType::MIRELLE};
  };
  TeachLivesBy({lSpeaks(LOCATION_SHOW_LIVES), lSpeaks(LOCATION_SHOW_STORE), lSpeaks(LOCATION_SHOW_BANK)});
  const Ref<Object> lBubble = Scenes::Find("Tutorial Right/Side/Upright/Stand/Bubble");
  ASSERT_EQ(Slide(), LOCATION_SHOW_LIVES);
  const Vec2 lDefault = lBubble->Position();
  // 30 towards the middle of the screen and 80 up, from where her panel puts it.
  const Vec2 lRaised = lDefault + Vec2{-30, -80};
  for (TutorialData& lTutorial : Assets::Load<TutorialScript>("TutorialScript")->tutorials) {
    if (lTutorial.id == TutorialID::LOCATION_SHOWLIVES) lTutorial.slides[1].rightBubble = Vec2{30, 80};
  }
  for (const TutorialSlide lSlide : {LOCATION_SHOW_STORE, LOCATION_SHOW_BANK}) {
    FollowTutorialSlide(*game);
    ASSERT_EQ(Slide(), lSlide);
    game->Frames(2);
    EXPECT_NEAR(lBubble->Position().x, lRaised.x, 0.5F) << EnumName(lSlide);
    EXPECT_NEAR(lBubble->Position().y, lRaised.y, 0.5F) << EnumName(lSlide);
  }
  EXPECT_EQ(Scenes::Find("Tutorial Left/Side/Upright/Stand/Bubble", Search::IncludeInactive)->Position(), lDefault);
}

TEST_F(TutorialJourney, ALevelTutorialRefusesOtherMovesAndLeavesNothingBehind) {
  Boot("{}");
  EnterLevel(0);
  ASSERT_EQ(Slide(), MATCH3_BASICS_INTRO);
  Swipe({{1, 1}, CardinalDirection::East});
  EXPECT_EQ(Board().CurrentState(), Match3GameBoard::State::WaitingOnInput);
  EXPECT_EQ(Slide(), MATCH3_BASICS_INTRO);
  EnterLevel(kTeachingLevels);
  EXPECT_FALSE(IsRunning());
  ExpectAFreeBoard();
}

// The settings tray, opened while a slide speaks, comes in front of the shade and the speaker: what the pointer would
// meet at its top toggle, were the tutorial's pictures solid, is that toggle.
// The path of what is drawn topmost at the centre of a control, counting the tutorial's shade and speakers as solid.
std::string TopmostAt(const std::string& aName) {
  const auto lShow = Scenes::Find("Tutorial(Clone)/Show")->Get<Group>();
  lShow->blocksInput = true;
  const Ref<Graphic> lMet = HitTest::GraphicAt(HitTest::ScreenRect(*Scenes::Find(aName)).Center());
  lShow->blocksInput = false;
  return lMet ? lMet->GetObject().Path() : "nothing";
}

TEST_F(TutorialJourney, TheSettingsTrayOpensOverALevelTutorial) {
  for (const auto [lLevel, lSize] : {std::pair(0, Vec2Int{1024, 768}), std::pair(12, Vec2Int{1280, 720})}) {
    options.size = lSize;
    Boot("{}");
    EnterLevel(lLevel);
    SCOPED_TRACE(fmt::format("level {} at {}x{}", lLevel + 1, lSize.x, lSize.y));
    ASSERT_NE(AwaitTutorialSlide(*game), nullptr);
    const Rect lBubble = Bubble();
    Press("Settings Button");
    game->Settle();
    const Rect lToggle = HitTest::ScreenRect(*Scenes::Find("Music Toggle"));
    EXPECT_FALSE(lToggle.Intersection(lBubble).IsEmpty()) << "the bubble stands where the tray opens";
    Scenes::Find("Tutorial(Clone)/Show")->Get<Group>()->blocksInput = true;
    const Ref<Graphic> lMet = HitTest::GraphicAt(lToggle.Center());
    Scenes::Find("Tutorial(Clone)/Show")->Get<Group>()->blocksInput = false;
    ASSERT_TRUE(lMet);
    EXPECT_NE(lMet->GetObject().Path().find("/Settings/Tray/Music Toggle"), std::string::npos)
        << lMet->GetObject().Path();
    // The menu that the tray opens is in front of the slide as well.
    Press("Leave Button");
    game->Settle();
    EXPECT_NE(TopmostAt("Stay Button").find("/Are You Sure Menu/"), std::string::npos) << TopmostAt("Stay Button");
  }
}

// A drag holds the finger down from the first cell to the second and lifts it there; a booster's button is tapped.
TEST_F(TutorialJourney, TheHandHoldsAndReleasesAlongADragAndTapsAButton) {
  Boot("{}");
  const auto lFingerStates = [&] {
    const Ref<Object> lHand = Scenes::Find("Tutorial Hand");
    const Animator& lFinger = *lHand->Descendant("Pointer")->Get<Animator>();
    std::set<std::string> lStates;
    bool lReachedTarget = false;
    for (int i = 0; i < 150; ++i) {
      game->Frames(1);
      lStates.insert(lFinger.StateName());
      const Vec2 lTarget = lHand->Get<TutorialHandControl>()->TargetPosition();
      lReachedTarget |= (HitTest::WorldToScreen(*lHand).Apply(lHand->WorldPosition()) - lTarget).Length() < 1;
    }
    return std::pair(lStates, lReachedTarget);
  };
  EnterLevel(0);
  ASSERT_EQ(Slide(), MATCH3_BASICS_INTRO);
  const auto [lDragStates, lDragReached] = lFingerStates();
  EXPECT_THAT(lDragStates, testing::IsSupersetOf({"Hold", "Release", "Idle"}));
  EXPECT_TRUE(lDragReached);

  for (int lIndex = 1; lIndex < kTeachingLevels && Slide() != MATCH3_BLOCKEDBOOSTER; ++lIndex) EnterLevel(lIndex);
  ASSERT_EQ(Slide(), MATCH3_BLOCKEDBOOSTER);
  const auto [lTapStates, lTapReached] = lFingerStates();
  EXPECT_THAT(lTapStates, ElementsAre("Tap"));
  EXPECT_TRUE(lTapReached);
}

// The overlay is off while the level's banner plays, and its hand and rim were placed meanwhile: from the first frame
// that each shows, the hand is on its way between the cells that it drags between, and the rim on its cells.
TEST_F(TutorialJourney, TheHandAndTheRimAreOnTheirCellsFromTheFirstFrameThatShowsThem) {
  const auto lShown = [](const char* aPath) {
    const Ref<Object> lObject = Scenes::Find(aPath);
    return lObject && !HitTest::VisibleRect(*lObject).IsEmpty();
  };
  for (const Vec2Int lSize : {Vec2Int{1280, 720}, Vec2Int{1024, 768}}) {
    options.size = lSize;
    Boot("{}");
    for (int lIndex = 0; lIndex < kTeachingLevels; ++lIndex) {
      Load("Nothing");
      State().match3Level = lIndex;
      LoadingController::Instance()->StartLoadToScene("Match3");
      const TutorialSlideData* lSlide = nullptr;
      int lFramesWaited = 0;
      int lHandFrames = 0;
      for (int i = 0; i < 900 && lFramesWaited < 30; ++i) {
        game->Frames(1);
        const Match3Controller* lLevel = Scenes::FindOfType<Match3Controller>().Get();
        if (!lSlide && lLevel && lLevel->GetGameBoard()->CurrentLevel()) {
          const std::string lName = lLevel->GetGameBoard()->CurrentLevel()->ShortName();
          const auto& lTutorials = Assets::Load<TutorialScript>("TutorialScript")->tutorials;
          const auto lTaught = std::ranges::find(lTutorials, lName, &TutorialData::level);
          if (lTaught == lTutorials.end()) break;
          lSlide = &lTaught->slides.front();
        }
        if (!lSlide) continue;
        SCOPED_TRACE(fmt::format("{} at {}x{}, frame {}", lSlide->slide, lSize.x, lSize.y, i));
        if (TutorialController::Instance()->WaitingSlide()) ++lFramesWaited;
        if (lShown("Tutorial Hand/Pointer/Finger") && lSlide->hand && lSlide->hand->object.empty()) {
          const Ref<Object> lHand = Scenes::Find("Tutorial Hand");
          const Vec2 lAt = HitTest::WorldToScreen(*lHand).Apply(lHand->WorldPosition());
          const Vec2 lFrom = Board().ScreenPositionOf(lSlide->hand->from);
          const Vec2 lTo = Board().ScreenPositionOf(lSlide->hand->to);
          const Vec2 lOnPath =
              lSlide->hand->from == lSlide->hand->to ? lFrom : Utilities::NearestPointOnLineSegment(lFrom, lTo, lAt);
          EXPECT_LT((lAt - lOnPath).Length(), 1) << lAt.x << ", " << lAt.y;
          ++lHandFrames;
        }
        if (lShown("Show/Rim") && lSlide->rim && lSlide->rim->object.empty()) {
          const Vec2 lRim = HitTest::ScreenRect(*Scenes::Find("Show/Rim")).Center();
          const Vec2 lCells = CellsOnScreen(lSlide->rim->from, lSlide->rim->to).Center();
          EXPECT_LT((lRim - lCells).Length(), 1.5F) << lRim.x << ", " << lRim.y;
        }
        const Ref<Object> lKeyhole = Scenes::Find("Show/Gradient/Keyhole");
        const Rect lHole = lShown("Show/Gradient/Keyhole") ? HitTest::ScreenRect(*lKeyhole) : Rect();
        if (lHole.size.x > 1 && lSlide->keyhole && lSlide->keyhole->object.empty()) {
          const Vec2 lCells = CellsOnScreen(lSlide->keyhole->from, lSlide->keyhole->to).Center();
          EXPECT_LT((lHole.Center() - lCells).Length(), 1.5F) << lHole.Center().x << ", " << lHole.Center().y;
        }
      }
      if (lSlide && lSlide->hand && lSlide->hand->object.empty()) EXPECT_GT(lHandFrames, 0) << EnumName(lSlide->slide);
    }
  }
}

TEST_F(TutorialJourney, EveryLevelTutorialFinishesByEachAllowedMove) {
  Boot("{}");
  int lTaught = 0;
  for (int lIndex = 0; lIndex < kTeachingLevels; ++lIndex) {
    for (size_t lChoice = 0, lChoices = 1; lChoice < lChoices; ++lChoice) {
      EnterLevel(lIndex);
      SCOPED_TRACE(Board().CurrentLevel()->ShortName());
      if (lChoice == 0 && IsRunning()) ++lTaught;
      while (const TutorialSlideData* lSlide = AwaitTutorialSlide(*game))
        lChoices = std::max(lChoices, PlaySlide(*lSlide, lChoice));
      ExpectAFreeBoard();
    }
  }
  EXPECT_EQ(lTaught, 21);
}

// The shade opens on whole cells, so that none beside the lit window is cut in two: on the cells that the keyhole
// names, or else on those inside the rim.
TEST_F(TutorialJourney, TheLitWindowOfALevelTutorialEndsOnTheEdgesOfItsCells) {
  ForEveryLevelSlide({Vec2Int{1024, 768}, Vec2Int{1280, 720}}, [&](const TutorialSlideData& aSlide, Vec2Int) {
    const std::optional<TutorialTarget>& lCells = aSlide.keyhole                             ? aSlide.keyhole
                                                  : aSlide.rim && aSlide.rim->object.empty() ? aSlide.rim
                                                                                             : std::nullopt;
    if (lCells && lCells->object.empty()) {
      game->Frames(2);
      const Rect lHole = HitTest::ScreenRect(*Scenes::Find("Show/Gradient/Keyhole"));
      const Rect lFirst = CellsOnScreen({0, 0}, {0, 0});
      const Rect lNamed = CellsOnScreen(lCells->from, lCells->to);
      for (const auto [lEdge, lOrigin] :
           {std::pair(lHole.min.x, lFirst.min.x), std::pair(lHole.Max().x, lFirst.min.x),
            std::pair(lHole.min.y, lFirst.min.y), std::pair(lHole.Max().y, lFirst.min.y)}) {
        const float lInCells = (lEdge - lOrigin) / lFirst.size.x;
        EXPECT_NEAR(lInCells, std::round(lInCells), 1.5F / lFirst.size.x);
      }
      EXPECT_NEAR(lHole.Center().x, lNamed.Center().x, 1);
      EXPECT_NEAR(lHole.Center().y, lNamed.Center().y, 1);
      // Nor does it run past the board's frame.
      const Rect lBoard = CellsOnScreen({0, 0}, Board().GetGrid().GetGridExtents());
      EXPECT_NEAR(lHole.Intersection(lBoard).size.x, lHole.size.x, 1);
      EXPECT_NEAR(lHole.Intersection(lBoard).size.y, lHole.size.y, 1);
    }
  });
}

// Likes climb after every move: the window on them lights the cell above them too, whole.
TEST_F(TutorialJourney, TheWindowOnTheLikesLightsTheCellTheyClimbInto) {
  Boot("{}");
  EnterLevel(16);
  const TutorialSlideData* lSlide = AwaitTutorialSlide(*game);
  ASSERT_TRUE(lSlide && lSlide->slide == MATCH3_SHOW_LIKES && lSlide->rim);
  game->Frames(2);
  const Rect lHole = HitTest::ScreenRect(*Scenes::Find("Show/Gradient/Keyhole"));
  const Vec2Int lTop{lSlide->rim->from.x, std::min(lSlide->rim->from.y, lSlide->rim->to.y)};
  for (const Rect& lLit :
       {CellsOnScreen(lSlide->rim->from, lSlide->rim->to), CellsOnScreen(lTop - Vec2Int{0, 1}, lTop - Vec2Int{0, 1})}) {
    EXPECT_NEAR(lHole.Intersection(lLit).size.x, lLit.size.x, 1);
    EXPECT_NEAR(lHole.Intersection(lLit).size.y, lLit.size.y, 1);
  }
}

// The praise for a cascade would stand over the camera that the next hint points at.
TEST_F(TutorialJourney, TheBoardsPraiseWaitsWhileATutorialMoveIsPlayed) {
  Boot("{}");
  EnterLevel(1);
  const TutorialSlideData* lSlide = AwaitTutorialSlide(*game);
  ASSERT_TRUE(lSlide && lSlide->slide == MATCH3_MATCH4_MAKE_CAMERA);
  Swipe(lSlide->swipes.front());
  bool lPraised = false;
  ASSERT_TRUE(game->WaitUntil([&] {
    lPraised = lPraised || Scenes::Find("Callout")->Child("Words")->IsActive();
    return TutorialController::Instance()->WaitingSlide() != nullptr;
  }));
  game->Seconds(1.5F);
  EXPECT_FALSE(lPraised || Scenes::Find("Callout")->Child("Words")->IsActive());
  EXPECT_EQ(Slide(), MATCH3_MATCH4_USE_CAMERA);
}

TEST_F(TutorialJourney, ALevelSpeakerKeepsHerSideAndHidesNothingSheShows) {
  const auto lCovers = [](const Rect& aOne, const Rect& aOther) { return !aOne.Intersection(aOther).IsEmpty(); };
  // At no frame does a bubble cover the level's panel, its goals with it, at any size, even beside a row lit across
  // the whole board: as a speaker comes in, while she stands and as she goes, between the slides as on them.
  std::set<std::string> lOverThePanel;
  const auto lOffThePanel = [&] {
    const Ref<Object> lPanel = Scenes::Find("Left Panel");
    for (const std::string lSide : {"Tutorial Left", "Tutorial Right"}) {
      const Ref<Object> lBubble = Scenes::Find(lSide + "/Side/Upright/Stand/Bubble");
      if (!lPanel || !lBubble || HitTest::VisibleRect(*lBubble).IsEmpty()) continue;
      if (lCovers(HitTest::ScreenRect(*lBubble), HitTest::ScreenRect(*lPanel)))
        lOverThePanel.insert(
            fmt::format("{} in {} at {}", lSide, Board().CurrentLevel()->ShortName(), Screen::Size().x));
    }
  };
  ForEveryLevelSlide(
      {Vec2Int{1024, 768}, Vec2Int{1280, 720}, Vec2Int{2560, 1080}},
      [&](const TutorialSlideData& aSlide, Vec2Int aSize) {
        const bool lIsLeft = aSlide.left != TutorialCharacterType::NONE;
        const std::vector<Rect> lFrames = BubbleAtEachFrame(lIsLeft ? "Tutorial Left" : "Tutorial Right");
        ASSERT_FALSE(lFrames.empty());
        const Rect lBubble = lFrames.back();
        EXPECT_EQ(lBubble.Center().x < aSize.x / 2.0F, lIsLeft);
        // Her bubble keeps clear of the level's panel and of what she shows from the frame that she comes in.
        const Ref<Object> lRim = Scenes::Find("Show/Rim");
        const Rect lPanel = HitTest::ScreenRect(*Scenes::Find("Left Panel"));
        for (size_t i = 0; i < lFrames.size(); ++i) {
          SCOPED_TRACE(fmt::format("frame {} of {}", i + 1, lFrames.size()));
          EXPECT_FALSE(lCovers(lFrames[i], lPanel));
          if (lRim && lRim->IsActive()) EXPECT_FALSE(lCovers(lFrames[i], HitTest::ScreenRect(*lRim)));
          if (aSlide.hand && aSlide.hand->object.empty())
            EXPECT_FALSE(lCovers(lFrames[i], CellsOnScreen(aSlide.hand->from, aSlide.hand->to)));
        }
        // Her tap prompt leaves the level's gear in view.
        game->Seconds(1);
        for (const std::string lSide : {"Tutorial Left", "Tutorial Right"}) {
          const Ref<Object> lPrompt = Scenes::Find(lSide + "/Side/Upright/Stand/Tap To Continue");
          if (lPrompt && lPrompt->IsActive())
            EXPECT_FALSE(lCovers(HitTest::ScreenRect(*lPrompt), HitTest::ScreenRect(*Scenes::Find("Settings Button"))));
        }
        // Her figure keeps off the level's panel too; and cells lit with nothing else to show stay in view.
        if (lIsLeft) {
          EXPECT_FALSE(lCovers(FigureOnScreen("Tutorial Left"), lPanel));
          const std::optional<TutorialTarget>& lLit = aSlide.keyhole;
          if (lLit && lLit->object.empty() && !aSlide.rim && !aSlide.hand) {
            EXPECT_FALSE(lCovers(lBubble, CellsOnScreen(lLit->from, lLit->to)));
            EXPECT_FALSE(lCovers(FigureOnScreen("Tutorial Left"), CellsOnScreen(lLit->from, lLit->to)));
          }
        }
      },
      lOffThePanel);
  EXPECT_THAT(lOverThePanel, testing::IsEmpty());
}

// A window resized while she speaks: she stands where that size would have put her, clear of what she shows and,
// where a wide screen leaves room, off the level's panel.
TEST_F(TutorialJourney, ALevelSpeakerFindsHerPlaceAgainWhenTheWindowIsResized) {
  const auto lCovers = [](const Rect& aOne, const Rect& aOther) { return !aOne.Intersection(aOther).IsEmpty(); };
  // The first two levels place their speakers by hand.
  for (const int lLevel : {3, 4}) {
    options.size = {2560, 1080};
    Boot("{}");
    EnterLevel(lLevel);
    const TutorialSlideData* lSlide = AwaitTutorialSlide(*game);
    ASSERT_NE(lSlide, nullptr);
    for (const Vec2Int lSize : {Vec2Int{1024, 768}, Vec2Int{2560, 1080}, Vec2Int{1280, 720}}) {
      SCOPED_TRACE(fmt::format("{} at {}x{}", lSlide->slide, lSize.x, lSize.y));
      Screen::SetSize(lSize);
      const Rect lBubble = Bubble();
      ASSERT_FALSE(lBubble.IsEmpty());
      EXPECT_FALSE(lCovers(lBubble, HitTest::ScreenRect(*Scenes::Find("Show/Rim"))));
      // To the half pixel that the level's camera may round by.
      const Rect lOnScreen = lBubble.Intersection({{}, Screen::Size().ToVec2()});
      EXPECT_NEAR(lOnScreen.size.x, lBubble.size.x, 0.5F);
      EXPECT_NEAR(lOnScreen.size.y, lBubble.size.y, 0.5F);
      if (lSize.x == 2560) EXPECT_FALSE(lCovers(lBubble, HitTest::ScreenRect(*Scenes::Find("Left Panel"))));
    }
  }
}

// A row lit across the whole board leaves a narrow screen no room beside the level's panel: she stands below the row,
// shrunk, and stands tall again where a wide screen gives her room.
TEST_F(TutorialJourney, ALevelSpeakerShrinksBelowARowLitAcrossTheBoard) {
  const auto lCovers = [](const Rect& aOne, const Rect& aOther) { return !aOne.Intersection(aOther).IsEmpty(); };
  options.size = {2560, 1080};
  Boot("{}");
  EnterLevel(9);
  FollowTutorialSlide(*game);
  const TutorialSlideData* lSlide = AwaitTutorialSlide(*game);
  ASSERT_TRUE(lSlide && lSlide->slide == MATCH3_PRIVATEJETBOOSTER_PLACE);
  game->Seconds(1);
  const float lTall = FigureOnScreen("Tutorial Left").size.y;
  for (const Vec2Int lSize : {Vec2Int{1280, 720}, Vec2Int{1024, 768}, Vec2Int{2560, 1080}}) {
    SCOPED_TRACE(fmt::format("at {}x{}", lSize.x, lSize.y));
    Screen::SetSize(lSize);
    const Rect lBubble = Bubble();
    const Rect lFigure = FigureOnScreen("Tutorial Left");
    const Rect lRow = CellsOnScreen(lSlide->keyhole->from, lSlide->keyhole->to);
    for (const Rect& lShown : {lRow, HitTest::ScreenRect(*Scenes::Find("Left Panel"))}) {
      EXPECT_FALSE(lCovers(lBubble, lShown));
      EXPECT_FALSE(lCovers(lFigure, lShown));
    }
    if (lSize.x == 2560) EXPECT_NEAR(lFigure.size.y, lTall, 1);
  }
}

}  // namespace
}  // namespace zyla
