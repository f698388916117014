/*
 * Runs the story's data classes on small chapters and stories written inline as XML, and checks
 * which goals and cutscenes are open, what counts as done, where characters stand and how modules
 * are named and found. Read turns the text into an asset, Talk and Cutscene build pieces of it,
 * and Chapter puts them together for the tests that share one layout. Those tests depend on the
 * order of its submodules and on its ids, so a change there shifts their expected lists. Reported
 * errors are collected with TakeErrors and compared as whole lists, so an extra report fails a
 * test as well.
 */
#include "engine/data/XmlFields.h"
#include "engine/platform/Random.h"
#include "engine/scene/Template.h"
#include "story/support/StoryTest.h"
#include "story/text/StoryLocalizationManager.h"

namespace zyla {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using ZylaCharacter::ID;
using Ids = std::vector<std::string>;

// The cast gives null if the parsed asset is not a T, and callers dereference the result
// unchecked, so T must be the class that the root element names.
template <class T>
Asset<T> Read(const std::string& aXml) {
  return std::dynamic_pointer_cast<T>(ReadDataAsset(ParseContent(aXml), {}));
}

// The dialogue's id is the owner's with ".talk" added, so Talk("g1", ...) makes "g1.talk". aLine
// goes inside the item's tag and must be attributes, while aTarget goes between tags and must be
// elements. Either may be empty.
std::string Talk(const std::string& aId, const std::string& aLine, const std::string& aTarget = "") {
  return fmt::format(
      R"(<DialogueSequenceEventDataSO id="{}.talk"><lines><item {}><mannequinTargets>{}</mannequinTargets>
                        </item></lines></DialogueSequenceEventDataSO>)",
      aId, aLine, aTarget);
}

// The one character is sent to a target named after the cutscene itself, so that a later placement
// tells which cutscene made it: "c2" with Dorra can come from c2 alone.
std::string Cutscene(const std::string& aId, const std::string& aScene, const std::string& aLine,
                     const std::string& aWho) {
  return fmt::format(
      R"(<CutsceneDataSO id="{}" sceneName="{}"><dialogueSequence>{}</dialogueSequence></CutsceneDataSO>)", aId, aScene,
      Talk(aId, aLine, fmt::format(R"(<item characterId="{}" targetId="{}"/>)", aWho, aId)));
}

// Keeps the order of the modules, so that comparing ids also checks order. Each pointer must be
// set, since it is dereferenced here.
template <class M>
Ids IdsOf(const std::vector<Asset<M>>& aModules) {
  Ids lIds;
  for (const auto& lModule : aModules) lIds.push_back(lModule->id);
  return lIds;
}

class StoryDataTest : public StoryTest {
 protected:
  // Submodules run b1 (g1 required, g2), c1, c2, c3, b2 (g3 required, g4), b3 (g5 required). The
  // first two cutscenes play in the Shop, which is room A, and c3 in the Lane, which is no room of
  // the chapter. Each call parses a new chapter, so a test may change its own.
  static Asset<ChapterDataSO> Chapter() {
    return Read<ChapterDataSO>(
        R"(<ChapterDataSO id="chapter">
      <rooms>
        <item roomID="A" sceneName="Shop"><mannequinTargets><item characterId="Player" targetId="door"/></mannequinTargets></item>
        <item roomID="B" sceneName="Attic"><mannequinTargets><item characterId="Tavi" targetId="stairs"/></mannequinTargets></item>
      </rooms>
      <submodules>
        <GoalBatchDataSO id="b1"><goals>
          <GoalDataSO id="g1" isRequired="true" roomID="B"><eventSequence>)" +
        Talk("g1", R"(mannequinClearMode="All")", R"(<item characterId="Rennie" targetId="g1"/>)") +
        R"(</eventSequence></GoalDataSO><GoalDataSO id="g2"/></goals></GoalBatchDataSO>)" +
        Cutscene("c1", "Shop", "", "Belva") + Cutscene("c2", "Shop", R"(hiddenCharacters="Player")", "Dorra") +
        Cutscene("c3", "Lane", R"(mannequinClearMode="All")", "Corin") + R"(
        <GoalBatchDataSO id="b2"><goals><GoalDataSO id="g3" isRequired="true"/><GoalDataSO id="g4"/></goals></GoalBatchDataSO>
        <GoalBatchDataSO id="b3"><goals><GoalDataSO id="g5" isRequired="true"/></goals></GoalBatchDataSO>
      </submodules></ChapterDataSO>)");
  }
};

