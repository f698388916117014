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

}  // namespace
}  // namespace zyla
