// From a new installation to the end of the story, by input alone and on coins won in levels.
#include "journeys/Journey.h"
#include "match3/level/Match3Controller.h"
#include "playtest/game/Bot.h"
#include "playtest/game/TutorialCommands.h"
#include "shell/IHomeScreen.h"
#include "shell/panels/MenuStack.h"
#include "story/flow/StoryController.h"
#include "story/support/StoryPlayer.h"

namespace zyla {
namespace {

// Caps the turns of one PlayUntil call, not of the whole game. The condition is checked before the
// cap, so one that comes true on the very last act still passes.
constexpr int kMostActs = 6000;

// Plays by what is on the screen at each turn instead of by a script, so a new popup or a lost
// level changes the path without breaking the run.
class WholeGameJourney : public Journey {
 protected:
  // Taps the first of these that can be tapped.
  bool TapAny(std::initializer_list<std::string_view> aPathEnds) {
    // One snapshot serves the whole search, so the order of the path ends decides what is tapped,
    // not the order of the items on screen.
    const std::vector<UiItem> lItems = game->Ui();
    for (const std::string_view lEnd : aPathEnds) {
      const auto lFound =
          std::ranges::find_if(lItems, [&](const UiItem& a) { return a.tappable && a.path.ends_with(lEnd); });
      if (lFound == lItems.end()) continue;
      game->Tap(lFound->rect.Center());
      return true;
    }
    return false;
  }

  std::string Whereabouts() const {
    std::string lText = fmt::format("{} {}, level {}, {} coins;", Scenes::ActiveName(), StoryPlayer::State(),
                                    State().match3Level, State().Coins().Value());
    for (const UiItem& lItem : game->Ui()) {
      if (lItem.isControl && lItem.tappable) lText += " " + lItem.path;
    }
    return lText;
  }

  void PlayUntil(const std::function<bool()>& aCondition) {
    // A tutorial slide goes before both kinds of play. Settling after each act lets the next turn
    // judge a screen that has come to rest.
    for (int i = 0; !aCondition(); ++i) {
      if (i == kMostActs) throw Error("Stuck: " + Whereabouts());
      if (AwaitTutorialSlide(*game)) {
        FollowTutorialSlide(*game);
      } else {
        Scenes::ActiveName() == "Match3" ? ActInLevel() : ActInStory();
      }
      game->Settle();
    }
  }

  void ActInLevel() {
    const auto lOutcome = Scenes::FindOfType<Match3Controller>()->CurrentOutcome();
    if (lOutcome == Match3Controller::Outcome::Undecided) {
      // The count goes up before each game, so no two games of a run hand the bot the same number.
      Bot(*game, ++gamesPlayed).Play();
    } else if (lOutcome == Match3Controller::Outcome::Won) {
      if (!TapAny({"/Standard Claim Button", "/Continue Button", "/Leaderboard Continue", "/Yes Button"}))
        game->Frames(20);
    } else if (game->CanTap("Retry Button")) {
      // Moves the clock on by the wait for the next life, so that a retry doesn't fail for want of
      // one.
      game->Skip(State().Lives().TimeTillLifeUp());
      game->Settle();
      game->Tap("Retry Button");
    } else {
      game->Back();
    }
  }

  // Paying for a goal with too few coins brings up the next level.
  void ActInStory() {
    // The order is a priority: closing a panel comes last, after everything that moves the story
    // on.
    if (TapAny({"/Play Button", "/Play Button (Loss Aversion)", "Confirm Button", "/Outfit Done Button", "/Post Button",
                "/Shutter Button", "/Skip Button", "/Btn", "/Section L", "Shining Button/Button", "/Collect Button",
                "/Close Button"})) {
      return;
    }
    game->Frames(10);
    if (StoryPlayer::State() == "Idle" && IHomeScreen::Find()->GetMenuStack().Current()) game->Back();
  }

  // A later chapter's card may lie a few swipes along the list, and the rank that the last chapter brought may come
  // up over it first.
  void OpenChapter(size_t aIndex) {
    // Hides the file's larger limit: here it counts swipes and popups, of which a few are enough.
    constexpr int kMostActs = 8;
    game->Settle();
    const std::string lButton = Scenes::FindAll("Chapter Button").at(aIndex)->Path();
    for (int i = 0; !game->CanTap(lButton); ++i) {
      if (i == kMostActs) throw Error("The chapter list never shows " + lButton + ": " + Whereabouts());
      if (!TapAny({"/Rank Button", "/Collect Button"})) {
        game->Drag({1000, 330}, {300, 330});
        game->Seconds(2);
      }
      game->Settle();
    }
    Press(lButton);
  }

  int gamesPlayed = 0;
};

TEST_F(WholeGameJourney, ANewPlayerEarnsHerWayThroughEveryChapter) {
  Boot();
  Choose("Age", 30);
  for (const char* lButton : {"Confirm Age", "Agree Button", "Start Button"}) Press(lButton);

  const size_t lChapters = StoryDataSO::Load()->chapters.size();
  for (size_t i = 1; i <= lChapters; ++i) {
    PlayUntil([] { return StoryPlayer::State() == "ChapterEnd"; });
    EXPECT_TRUE(StoryDataSO::Load()->chapters[i - 1]->IsIn(State().StoryData().CompletedModules()));
    // The last chapter has no next one to open. Otherwise chapters[i - 1] has just ended, and the
    // zero-based index i is already the next chapter's card.
    if (i == lChapters) break;
    Press("Continue Button");
    game->Seconds(1);
    // The result is ignored, because the question may not come up.
    TapAny({"/Yes Button"});
    OpenChapter(i);
    PlayUntil([] { return StoryPlayer::State() == "Idle"; });

    // Every chapter after the first is thus finished a day later and after another boot, from what
    // was saved.
    game->Skip(TimeSpan::FromDays(1).TotalSeconds());
    Boot();
    Press("Start Button");
  }
}

}  // namespace
}  // namespace zyla