TEST_F(StoryDataTest, ShowsGoalsUpToTheFirstBatchThatStillNeedsOne) {
  // With g1 done, b1 still offers g2, and b2 is the first batch with a required goal open, so the
  // list ends with g3 and g4 and leaves out g5. The undone cutscenes between the batches hold
  // nothing back. A limit of 2 cuts the same list to g2 and g3. A limit of 0 reports all required
  // goals done although none is.
  const struct {
    Ids done;
    int limit;
    Ids visible;
    bool allRequiredDone;
  } kCases[] = {
      {{}, 3, {"g1", "g2"}, false},
      {{"g1"}, 3, {"g2", "g3", "g4"}, false},
      {{"g1"}, 2, {"g2", "g3"}, false},
      {{"g1", "g3", "g5"}, 3, {"g2", "g4"}, true},
      {{}, 0, {}, true},
  };
  const auto lChapter = Chapter();
  for (const auto& lCase : kCases) {
    // Starts as the opposite of what is expected, so the check below passes only if the call
    // writes the flag.
    bool lAllDone = !lCase.allRequiredDone;
    lChapter->maxVisibleGoals = lCase.limit;
    EXPECT_EQ(IdsOf(lChapter->GetAvailableGoals(CompletedIds(lCase.done), &lAllDone)), lCase.visible);
    EXPECT_EQ(lAllDone, lCase.allRequiredDone);
  }
}

TEST_F(StoryDataTest, AChapterNeedsItsRequiredGoalsAndCutscenes) {
  const auto lChapter = Chapter();
  // Everything required but c3 is done, and the optional g2 and g4 are left out throughout, so the
  // last cutscene alone decides the result.
  CompletedIds lDone(Ids{"g1", "g3", "g5", "c1", "c2"});
  EXPECT_FALSE(lChapter->CheckIsComplete(lDone));
  lDone.Add("c3");
  EXPECT_TRUE(lChapter->CheckIsComplete(lDone));
  // The share counts goals, optional ones included, and not cutscenes: g1, g3 and g5 out of five
  // goals make 3 / 5 = 0.6.
  EXPECT_FLOAT_EQ(lChapter->GetPercentComplete(lDone), 0.6F);
  EXPECT_FALSE(lChapter->HasBeenStarted({}));
  // A finished event inside a goal is enough to count as a start, though g1 itself is not
  // complete.
  EXPECT_TRUE(lChapter->HasBeenStarted(CompletedIds(Ids{"g1.talk"})));
}

TEST_F(StoryDataTest, ACutsceneWaitsForItsBatchAndASkipStopsAtAnotherScene) {
  const auto lChapter = Chapter();
  // Index 1 is g2, the optional goal of b1. Finishing it opens no cutscene while the required g1
  // is undone. Once g1 and c1 are done, the next one is c2.
  const auto lOptional = GoalsOf(*lChapter)[1];
  EXPECT_EQ(lChapter->TryGetNextPlayableCutscene(*lOptional, {}), nullptr);
  EXPECT_EQ(lChapter->TryGetNextPlayableCutscene(*lOptional, CompletedIds(Ids{"g1", "c1"}))->id, "c2");

  CompletedIds lDone;
  CharacterPlacement lStage{{ID::Player, "door"}};
  // Index 1 is c1, behind the batch b1. The skip completes c1 and c2, which share the Shop, and
  // stops before c3 because that plays in the Lane.
  EXPECT_TRUE(lChapter->SkipRemainingCutsceneChain(*ModuleAs<CutsceneDataSO>(lChapter->submodules[1]), lStage,
                                                   [&](const std::string& aId) { return lDone.Add(aId); }));
  EXPECT_THAT(lDone.ToVector(), ElementsAre("c1", "c2"));
  // The skipped cutscenes still change the stage: c2 hides the player who stood at the door, and
  // Belva, whom c1 brought, does not stay for Dorra's entrance.
  EXPECT_THAT(lStage.Keys(), ElementsAre(ID::Dorra));
}

