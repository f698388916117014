#include "engine/data/XmlFields.h"
#include "support/EngineTest.h"
#include "tutorial/TutorialScript.h"
#include "tutorial/TutorialTypes.h"

namespace zyla {
namespace {

class TutorialScriptTest : public EngineTest {
 protected:
  void OnRunStarted() override { RegisterTutorialTypes(); }

  // Checks the script of one level tutorial, whose one slide frames its cells so, as the content check does.
  static void ReadKeyhole(const std::string& aKeyhole) {
    const std::string lXml = fmt::format(
        R"(<TutorialScript><tutorials><item id="MATCH3_BASICS" level="QV_Crunchy"><slides>
             <item slide="MATCH3_BASICS_INTRO">{}</item></slides></item></tutorials></TutorialScript>)",
        aKeyhole);
    std::dynamic_pointer_cast<TutorialScript>(ReadDataAsset(ParseContent(lXml), {}))->Validate();
  }
};

// The shade may cut no piece beside the lit cells in two, so a keyhole on cells grows by whole pairs of cells.
TEST_F(TutorialScriptTest, AKeyholeOnCellsLightsWholeCells) {
  for (const char* lWhole :
       {R"(<keyhole from="0 3" to="1 1"/>)", R"(<keyhole from="0 3" to="1 1" grow="-2"/>)",
        R"(<keyhole from="0 3" to="1 1" grow="0 2"/>)", R"(<keyhole object="Left Panel" grow="40"/>)"}) {
    EXPECT_NO_THROW(ReadKeyhole(lWhole)) << lWhole;
  }
  for (const char* lCut : {R"(<keyhole from="0 3" to="1 1" grow="0.5"/>)", R"(<keyhole from="0 3" to="1 1" grow="1"/>)",
                           R"(<keyhole from="0 3" to="1 1" grow="0 -0.25"/>)"}) {
    EXPECT_THROW(ReadKeyhole(lCut), Error) << lCut;
  }
}

// A slide may frame or wait for only what the screen where its tutorial runs can show: a level's scene, or the scenes
// that hold the object its tutorial waits for, with the templates that they name. The refusal is at the slide's line.
TEST_F(TutorialScriptTest, ASlideNamesOnlyObjectsOfTheScreenWhereItRuns) {
  const auto lRefusal = [](const std::string& aStarts, const std::string& aSlide) -> std::string {
    const XmlElement lScript = ParseContent(fmt::format(
        "<TutorialScript><tutorials>\n<item id=\"SHOW_EVENTS\" {}><slides>\n<item slide=\"LOCATION_SHOW_EVENTS\"/>\n"
        "{}\n</slides></item></tutorials></TutorialScript>",
        aStarts, aSlide));
    try {
      std::dynamic_pointer_cast<TutorialScript>(ReadDataAsset(lScript, {}))->Validate();
    } catch (const FieldError& lError) {
      return Locate(lScript, lError);
    }
    return "";
  };
  const std::string lLevel = R"(level="QV_Crunchy")";
  const std::string lHome = R"(screen="Home Controls")";
  const struct {
    const std::string& starts;
    std::string slide;
    std::string refusal;
  } kCases[] = {
      {lLevel, R"(<item slide="MATCH3_BASICS_INTRO"><rim object="Left Panel/Objectives Group"/></item>)", ""},
      {lHome, R"(<item slide="LOCATION_SHOW_MATCH3" button="Level Holder"><rim object="Level Holder"/></item>)", ""},
      {lHome, R"x(<item slide="LOCATION_SHOW_MATCH3" buttonParent="Goal Holder(Clone)" button="Btn"/>)x", ""},
      {lLevel, R"(<item slide="MATCH3_BASICS_INTRO"><rim object="Left Panel/Objectives Grop"/></item>)",
       "text:4: rim: MATCH3_BASICS_INTRO names \"Left Panel/Objectives Grop\", which is no object on a level's screen"},
      {lHome, R"(<item slide="LOCATION_SHOW_MATCH3"><keyhole object="Level Holdr"/></item>)",
       "text:4: keyhole: LOCATION_SHOW_MATCH3 names \"Level Holdr\", which is no object on the screen of Home "
       "Controls"},
      {lHome, R"(<item slide="LOCATION_SHOW_MATCH3"><hand object="Level Holdr"/></item>)", "text:4: hand: "},
      {lHome, R"(<item slide="LOCATION_SHOW_MATCH3"><beside object="Level Holdr"/></item>)", "text:4: beside: "},
      {lHome, R"(<item slide="LOCATION_SHOW_MATCH3" button="Play Buton"/>)", "text:4: button: "},
      // The level's own buttons are not on the home screen.
      {lHome, R"(<item slide="LOCATION_SHOW_MATCH3"><rim object="Objectives Group"/></item>)", "text:4: rim: "},
      {R"(screen="Home Contrls")", "", "text:2: screen: SHOW_EVENTS waits for \"Home Contrls\", which is no object"},
      // The tutorial goes on by name, so a second copy of a slide would send it back to the first.
      {lHome, R"(<item slide="LOCATION_SHOW_EVENTS"/>)",
       "text:4: slide: LOCATION_SHOW_EVENTS is a slide of SHOW_EVENTS already"},
  };
  for (const auto& [lStarts, lSlide, lRefusalWanted] : kCases) {
    const std::string lGot = lRefusal(lStarts, lSlide);
    if (lRefusalWanted.empty()) {
      EXPECT_EQ(lGot, "") << lSlide;
    } else {
      EXPECT_THAT(lGot, testing::StartsWith(lRefusalWanted)) << lSlide;
    }
  }
}

}  // namespace
}  // namespace zyla
