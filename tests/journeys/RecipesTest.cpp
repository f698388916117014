// The routes that docs/levels.md, docs/characters.md and docs/story.md give, line for line in the playtest driver's
// own commands. When one of these fails, the page is wrong too.
#include "fashion/closet/AvatarCreationSceneController.h"
#include "fashion/support/FashionTest.h"
#include "journeys/Journey.h"

namespace zyla {
namespace {

using testing::HasSubstr;

class Recipes : public Journey {
 protected:
  // As the playtest program does: each line, then "settle".
  void Run(std::initializer_list<std::string_view> aLines) {
    for (const std::string_view lLine : aLines) {
      const Json lAnswer = game->Execute(lLine);
      ASSERT_EQ(lAnswer["ok"], true) << lLine << ": " << lAnswer.Dump();
      game->Execute("settle");
    }
  }

  // A prepared save plays the opening; skipped, it leaves the day's popups, which close one at a time.
  void SkipTheOpeningAndThePopups() {
    Run({"tap Start Button", "tap Skip Button"});
    for (int i = 0;; ++i) {
      const Json lAnswer = game->Execute("tap Close Button");
      if (lAnswer["ok"] != true) {
        EXPECT_THAT(lAnswer["why"].AsString(), HasSubstr("no tappable control"));
        break;
      }
      ASSERT_LT(i, 8) << "the popups keep coming";
      game->Execute("settle");
    }
    EXPECT_TRUE(game->CanTap("Level Holder"));
  }

  // Until the card can be tapped, a couple of rows at a time.
  void TapCard(std::string_view aCard) {
    for (int i = 0; game->Execute(fmt::format("tap {}", aCard))["ok"] != true; ++i) {
      ASSERT_LT(i, 20) << aCard << " never came into view";
      Run({"wheel 940 400 -2"});
    }
    game->Execute("settle");
  }
};

TEST_F(Recipes, APreparedSaveReachesItsLevelWhichStartsWithABubble) {
  Boot(R"({"match3Level":59})");
  SkipTheOpeningAndThePopups();
  Run({"tap Level Holder", "tap Play Button (Loss Aversion)"});
  ASSERT_EQ(Scenes::ActiveName(), "Match3");

  const Json lBoard = game->Execute("board");
  EXPECT_EQ(lBoard["swaps"], 12) << "the 60th level, Grand_Finale, allows 12 moves";
  int lBubbles = 0;
  for (const Json& lCell : lBoard["cells"].Items()) lBubbles += lCell["cover"] == "bubble" ? 1 : 0;
  EXPECT_EQ(lBubbles, 1);
  EXPECT_EQ(game->Execute("autoplay")["won"], true) << "with the seed that the level test records";
}

TEST_F(Recipes, ANewItemsCardIsFoundInTheClosetAndDressesTheAvatar) {
  Boot("{}");
  SkipTheOpeningAndThePopups();
  Run({"tap Closet Button", "tap Styles", "tap Category- Tops", "tap Show Shop"});
  EXPECT_FALSE(game->CanTap("silk_blouse")) << "the card is below the first rows, so this proves nothing";
  TapCard("silk_blouse");
  EXPECT_THAT(NamesOf(Scenes::FindOfType<AvatarCreationSceneController>()->Mannequin().EquippedClothingGuids()),
              testing::Contains("silk_blouse"));
}

// The first goal of the chapter, its dialogue a tap a line.
TEST_F(Recipes, AChaptersFirstGoalOpensFromTheGoalsAndItsLinesGoOnATapEach) {
  Boot(R"({"coins":2000,"storyData":"{\"currentChapterId\":\"chapter2\"}"})");
  SkipTheOpeningAndThePopups();
  Run({"tap Goals Holder - Shining Button/Button", "tap Goal Holder(Clone)[0]/Btn"});
  const auto lShown = [this] {
    for (const UiItem& lItem : game->Ui()) {
      if (lItem.name == "Line") return lItem.text;
    }
    return std::string();
  };
  std::vector<std::string> lLines = {lShown()};
  ASSERT_THAT(lLines[0], testing::StartsWith("I've made a list."));
  while (game->CanTap("Next Line") && lLines.size() < 10) {
    Run({"tap Next Line"});
    EXPECT_NE(lShown(), lLines.back()) << "a tap only finished the line";
    lLines.push_back(lShown());
  }
  // The floor is cleared between the second line and the third, and a tap goes on after it as after any line.
  EXPECT_THAT(lLines,
              testing::ElementsAre(testing::_, "That box just sneezed.", testing::StartsWith("There it is!"), ""));
}

TEST_F(Recipes, TheBareBoardTakesSwapsAndSendsTheBotToTrial) {
  Boot();
  const std::string lFile = std::string(ZYLA_SOURCE_FOLDER) + "/content/levels/QV_Crunchy.level";
  Run({"level " + lFile});
  EXPECT_EQ(game->Execute("board")["cells"].Items().size(), 42U);
  Run({"swap 1 1 0 1"});
  const Json lAnswer = game->Execute("autoplay");
  EXPECT_EQ(lAnswer["ok"], false);
  EXPECT_THAT(lAnswer["why"].AsString(), HasSubstr("'trial FILE GAMES'"));
  EXPECT_EQ(game->Execute(fmt::format("trial {} 2", lFile))["spare"].Items().size(), 2U);
}

}  // namespace
}  // namespace zyla