TEST_F(StoryDataTest, ReplaysCompletedDialoguesInTheirOwnRooms) {
  using At = MannequinTargetSettings;
  const auto lChapter = Chapter();
  // With nothing completed, a room holds the characters that its own entry in the chapter lists.
  EXPECT_THAT(lChapter->CalculateCurrentMannequinPositions({})[RoomID::B].values, ElementsAre(At{"stairs", ID::Tavi}));
  // The callback may be left out when just the count matters. A chapter with nothing done already
  // counts one room.
  EXPECT_EQ(lChapter->IterateVisitedRooms(State().StoryData()), 1);

  // The goal's id is enough to replay its dialogue, without "g1.talk". That dialogue clears room
  // B, so Tavi leaves the stairs and Rennie stands there alone. In room A, c2 hides the player and
  // places Dorra. c3 clears its stage too, but the Lane belongs to neither room, so Dorra stays.
  State().StoryData().SetModulesCompleted({"g1", "c2", "c3"});
  lChapter->SetAllRoomDataForChapter(State().StoryData());
  EXPECT_THAT(State().StoryData().GetRoomSaveData("chapter", RoomID::A)->mannequinTargets,
              ElementsAre(At{"c2", ID::Dorra}));
  EXPECT_THAT(State().StoryData().GetRoomSaveData("chapter", RoomID::B)->mannequinTargets,
              ElementsAre(At{"g1", ID::Rennie}));
  std::vector<RoomID> lVisited;
  EXPECT_EQ(lChapter->IterateVisitedRooms(State().StoryData(), [&](RoomID aRoom) { lVisited.push_back(aRoom); }), 2);
  // The rooms come in the order of g1 and c2 in the chapter, not in that of its room list, where A
  // is first.
  EXPECT_THAT(lVisited, ElementsAre(RoomID::B, RoomID::A));
}

TEST_F(StoryDataTest, EachStagingStepStartsFromWhatItsClearModeKeeps) {
  using At = MannequinTargetSettings;
  using enum MannequinClearType;
  // Tavi is in all three lists at different spots, so a result shows which list won: "stairs" from
  // before, "shelf" from the defaults, "window" from the line.
  const std::vector<At> lBefore = {{"stairs", ID::Tavi}, {"door", ID::Player}, {"bench", ID::Dorra}};
  const std::vector<At> lDefaults = {{"counter", ID::Mirelle}, {"shelf", ID::Tavi}};
  const std::vector<At> lLine = {{"window", ID::Tavi}, {"easel", ID::Rennie}};
  const struct {
    MannequinClearType mode;
    ID hidden;
    std::vector<At> after;
  } kCases[] = {
      {Ignore, ID::None, {{"window", ID::Tavi}, {"door", ID::Player}, {"bench", ID::Dorra}, {"easel", ID::Rennie}}},
      {Ignore, ID::Player | ID::Rennie, {{"window", ID::Tavi}, {"bench", ID::Dorra}}},
      {RoomDefaults, ID::None, {{"counter", ID::Mirelle}, {"window", ID::Tavi}, {"easel", ID::Rennie}}},
      {RoomDefaults, ID::Mirelle, {{"window", ID::Tavi}, {"easel", ID::Rennie}}},
      {All, ID::None, lLine},
      {AllExceptPlayer, ID::None, {{"door", ID::Player}, {"window", ID::Tavi}, {"easel", ID::Rennie}}},
      {AllExceptPlayer, ID::Player, lLine},
  };
  // Results are compared in order. Under Ignore, Tavi changes spot but keeps the first place in
  // the list, and Rennie is added at the end. Hiding applies last of all to every source: Rennie
  // is dropped though the line itself brings Rennie in, and Mirelle though the defaults do.
  for (const auto& lCase : kCases) {
    MannequinTargetSettingsArray lPlacement{lBefore};
    lPlacement.Append(lLine, lDefaults, lCase.mode, lCase.hidden);
    EXPECT_EQ(lPlacement.values, lCase.after) << EnumName(lCase.mode) << " hiding " << EnumName(lCase.hidden);
  }
}

