// The win's reward meter over a long evening of levels in one process: each one entered from the home screen, some
// lost first and continued for an ad, each claimed at another moment of the needle's swing, with the event's
// leaderboard after the win.
#include <optional>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Text.h"
#include "journeys/Journey.h"
#include "match3/board/Match3GameBoard.h"
#include "match3/level/Match3Controller.h"
#include "state/PersistentGameData.h"
#include "state/analytics/AnalyticsManager.h"

namespace zyla {
namespace {

using Outcome = Match3Controller::Outcome;

// What the card offers, read from its texts.
struct Offer {
  std::string multiplier;
  int bucks = 0;
};

class RewardMeterJourney : public Journey {
 protected:
  void CountAdRequests() {
    AnalyticsManager::OnEventLogged().Add(this, [this](const AnalyticsEvent& a) {
      if (a.eventName == "video_ad_watch") ++adRequests;
    });
  }

  static Match3Controller& Level() { return *Scenes::FindOfType<Match3Controller>(); }
  static int Bucks() { return State().ZylaBucks().Value(); }
  static std::string TextOf(std::string_view aPath) { return Scenes::Find(aPath)->Get<Text>()->GetText(); }

  void PressWhenShown(std::string_view aName) {
    ASSERT_TRUE(game->WaitUntil([&] { return game->CanTap(aName); })) << aName;
    Press(aName);
  }

  void StartLevelFromHome() {
    DismissPopups();
    PressWhenShown("Level Holder");
    Press(game->CanTap("Play Button (Loss Aversion)") ? "Play Button (Loss Aversion)" : "Play Button");
  }

  void Deal(int aMoves, int aHearts) {
    Level().InitializeExternalLevel(
        Match3LevelData::Parse(fmt::format("moves {}\ngoals heart {}{}", aMoves, aHearts, kThreeHeartsBoard)), 0, true);
    game->Settle();
    const Match3GameBoard& lBoard = *Level().GetGameBoard();
    game->Drag(lBoard.ScreenPositionOf({1, 0}), lBoard.ScreenPositionOf({1, 1}));
    ASSERT_TRUE(game->WaitUntil([] { return Level().CurrentOutcome() != Outcome::Undecided; }));
  }

  void SitThroughAd() {
    ASSERT_TRUE(game->WaitUntil([&] { return game->CanTap("Skip Ad Button"); }, 5));
    ASSERT_TRUE(game->WaitUntil([&] { return !game->Shows("Sandbox Ad"); }));
  }

  // Every loss is continued for an ad, and the bot plays the moves it gives.
  void PlayOnUntilWon() {
    for (int i = 0; i < 10 && Level().CurrentOutcome() == Outcome::Lost; ++i) {
      game->Settle();
      PressWhenShown(game->CanTap("Streak Ad Button") ? "Streak Ad Button" : "Moves Ad Button");
      SitThroughAd();
      game->Settle();
      game->Execute("autoplay");
    }
    ASSERT_EQ(Level().CurrentOutcome(), Outcome::Won);
  }

  static Offer OnTheCard() {
    const std::string lAmount = TextOf("Claim Button/Claim Amount");
    return {TextOf("Claim Button/Label"), std::stoi(lAmount.substr(lAmount.rfind('+') + 1))};
  }

  // As a finger does it: down, held for a tenth of a second, and up.
  void TapWithFinger(std::string_view aName) {
    const std::vector<UiItem> lControls = game->Ui();
    const auto lControl = std::ranges::find_if(lControls, [&](const UiItem& a) { return a.path.ends_with(aName); });
    ASSERT_NE(lControl, lControls.end()) << aName;
    Input::FeedPress(0, lControl->rect.Center());
    game->Frames(6);
    Input::FeedRelease(0, lControl->rect.Center());
    game->Frames(1);
  }

  int adRequests = 0;
};

TEST_F(RewardMeterJourney, EachMultipliedClaimPaysWhatTheCardShowedAtTheTapForOneAd) {
  Boot(R"({"match3Level": 49, "livesInfiniteTime": 100000})");
  EnterHome();
  CountAdRequests();
  // From the first frame the claim can be taken to the needle at rest: speeding up, at full tilt, turning back.
  for (const int lFramesIn : {0, 14, 21, 29, 38, 57, 77, 100, 121, 140, 300}) {
    SCOPED_TRACE(fmt::format("{} frames into the swing", lFramesIn));
    StartLevelFromHome();
    const bool lLosesFirst = lFramesIn % 2 == 1;
    Deal(lLosesFirst ? 1 : 8, lLosesFirst ? 6 : 3);
    PlayOnUntilWon();
    ASSERT_TRUE(game->WaitUntil([&] { return game->CanTap("Claim Button"); }));
    game->Frames(lFramesIn);

    const Offer lShown = OnTheCard();
    const int lBefore = Bucks();
    adRequests = 0;
    TapWithFinger("Claim Button");
    EXPECT_EQ(OnTheCard().multiplier, lShown.multiplier) << "the needle stops where the finger found it";
    SitThroughAd();
    if (game->CanTap("Claim Button")) game->Tap("Claim Button");  // again, while the claim waits
    ASSERT_TRUE(game->WaitUntil([&] { return game->CanTap("Continue Button"); }));
    EXPECT_EQ(Bucks() - lBefore, lShown.bucks) << lShown.multiplier;
    EXPECT_EQ(adRequests, 1);

    Press("Continue Button");
    PressWhenShown("Leaderboard Continue");
    ASSERT_TRUE(game->WaitUntil([] { return Scenes::ActiveName() == "Location"; }));
  }
  EXPECT_EQ(State().match3Level, 60);
}

}  // namespace
}  // namespace zyla
