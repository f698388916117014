/*
 * Checks how a line of dialogue is filled in, typed out and laid out on the screen. The text test
 * calls FillTextVariables alone, with no scene. The others run the game: one taps through the
 * opening cutscene, the other hands made-up lines straight to UIDialogueHandler and lists the
 * parts that are open after each.
 */
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "story/dialogue/DialogueParts.h"
#include "story/dialogue/UIDialogueHandler.h"
#include "story/screens/ScreensTest.h"

namespace zyla {
namespace {

using ZylaCharacter::ID;
using DialogueScreenTest = ScreensTest;

TEST(TextVariablesTest, FillsInPronounsAndTheNameAndLeavesTheRest) {
  const std::string lLine =
      "[P_SUBJECT] [P_SUBJECT-IS-ARE] [P_OBJECT] [P_POSSESSIVE] [P_POSSESSIVE_PREP] [P_REFLEXIVE]";
  EXPECT_EQ(FillTextVariables(lLine, "", PronounType::NonBinary), "they they're them theirs their themself");
  EXPECT_EQ(FillTextVariables(lLine, "", PronounType::Male), "he he's him his his himself");
  // A number with no pronoun type of its own ends up with the she/her forms instead of leaving
  // gaps.
  EXPECT_EQ(FillTextVariables(lLine, "", static_cast<PronounType>(7)), "she she's her hers her herself");
  // The name here looks like a variable and must come out as typed, so what is filled in isn't
  // searched again. An unknown tag and a lone bracket stay as they are.
  EXPECT_EQ(FillTextVariables("[PLAYERNAME] [who] [", "[P_OBJECT]", PronounType::Male),
            "<color=#F13690><noparse>[P_OBJECT]</noparse></color> [who] [");
  EXPECT_EQ(FillTextVariables("[PLAYERNAME] said [P_SUBJECT] would come", "Ana", PronounType::NonBinary),
            "<color=#F13690><noparse>Ana</noparse></color> said they would come");
  // Only the inner pair of brackets belongs to the variable, so the outer pair survives. Case
  // matters, and a tag that is never closed is plain text.
  EXPECT_EQ(FillTextVariables("[[P_OBJECT]] [p_object] [P_REFLEXIVE", "", PronounType::Female),
            "[her] [p_object] [P_REFLEXIVE");
}

TEST_F(DialogueScreenTest, OneTapCompletesALineAndTheNextAdvances) {
  OpenHome();
  AwaitState("Cutscene");
  Text& lLine = The<Text>("Narrator Box/Body/Frame/Line");
  const Image& lArrow = The<Image>("Narrator Box/Body/Frame/Arrow");
  // The arrow shows once a line is written out, and goes as the next one comes.
  EXPECT_TRUE(Game().WaitUntil([&] { return lArrow.color.a == 1; }));
  // Settling waits for a line to finish typing, so these taps step frames themselves.
  const std::string lFirst = lLine.GetText();
  Game().Tap("Next Line");
  // Two frames bring the next line in but are too few to write it out, which the assertions below
  // make sure of.
  Game().Frames(2);
  const std::string lSecond = lLine.GetText();
  ASSERT_NE(lSecond, lFirst);
  ASSERT_LT(lLine.visibleCharacters, lLine.CharacterCount());
  EXPECT_LT(lArrow.color.a, 1);

  // While the line is still being typed, a tap shows the rest of it and stays on it. Only a tap on
  // a finished line moves on.
  Game().Tap("Next Line");
  EXPECT_EQ(lLine.GetText(), lSecond);
  EXPECT_EQ(lLine.visibleCharacters, lLine.CharacterCount());
  EXPECT_TRUE(Game().WaitUntil([&] { return lArrow.color.a == 1; }));

  Press("Next Line");
  EXPECT_FALSE(Game().Shows(lSecond));

  Press("Skip Button");
  AwaitState("Idle");
}

TEST_F(DialogueScreenTest, FollowsChangesOfTopicSideAndSpeaker) {
  RestBefore("1.1.1");
  const auto lTalk = std::make_shared<DialogueSequenceEventDataSO>();
  // The second line changes nothing but the topic. The third drops the topic, gives the word to
  // the other side and moves Tavi across, and the fourth leaves the narrator alone.
  lTalk->lines = {
      {Speaker::Right, StoryItem::ID::BeeCupcake, {ID::Player}, {ID::Tavi}},
      {Speaker::Right, StoryItem::ID::EscapeKey, {ID::Player}, {ID::Tavi}},
      {Speaker::Left, StoryItem::ID::None, {ID::Tavi}, {ID::Mirelle}},
      {Speaker::Left, StoryItem::ID::None, {ID::Narrator}, {}},
  };
  const std::vector<std::vector<std::string>> lExpected = {
      {"Left Portrait", "Right Portrait", "Topic Box", "Right Box"},
      {"Left Portrait", "Right Portrait", "Topic Box", "Right Box"},
      {"Left Portrait", "Right Portrait", "Left Box"},
      {"Narrator Box"},
  };
  auto& lDisplay = The<UIDialogueHandler>("Dialogue");
  lDisplay.Open();
  for (size_t i = 0; i < lExpected.size(); ++i) {
    lDisplay.UpdateDisplay(lTalk, lTalk->lines[i]);
    // Parts of the previous line may still be closing, so they get time to finish before the open
    // ones are listed.
    Game().Settle();
    std::vector<std::string> lOpen;
    for (const auto& lPart : Scenes::Find("Parts")->GetAllInChildren<OpenCloseComponentBase>()) {
      if (lPart->IsOpen()) lOpen.push_back(lPart->Name());
    }
    // The order counts too: the names have to come in the order in which the parts are found under
    // "Parts".
    EXPECT_EQ(lOpen, lExpected[i]) << "line " << i;
    if (i == 2) EXPECT_THAT(Scenes::Find("Tavi Portrait")->Path(), testing::HasSubstr("Left Portrait"));
  }
}

}  // namespace
}  // namespace zyla