TEST_F(StoryDataTest, MissingEventsAreDroppedInOrderAndRepeatedIdsAreReported) {
  const auto lStory = Read<StoryDataSO>(R"(<StoryDataSO><chapters><ChapterDataSO id="c"><submodules>
    <GoalBatchDataSO id="b"><goals><GoalDataSO id="g"><eventSequence>
      <DialogueSequenceEventDataSO id="talk"/><item value="none"/><SocialMediaEventDataSO id="photo"/><CleanRoomEventDataSO id="g"/>
    </eventSequence></GoalDataSO></goals></GoalBatchDataSO></submodules></ChapterDataSO></chapters></StoryDataSO>)");
  const auto lGoal = GoalsOf(*lStory->chapters[0])[0];
  // The item with the value "none" leaves no gap, and the other events keep their order.
  EXPECT_THAT(IdsOf(lGoal->eventSequence), ElementsAre("talk", "photo", "g"));
  EXPECT_EQ(lGoal->DetermineGoalType(), GoalType::SocialMedia);
  // The event "g" repeats its goal's id, which spoils the whole lookup: even "talk", whose id is
  // unique, is not found.
  EXPECT_EQ(lStory->GetModuleBuId("talk"), nullptr);
  EXPECT_THAT(Game().TakeErrors(), ElementsAre(HasSubstr("Error initializing story modules lookup:")));
}

// A module is named after its name and its id, which both must be free of the delimiter between them.
TEST_F(StoryDataTest, ModulesAreNamedByNameAndIdAndNeitherMayHoldTheDelimiter) {
  const auto lStory = Read<StoryDataSO>(R"(<StoryDataSO><chapters><ChapterDataSO id="c" displayName="Opening Night">
    <submodules><GoalBatchDataSO id="b"><goals><GoalDataSO id="g" displayName="Fix_the_sign"><eventSequence>
      <DialogueSequenceEventDataSO id="talk"/></eventSequence></GoalDataSO></goals></GoalBatchDataSO></submodules>
    </ChapterDataSO></chapters></StoryDataSO>)");
  const auto lChapter = lStory->chapters[0];
  const auto lGoal = GoalsOf(*lChapter)[0];
  const auto& lTalk = *lGoal->eventSequence[0];
  EXPECT_EQ(lChapter->Name(), "Opening Night_c");
  EXPECT_EQ(lChapter->GetNameWithoutId(), "Opening Night");
  // Underscores in a display name become dashes, because the underscore parts name and id. Two of
  // them in one name give a single report.
  EXPECT_EQ(lGoal->Name(), "Fix-the-sign_g");
  EXPECT_EQ(lGoal->GetNameWithoutId(), "Fix-the-sign");
  EXPECT_THAT(Game().TakeErrors(), ElementsAre("Name cannot contain the character '_'. Replaced with '-'"));
  // Without a display name, the module is named "New" and its class. ToString still shows the
  // display name as empty.
  EXPECT_EQ(lTalk.GetNameWithoutId(), "NewDialogueSequenceEventDataSO");
  EXPECT_EQ(lTalk.ToString(), "DisplayName: , Id: talk");

  // A name needs exactly one delimiter to be split: the first of these has none, the second has
  // two, and the last is empty.
  for (const char* lBadName : {"Opening Night", "Opening_Night_c", ""}) {
    lChapter->SetName(lBadName);
    EXPECT_THROW(lChapter->GetNameWithoutId(), Error) << lBadName;
  }
  // The chapter still bears the empty name from the loop, which Validate accepts. It does refuse
  // an id that holds the delimiter.
  EXPECT_NO_THROW(lStory->Validate());
  lGoal->id = "goal_1";
  EXPECT_THROW(lStory->Validate(), Error);
}

