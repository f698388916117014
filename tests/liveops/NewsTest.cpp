/*
 * Publishes news as title data, loads the home screen and reads what the feed then shows: its
 * stories, pictures, badge, link buttons and spinner. Pictures begin to download when home loads,
 * and opening the feed tries failed ones again, so several tests change the connection or the
 * answers between those two moments. A message that can't be shown is left out with an error in
 * the log and a note to the player, while the others still appear.
 */
#include <chrono>

#include "engine/data/JsonFields.h"
#include "engine/platform/Environment.h"
#include "liveops/support/LiveOpsTest.h"
#include "services/backend/Backend.h"
#include "support/EndlessServer.h"

namespace zyla {
namespace {

using namespace testing;

class NewsTest : public LiveOpsTest {
 protected:
  static NewsFeedMessageData Story(const std::string& aId, const std::string& aImage = "",
                                   const std::string& aCommand = "") {
    // The id doubles as the text of the story, so the texts on screen tell which messages came
    // through.
    return {aId, aImage, {{"en", "Title", aId, "Go"}}, aCommand};
  }
  void Publish(std::vector<NewsFeedMessageData> aMessages) {
    SetTitleData("marketingMessages", ToJson(NewsFeedMessagePayload{std::move(aMessages)}).Dump());
    LoadHome();
  }
};

TEST_F(NewsTest, OpeningClearsTheBadgeUntilThereIsSomethingNew) {
  Publish({Story("a", "runway"), Story("b")});
  EXPECT_TRUE(IsShown("News Badge"));
  Tap("News Button");
  EXPECT_THAT(Texts("Story"), ElementsAre("a", "b"));
  EXPECT_TRUE(IsShown("Picture"));
  EXPECT_FALSE(IsShown("News Badge"));

  Restart();
  // The same ids again aren't news, even after a restart.
  Publish({Story("a", "runway"), Story("b")});
  EXPECT_FALSE(IsShown("News Badge"));
  // One new id is enough for the badge, though another story has gone.
  Publish({Story("a"), Story("c")});
  EXPECT_TRUE(IsShown("News Badge"));
}

TEST_F(NewsTest, OnlyWebAddressesGetAButton) {
  // Two addresses that aren't web pages, a command without an address and an unknown command. Each
  // costs the message its button and logs an error.
  for (const char* lCommand :
       {"url file:///etc/passwd", "url mailto:a@example.com", "url", "run https://example.com"}) {
    Publish({Story("a", "", lCommand)});
    Tap("News Button");
    EXPECT_FALSE(Game().CanTap("Link Button")) << lCommand;
    EXPECT_THAT(Game().TakeErrors(), ElementsAre(HasSubstr("Unable to parse command")));
  }
  Publish({Story("a", "", "url https://example.com/a")});
  Tap("News Button");
  Tap("Link Button");
  // Holds exactly one address, so none of the refused commands opened anything either.
  EXPECT_THAT(Environment::Current().openedUrls, ElementsAre("https://example.com/a"));
}

TEST_F(NewsTest, ABrokenMessageLeavesTheOthersAndANote) {
  const std::pair<NewsFeedMessageData, std::string> lCases[] = {
      {Story(""), "Message '' failed to initialize"},
      {Story("x", "absent"), "Failed to fetch texture 'absent'. HTTP Error: 404"},
      {Story("x", "../Marketing/runway"), "Failed to get texture download URL for image '../Marketing/runway'"},
      {NewsFeedMessageData{.id = "x"}, "No localization available for message 'x'"},
  };
  // The broken message comes first, so one that stopped the loading would take "fine" with it.
  for (const auto& [lBroken, lWhy] : lCases) {
    Publish({lBroken, Story("fine")});
    Tap("News Button");
    EXPECT_THAT(Texts("Story"), ElementsAre("fine"));
    EXPECT_TRUE(Game().Shows("didn't arrive"));
    const std::vector<std::string> lErrors = Game().TakeErrors();
    // Two things are logged: the cause, and that the message was dropped.
    EXPECT_THAT(lErrors, testing::Contains(HasSubstr(lWhy)));
    EXPECT_THAT(lErrors, testing::Contains(HasSubstr("failed to initialize")));
  }
}

TEST_F(NewsTest, OpeningRetriesAFailedDownload) {
  // Makes the first download fail as home loads. The connection is back before the feed opens, so
  // the picture comes from the second try.
  SetOnline(false);
  Publish({Story("a", "runway")});
  Game().TakeErrors();
  SetOnline(true);
  Tap("News Button");
  EXPECT_THAT(Texts("Story"), ElementsAre("a"));
  EXPECT_FALSE(Game().Shows("didn't arrive"));
}

// A picture that never ends is not taken in whole: its message is dropped, as for any picture that didn't arrive.
TEST_F(NewsTest, APictureFarLargerThanAnyIsRefused) {
  const EndlessServer lServer;
  // Changes just the address of the picture, so every other call is answered as usual.
  Backend::Current().garbleAnswer = [&](const std::string& aCall, Json& aData) {
    if (aCall == "GetContentDownloadUrl") aData.Set("URL", lServer.address + "/runway.png");
  };
  Publish({Story("a", "runway"), Story("fine")});
  Tap("News Button");
  // The transfer takes real time, however many frames that is. The home screen's first try may end before the tap or
  // after it, and a try that ended before it is made again as the feed opens: the feed is done when its spinner goes.
  for (const auto lEnd = std::chrono::steady_clock::now() + std::chrono::seconds(20);
       home->Descendant("News Popup")->Descendant("Spinner")->IsActive() && std::chrono::steady_clock::now() < lEnd;) {
    Game().Frames(1);
  }
  EXPECT_THAT(Game().TakeErrors(),
              Contains(HasSubstr("Failed to fetch texture 'runway'. The answer is larger than 16777216 bytes.")));
  // Gives the feed time to show its stories once the spinner has gone.
  Game().Frames(2);
  EXPECT_THAT(Texts("Story"), ElementsAre("fine"));
  EXPECT_TRUE(Game().Shows("didn't arrive"));
}

TEST_F(NewsTest, LoadingEndsWithNoNewsAndSignedOut) {
  // An empty list must still end the wait and say so, not leave the spinner turning.
  Publish({});
  Tap("News Button");
  EXPECT_TRUE(Game().Shows("No news today"));
  EXPECT_FALSE(IsShown("Spinner"));

  SetOnline(false);
  Restart();
  Publish({Story("a", "runway")});
  Tap("News Button");
  EXPECT_FALSE(IsShown("Spinner"));
  EXPECT_THAT(Game().TakeErrors(), testing::Contains(HasSubstr("Not signed in")));
}

TEST_F(NewsTest, MalformedTitleDataOfAnyKindIsLoggedAndBreaksNothing) {
  // High enough for the live event, so that its level isn't what keeps the bad trigger from being
  // used.
  State().match3Level = 20;
  for (const char* lKey : {"marketingMessages", "Inbox", "activeEvents"}) {
    // Broken in three ways: text that isn't JSON, JSON that isn't an object, and an object whose
    // field has the wrong type.
    for (const char* lText : {"{", "7", R"({"messages": 3})"}) {
      // Replaces the whole cache, so one key is bad at a time and the error must name it.
      PlayFabManager::TitleDataCache() = {{lKey, lText}};
      LoadHome();
      EXPECT_THAT(Game().TakeErrors(), testing::Contains(HasSubstr(lKey))) << lText;
      // Opens and closes both panels, to show that they still work on bad data.
      for (const char* lButton : {"News Button", "Close Button", "Inbox Button", "Close Button"}) Tap(lButton);
      Game().TakeErrors();
    }
  }
}

}  // namespace
}  // namespace zyla
