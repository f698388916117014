/*
 * Packs small screenplays with the real Build in a temporary folder and checks either the errors
 * it returns or the story XML it writes. Pack puts down scenes, an item catalogue and two chapter
 * files, runs the build, hands back its errors and keeps the parsed story in the fixture. The
 * tests then read ids, speakers and rewards out of that stored story, so a successful Pack has to
 * come before any look at it.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/platform/Xml.h"
#include "packer/Build.h"
#include "support/TempFolder.h"

namespace zyla::packer {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kOpening = "CHAPTER One\nROOM A Shop\nBATCH First\nGOAL 1 Zyla's Key\nTavi: Hello!\n";

class ScreenplayTest : public testing::Test {
 protected:
  // Each call writes the same paths again and runs a new Build over the same cache folder, so one
  // test can pack many times. An empty aSecond still writes chapter2.story, as an empty file.
  std::vector<std::string> Pack(const std::string& aFirst, const std::string& aSecond = "") const {
    // Shop is the first chapter's room and Hall is the second's in the tests that give one. Pier
    // belongs to no chapter, which is why a chatterbox may be set there.
    for (const char* lScene : {"Shop", "Hall", "Pier"})
      folder.Write(fmt::format("content/scenes/{}.xml", lScene), "<Scene/>");
    WriteCatalogue({"heart-tee", "blue-jeans"});
    folder.Write("content/story/chapter1.story", kOpening + aFirst);
    folder.Write("content/story/chapter2.story", aSecond);
    Build lBuild(folder / "content", folder / "cache");
    lBuild.Run(folder / "out");
    const auto& lEntries = lBuild.Base().Entries();
    // A build without a story entry leaves the story of an earlier call in place, so check the
    // returned errors before reading it.
    if (lEntries.contains("data/story/Story.xml"))
      story = *XmlElement::Parse(lEntries.at("data/story/Story.xml").bytes, "");
    return lBuild.Errors();
  }

  // A catalogue that the packer accepts, of items named as their ids.
  void WriteCatalogue(const std::vector<std::string>& aItems) const {
    std::string lItems;
    std::string lNames;
    for (const std::string& lItem : aItems) {
      // The symbol id, the sprite name in the payload and the iconName in the inventory must
      // agree: for heart-tee all three lead to heart-tee/icon.
      folder.Write(fmt::format("content/bundles/clothing/art/{}.svg", lItem),
                   R"(<svg data-pivot="0 0"><symbol id="icon" viewBox="-5 -5 10 10"><circle r="5"/></symbol></svg>)");
      folder.Write(fmt::format("content/bundles/clothing/data/{}.xml", lItem),
                   fmt::format("<SpriteAssetPayload><itemSprites><item sprite='{}/icon'/></itemSprites>"
                               "</SpriteAssetPayload>",
                               lItem));
      // Doubled braces are fmt's way to write a single one. The separator is empty only while the
      // list is, so no comma leads or trails in the JSON array.
      lItems += fmt::format(R"({}{{"myGuid": "{}", "contentName": "{}", "iconName": "{}/icon", )"
                            R"("assetBundleName": "clothing"}})",
                            lItems.empty() ? "" : ", ", lItem, lItem, lItem);
      lNames += fmt::format("<string><Id>{}_{}</Id><en>{}</en></string>", lItem, lItem, lItem);
    }
    folder.Write("content/bundles/master_inventory/files/MasterInventory.json", "{\"content\": [" + lItems + "]}");
    folder.Write("content/files/Localization/Text/InventoryLocalizationData.xml", "<strings>" + lNames + "</strings>");
  }

  // Nothing is checked on the way down, so this may be called only after a Pack that produced a
  // chapter with a goal.
  const XmlElement& FirstGoal() const {
    return story.Child("chapters")->children[0].Child("submodules")->children[0].Child("goals")->children[0];
  }

  TempFolder folder;
  // Mutable because Pack is const and still stores its result here.
  mutable XmlElement story;
};

TEST_F(ScreenplayTest, DerivesIdsAndPutsSpeakersOnTheirSides) {
  ASSERT_THAT(Pack("Player (Sad): Hi.\nRennie (left): Me too.\nTavi (alone): Just me.\nNarrator: Later.\nTavi: Again!\n"
                   "CLEAN junk dust\nTavi: Done."),
              testing::IsEmpty());
  std::vector<std::string> lIds;
  for (const XmlElement& lEvent : FirstGoal().Child("eventSequence")->children)
    lIds.push_back(lEvent.AttributeOr("id"));
  // The title "Zyla's Key" becomes zylas-key: lower case, without the apostrophe, with a hyphen
  // for the space. CLEAN splits the conversation into talk1 and talk2, and takes its own id from
  // its first word, junk.
  EXPECT_THAT(lIds, ElementsAre("chapter1.zylas-key.talk1", "chapter1.clean.junk", "chapter1.zylas-key.talk2"));

  std::vector<std::string> lSides;
  for (const XmlElement& lLine : FirstGoal().Child("eventSequence")->children[0].Child("lines")->children) {
    // Writes each speech as left character, an arrow towards the speaker, right character.
    // "Player<Tavi" means that Player speaks on the left while Tavi stands on the right.
    lSides.push_back(lLine.Child("characterLeft")->AttributeOr("id") +
                     (lLine.AttributeOr("speaker") == "Left" ? "<" : ">") +
                     lLine.Child("characterRight")->AttributeOr("id"));
  }
  // Tavi opens on the right and stays there while Player, then Rennie, take the left. "(alone)"
  // empties the other side, and the Narrator clears Tavi away until she speaks again.
  EXPECT_THAT(lSides, ElementsAre(">Tavi", "Player<Tavi", "Rennie<Tavi", ">Tavi", "Narrator<", ">Tavi"));
}

TEST_F(ScreenplayTest, RefusesWhatCouldNotBePlayedAndSaysWhere) {
  const std::pair<const char*, const char*> kCases[] = {
      {"GOAL 2 Zyla's key\nTavi: Hi.", "story:6: the id \"chapter1.zylas-key\" is used twice"},
      {"GOAL 1 Other\nTavi: Hi.", "story:6: the task number 1 is used twice"},
      {"GOAL 2 Other\nid chapter1.old_name\nTavi: Hi.", "story:6: the id \"chapter1.old_name\" holds a '_'"},
      {"BATCH Second\nGOAL 2 Extra\noptional\nTavi: Hi.", "story:6: a batch needs a required goal"},
      {"GOAL 2 Nothing", "story:6: the goal is empty"},
      {"CUTSCENE Silence", "story:6: the dialogue is empty"},
      {"cost 7", "story:6: no goal can cost 7"},
      {"colour red", "story:6: GOAL has no property"},
      {"DECORATE sofa", "story:6: DECORATE takes one target"},
      {"PHOTO front back", "story:6: PHOTO takes one target"},
      {"Zyla: Surprise!", "story:6: unknown speaker \"Zyla\""},
      {"Tavi: Hi, [NAME].", "story:6: unknown text variable \"NAME\""},
      {"GOAL 2 Meet [PLAYERNAME]\nTavi: Hi.", "story:6: text variables are filled in only in speeches"},
      {"PHOTO front\nheader Hi, [P_OBJECT]!", "story:7: text variables are filled in only in speeches"},
      {"> Tavi@left", "story:6: staging must be followed by a speech"},
      {"CHATTERBOX Chat\nTavi: Hi.", "story:6: a chatterbox needs a scene"},
      {"CHATTERBOX Chat\nscene Shop\nTavi: Hi.", "story:7: a chatterbox can't be set in a room"},
      {"CUTSCENE Away\nscene Hall\nTavi: Hi.", "story:7: a cutscene can't be set in another chapter's room"},
      {"CUTSCENE Lost\nscene Moon\nTavi: Hi.", "story:7: there is no scene \"Moon\""},
      {"DRESS Quenna quick", "story:6: Quenna can't be dressed"},
      {"DRESS Tavi closet", "story:6: Tavi can't be dressed"},
      {"reward item heart-top", "story:6: the item catalogue has no item \"heart-top\""},
      {"reward -100 ZYLA_BUCKS", "story:6: a reward of -100 ZYLA_BUCKS is below zero"},
      {"CHATTERBOX Chat\nscene Pier\nreward item 42\nTavi: Hi.", "story:8: the item catalogue has no item \"42\""},
      {"STREET Walk\nbackdrop street/park\nrank Q", "story:8: a rank is one of the letters E D C B A S, not \"Q\""},
      {"STREET Walk\nbackdrop street/park\nrank DC", "story:8: a rank is one of the letters"},
  };
  for (const auto& [lText, lMessage] : kCases) {
    // ElementsAre with one matcher demands exactly one error, so a mistake may not set off others.
    // The second chapter is there to own Hall, which the cutscene case needs.
    EXPECT_THAT(Pack(lText, "CHAPTER Two\nROOM A Hall"), ElementsAre(HasSubstr(lMessage)));
  }
  for (const char* lVisible : {"0", "-2"}) {
    EXPECT_THAT(Pack("", fmt::format("CHAPTER Two\nvisible {}\nROOM A Hall", lVisible)),
                ElementsAre(HasSubstr("chapter2.story:2: a chapter shows at least 1 goal")));
  }
  // 140 characters are the most that a line may have.
  EXPECT_THAT(Pack("Tavi: " + std::string(140, 'a'), "CHAPTER Two\nROOM A Hall"), testing::IsEmpty());
  // The limit counts characters, not bytes: 139 letters and two accented ones make 141, though
  // UTF-8 needs 143 bytes for them.
  EXPECT_THAT(Pack("Tavi: " + std::string(139, 'a') + "éé", "CHAPTER Two\nROOM A Hall"),
              ElementsAre(HasSubstr("story:6: the line has 141 characters, more than 140")));
  EXPECT_THAT(Pack("", "CHAPTER Two\nvisible few\nROOM A Hall"),
              ElementsAre(HasSubstr("chapter2.story:2: \"few\" is not a number")));
  EXPECT_THAT(Pack("", "CHAPTER Two\npicture heart-tee/icon\nROOM A Hall\npicture heart-tee/icn"),
              ElementsAre(HasSubstr("chapter2.story:4: there is no picture \"heart-tee/icn\" under art/")));
}

TEST_F(ScreenplayTest, WritesItemRewardsRanksAndHowManyGoalsShow) {
  // The rewards follow the opening's speech without a new heading, so they belong to goal 1, the
  // one FirstGoal returns.
  ASSERT_THAT(Pack("reward item blue-jeans\nreward 5 FOLLOWERS\nSTREET Walk\nbackdrop street/park\nrank S",
                   "CHAPTER Two\nvisible 1\nROOM A Hall"),
              testing::IsEmpty());
  EXPECT_EQ(FirstGoal().Child("rewards")->Child("items")->children[0].AttributeOr("value"), "blue-jeans");
  // Street goals are listed beside the chapters, not inside them.
  EXPECT_EQ(story.Child("streetGoals")->children[0].Child("dependencies")->AttributeOr("rankLetter"), "S");
  EXPECT_EQ(story.Child("chapters")->children[1].AttributeOr("maxVisibleGoals"), "1");
}

}  // namespace
}  // namespace zyla::packer