// The first non-dialogue event decides a goal's type, even when its class has none.
TEST_F(StoryDataTest, AGoalsTypeAndTheIndexOfItsEventsGoByItsSequence) {
  const auto lStory = Read<StoryDataSO>(R"(<StoryDataSO><chapters><ChapterDataSO id="c"><submodules>
    <GoalBatchDataSO id="b"><goals>
      <GoalDataSO id="dress"><eventSequence><DialogueSequenceEventDataSO id="t1"/>
        <CustomizeCharacterEventDataSO id="d1"/><CleanRoomEventDataSO id="k1"/></eventSequence></GoalDataSO>
      <GoalDataSO id="talk"><eventSequence><DialogueSequenceEventDataSO id="t2"/></eventSequence></GoalDataSO>
      <GoalDataSO id="street"><eventSequence><StreetGoalDataSO id="s1"/><CleanRoomEventDataSO id="k2"/></eventSequence>
      </GoalDataSO><GoalDataSO id="empty"/>
    </goals></GoalBatchDataSO></submodules></ChapterDataSO></chapters></StoryDataSO>)");
  const auto lGoals = GoalsOf(*lStory->chapters[0]);
  // The dialogue t1 is passed over and d1 decides, so the cleaning event after it has no say. In
  // the third goal s1 decides in the same way, and the result is None in spite of k2.
  EXPECT_EQ(lGoals[0]->DetermineGoalType(), GoalType::CustomizeCharacter);
  EXPECT_EQ(lGoals[1]->DetermineGoalType(), GoalType::None);
  EXPECT_EQ(lGoals[2]->DetermineGoalType(), GoalType::None);
  EXPECT_EQ(lGoals[3]->DetermineGoalType(), GoalType::None);
  // The index counts dialogues too, so k1 is at 2. An event of another goal gives -1.
  EXPECT_EQ(lGoals[0]->IndexOfEvent(*lGoals[0]->eventSequence[2]), 2);
  EXPECT_EQ(lGoals[0]->IndexOfEvent(*lGoals[1]->eventSequence[0]), -1);
}

// Rooms are found by exact scene name, and the first room of an id wins.
TEST_F(StoryDataTest, ARoomIsFoundByItsExactSceneAndTheFirstOfAnIdWins) {
  const auto lChapter = Read<ChapterDataSO>(R"(<ChapterDataSO id="c"><rooms><item roomID="A" sceneName="Shop"/>
    <item roomID="B" sceneName="Attic"/><item roomID="A" sceneName="Cellar"/></rooms></ChapterDataSO>)");
  EXPECT_EQ(lChapter->GetSceneForRoomID(RoomID::A), "Shop");
  EXPECT_EQ(lChapter->TryGetRoomIdForScene("Attic"), RoomID::B);
  // Letter case matters, and the Cellar is not found because room A already has the Shop. These
  // two misses are silent, while asking for the scene of an unlisted room reports an error and
  // returns an empty name.
  EXPECT_EQ(lChapter->TryGetRoomIdForScene("attic"), RoomID::None);
  EXPECT_EQ(lChapter->TryGetRoomIdForScene("Cellar"), RoomID::None);
  EXPECT_EQ(lChapter->GetSceneForRoomID(RoomID::C), "");
  EXPECT_THAT(Game().TakeErrors(), ElementsAre(R"([ChapterDataSO] No scene found in chapter "" for room id: C)"));
  // The chapter's own id among the completed ones counts as a start, even with no submodules.
  EXPECT_TRUE(lChapter->HasBeenStarted(CompletedIds(Ids{"c"})));
}

TEST_F(StoryDataTest, StreetGoalsAreDrawnByRankAndSeedWithoutTouchingTheSharedGenerator) {
  std::string lGoals;
  for (const char* lRank : {"E", "c", "?", "D", "B", ""}) {
    lGoals += fmt::format(R"(<StreetGoalDataSO id="s{0}"><dependencies rankLetter="{0}"/></StreetGoalDataSO>)", lRank);
  }
  const auto lStory = Read<StoryDataSO>("<StoryDataSO><streetGoals>" + lGoals + "</streetGoals></StoryDataSO>");
  // At rank index 2 the goals of E, D and C are open and that of B is not. A small letter counts
  // like a capital, and a goal with an unknown or empty rank is drawn as well.
  State().Followers().SetCurrentRankIndex(2);
  // A copy of the generator's state, compared at the end to show that the draw took no number from
  // it.
  const Random lBefore = Random::Shared();
  // The first argument is the seed and the second the most to draw: 9 gives just the five open
  // goals. The same seed with 2 gives the first two of that draw, and seed 8 another order.
  const Ids lDraw = IdsOf(lStory->GetRandomStreetGoals(7, 9));
  EXPECT_THAT(lDraw, testing::UnorderedElementsAre("sE", "sc", "s?", "sD", "s"));
  EXPECT_EQ(IdsOf(lStory->GetRandomStreetGoals(7, 2)), Ids(lDraw.begin(), lDraw.begin() + 2));
  EXPECT_NE(IdsOf(lStory->GetRandomStreetGoals(8, 9)), lDraw);
  EXPECT_EQ(Random::Shared(), lBefore);
}

