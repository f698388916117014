/*
 * Checks how translation files are parsed, how widgets get their words from them and which
 * language is in force. Parser tests feed small XML strings to a TranslationContainer, while
 * widget tests build objects from markup and then read the finished Text. A widget finds its table
 * through a menu translator, either one above it or one it names. Unknown keys can also be found
 * without building anything, by asking a parsed template for its mistakes.
 */
#include "engine/platform/Environment.h"
#include "engine/render/Text.h"
#include "shell/localization/LocalizationManager.h"
#include "shell/localization/MenuTranslator.h"
#include "shell/localization/TextVariableParser.h"
#include "shell/localization/TranslationContainer.h"
#include "shell/support/ShellTest.h"
#include "state/save/SaveFile.h"

namespace zyla {
namespace {

using testing::ElementsAre;

class LocalizationTest : public ShellTest {
 protected:
  // Adds the root element, so a test passes just what goes inside it. An unclosed tag in the
  // entries therefore makes the whole file malformed.
  static TranslationContainer Read(const std::string& aEntries, Language aLanguage) {
    TextAsset lFile;
    lFile.text = "<texts>" + aEntries + "</texts>";
    return {lFile, aLanguage};
  }
};

TEST_F(LocalizationTest, ReadsEntriesAtAnyDepthAndFallsBackToEnglish) {
  // The first entry is nested in a group, has markup inside its Spanish text and gives its Id
  // after that text. The second has no Spanish, and the third has no Id.
  const TranslationContainer lTexts = Read(
      "<group><string><es>Muy <b>bien</b> hecho</es><Id>done</Id><en>Well done</en></string></group>"
      "<string><Id>play</Id><en>Play</en></string><string><es>Nada</es></string>",
      Language::Spanish);
  EXPECT_EQ(lTexts["done"], "Muy bien hecho");
  EXPECT_EQ(lTexts["play"], "Play");
  EXPECT_EQ(lTexts["absent"], "");
  // The second message shows an empty id because it concerns the entry without an Id. Neither
  // names "absent", so looking up a missing key returns an empty text without an error here.
  EXPECT_THAT(Game().TakeErrors(), ElementsAre("Translation for id: play does not exits. Defaulting to English.",
                                               "Translation id:  does not exits."));
}

TEST_F(LocalizationTest, ReportsBrokenFiles) {
  const std::string lEntry = "<string><Id>play</Id><en>Play</en></string>";
  // A repeated key throws, while malformed XML and an absent file each give an empty table and a
  // logged error.
  EXPECT_THROW(Read(lEntry + lEntry, Language::English), Error);
  EXPECT_TRUE(Read("<string>", Language::English).IsEmpty());
  EXPECT_TRUE(TranslationContainer("Absent", "en").IsEmpty());
  EXPECT_THAT(Game().TakeErrors(), ElementsAre(testing::StartsWith("Failed to load: "), "Failed to load: Absent"));
}

// A repeated key is told in the translation file as it was written, so that it can be found.
TEST_F(LocalizationTest, ARepeatedKeyNamesTheFileByItsPath) {
  // Works on a copy: the text is replaced, but source stays, and the error message takes its path
  // from there.
  TextAsset lFile = *Assets::Load<TextAsset>("Localization/Text/Bank");
  ASSERT_EQ(lFile.source, "content/files/Localization/Text/Bank.xml");
  lFile.text = "<strings>\n<string><Id>a</Id><en>A</en></string>\n<string><Id>a</Id><en>B</en></string></strings>";
  try {
    TranslationContainer(lFile, "en");
    ADD_FAILURE();
  } catch (const Error& lError) {
    EXPECT_STREQ(lError.what(), "content/files/Localization/Text/Bank.xml:3: the key \"a\" occurs twice");
  }
}

TEST_F(LocalizationTest, ATranslatorFillsItsOwnWidgetsAndServesItsExtraTexts) {
  // Label must be filled although it is inactive. Store names its translator by object name, and
  // Inner carries one of its own, so its key belongs to the Loading table and not to Game.
  const auto lMenu = Make(R"(
      <MenuTranslator name="Menu" fileName="Game" allExtraText="FreeLower">
        <Text name="Label" active="false"><TranslatableText textId="FreeLower"/></Text>
        <Text name="Store"><PlatformText menuTranslator="Menu" androidLocalizationKey="FreeLower"/></Text>
        <Text name="Inner"><MenuTranslator fileName="Loading"/><TranslatableRichText textId="LoadingTips"/></Text>
      </MenuTranslator>)");
  EXPECT_EQ(lMenu->Child("Label")->Get<Text>()->text, "Free");
  EXPECT_EQ(lMenu->Child("Store")->Get<Text>()->text, "Free");
  EXPECT_EQ(CountLogged("Translation not found"), 0);
  // "Other" is not among the extra texts the menu lists, so the answer is empty and the one error
  // below is logged.
  EXPECT_EQ(lMenu->Get<MenuTranslator>()->GetAltText("Other"), "");
  EXPECT_THAT(Game().TakeErrors(), ElementsAre("Other key not detected for translation XML Game"));
}

TEST_F(LocalizationTest, ATextMadeLaterUnderAMenuTakesItsTableAndOneWithoutAKeyKeepsItsWords) {
  const auto lMenu = Make(R"(<MenuTranslator name="Menu" fileName="Game"/>)");
  // The card is added after its menu was built, so Name has to find the translator through its
  // parents. Price has no textId and must keep its literal text without logging a failed lookup.
  const auto lCard = Make(R"(<Object name="Card">
      <Text name="Name"><TranslatableText textId="FreeLower"/></Text>
      <Text name="Price" text="$1.99"><TranslatableText/></Text>
    </Object>)",
                          lMenu);
  EXPECT_EQ(lCard->Child("Name")->Get<Text>()->text, "Free");
  EXPECT_EQ(lCard->Child("Price")->Get<Text>()->text, "$1.99");
  EXPECT_EQ(CountLogged("Translation not found"), 0);
}

TEST_F(LocalizationTest, ASaveReadWithoutALanguageIsWrittenBackInTheLanguageInForce) {
  SaveFile lOld = State().Snapshot();
  // Blanks the language alone in an otherwise complete save. Reading it settles on English, and
  // the next snapshot holds "en" in place of the blank.
  lOld.selectedLanguageAbbreviation = "";
  lOld.Read(State());
  EXPECT_EQ(State().SelectedLanguage(), Language::English);
  EXPECT_EQ(State().Snapshot().selectedLanguageAbbreviation, "en");
}

// Each unknown key is refused at the line that wrote it, which for a text is not where its menu's translator is.
TEST_F(LocalizationTest, TheContentCheckRefusesUnknownKeysWhereTheyAreWritten) {
  const std::pair<const char*, const char*> kCases[] = {
      {"<MenuTranslator name=\"A\" fileName=\"Game\"\n  allExtraText=\"FreeLower, Typo\"/>", "text:1: allExtraText"},
      {"<MenuTranslator name=\"A\" fileName=\"Game\">\n  <Object name=\"B\">\n"
       "    <Text name=\"C\"><TranslatableText textId=\"Typo\"/></Text>\n  </Object>\n</MenuTranslator>",
       "text:3: textId"},
      {"<MenuTranslator name=\"A\" fileName=\"Game\">\n"
       "  <Image name=\"B\"><TranslatableImage textId=\"Typo\"/></Image>\n</MenuTranslator>",
       "text:2: textId"},
  };
  for (const auto& [lXml, lWhere] : kCases) {
    EXPECT_THAT(
        Template::Parse(lXml)->Mistakes(),
        ElementsAre(testing::StartsWith(std::string(lWhere) + ": the translation file \"Game\" has no key \"Typo\"")))
        << lXml;
  }
}

TEST_F(LocalizationTest, OnlyOneOffWidgetsLeaveEnglish) {
  const EventCounter lChanges(LocalizationManager::Instance()->OnLanguageChange);
  // Asking for Spanish has no effect: no change event is raised and the lookups below still answer
  // in English.
  LocalizationManager::Instance()->SetCurrentLanguage(Language::Spanish);
  EXPECT_EQ(lChanges.count, 0);
  EXPECT_EQ(State().SelectedLanguage(), Language::English);
  EXPECT_EQ(LocalizationManager::GetAltText("FreeLower"), "Free");
  EXPECT_EQ(LocalizationManager::GetCultureString("es"), "es-ES");
  EXPECT_EQ(LocalizationManager::GetCultureString("fr"), "en-US");

  // The one-off text goes by the platform's language code and not by the selected language, so it
  // turns French while the game stays English.
  Environment::Current().languageCode = "fr";
  const auto lLabel =
      Make(R"(<Text name="A" text="Hello"><OneOffTranslatableText translations="French=Salut"/></Text>)");
  EXPECT_EQ(lLabel->Get<Text>()->text, "Salut");
}

TEST(TextVariableParserTest, OneNameFillsEveryPlaceAndAListOnlyTheFirst) {
  using namespace TextVariableParser;
  EXPECT_EQ(ReplaceOccurrences("[NUMBER] of [NUMBER]", "NUMBER", "3"), "3 of 3");
  // In the list form each name fills one place: the first [NUMBER] becomes 3 and the second stays.
  // STRING has no place in this text and is passed over.
  EXPECT_EQ(ReplaceOccurrences("[NUMBER] of [NUMBER]", Texts{"NUMBER", "STRING"}, Texts{"3", "x"}), "3 of [NUMBER]");
}

}  // namespace
}  // namespace zyla