// A scene's target that the story's event does not name is reported at the scene's line, with the screenplay's.
TEST_F(StoryDataTest, ATargetThatTheStoryDoesNotNameIsReportedWithBothPlaces) {
  // The first target names a real event but an id unknown to it, and the second an event that does
  // not exist, so its id is not judged. The screenplay's line number is left open in the pattern,
  // so that edits to the story do not break the test.
  EXPECT_THAT(
      Template::Parse("<Object>\n<CleanRoomEventTarget id=\"dust\" eventSourceId=\"chapter1.clean.junk\"/>\n"
                      "<CleanRoomEventTarget id=\"junk\" eventSourceId=\"chapter1.clean.jnuk\"/>\n</Object>")
          ->Mistakes(),
      testing::ElementsAre(testing::MatchesRegex("text:2: id: the story's event \"chapter1.clean.junk\" at "
                                                 "content/story/chapter1.story:[0-9]+ has no target \"dust\", only .*"),
                           "text:3: eventSourceId: the story has no event \"chapter1.clean.jnuk\""));
}

TEST_F(StoryDataTest, EveryLineOfTheGamesStoryHasItsText) {
  const auto lDialogues = StoryDataSO::Load()->GetModulesOfType<DialogueSequenceEventDataSO>();
  // Without this, a story that yields no dialogues would pass, since the loops would check
  // nothing.
  ASSERT_FALSE(lDialogues.empty());
  for (const auto& lDialogue : lDialogues) {
    for (const LineData& lLine : lDialogue->lines) {
      const std::string lKey = Loc_Dialogue::GetLineKey(*lDialogue, lLine);
      EXPECT_EQ(StoryLocalizationManager::GetTextForStoryModuleField(*lDialogue, lKey), lLine.text);
    }
  }
}

TEST_F(StoryDataTest, ASequencePlayerReportsEachStep) {
  const std::string lLetters = "abc";
  std::string lHeard;
  const auto lPlayer = std::make_shared<SequencePlayer<char>>(lLetters);
  lPlayer->onSequenceStart = {Me(), [&] { lHeard += '['; }};
  lPlayer->onElementStart = {Me(), [&](char c) { lHeard += c; }};
  lPlayer->onElementComplete = {Me(), [&] { lHeard += '.'; }};
  lPlayer->onSequenceComplete = {Me(), [&] { lHeard += ']'; }};

  lPlayer->Play();
  // Play starts "a", the first two calls finish a letter and start the next, and the third
  // finishes "c" and the sequence. The fourth finds nothing playing and adds nothing.
  for (int i = 0; i < 4; ++i) lPlayer->Next();
  EXPECT_EQ(std::exchange(lHeard, ""), "[a.b.c.]");
  // The flag says whether the start of the sequence is reported, so no "[" is heard here. Stop
  // then reports the end of both the letter and the sequence.
  lPlayer->PlayFrom('b', false);
  lPlayer->Stop(CompleteHandlerType::ElementAndSequence);
  EXPECT_EQ(std::exchange(lHeard, ""), "b.]");
  // Nothing follows "c", so the sequence opens and closes at once: "[]". An element that is not in
  // the sequence ends it at once too, and with the flag off that adds just "]".
  lPlayer->PlayAfter('c', true);
  lPlayer->PlayFrom('x', false);
  EXPECT_EQ(lHeard, "[]]");
  EXPECT_FALSE(lPlayer->IsPlaying());
}

}  // namespace
}  // namespace zyla
