/*
 * Runs FindLiteralTexts over packs held in memory and checks which words it reports as written out
 * in templates and scenes. The first test expects one message for each such text, with file and
 * line; the second expects none.
 */
#include "engine/scene/LiteralTexts.h"
#include "support/EngineTest.h"
#include "support/MemoryPack.h"

namespace zyla {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using LiteralTextsTest = EngineTest;

// The kit passes its parameters on: "label" reaches a text through another template, "icon" never does.
constexpr const char* kKit = R"(<Library>
  <Object id="Label" params="text=">
    <Text text="$text"/>
  </Object>
  <Object id="Button" params="label=; icon=">
    <Image sprite="$icon"/>
    <kit.Label name="Label" text="$label"/>
  </Object>
  <kit.Button id="Buy" params="caption=Buy now" label="$caption"/>
</Library>)";

TEST_F(LiteralTextsTest, AWordWrittenOutIsNamedWithItsFileAndLine) {
  // Lines count from the opening tag of each raw string, so adding a line to the XML shifts the
  // expected numbers. The label 0, the time 3:00, the icon path and the unresolved $unknown must
  // go unreported.
  const auto lPack = MountMemoryPack({{"templates/kit.xml", kKit}, {"scenes/Shop.xml", R"(<Scene>
  <kit.Button name="A" icon="icons/coin" label="0"/>
  <kit.Button name="B" label="Play"/>
  <Text name="Timer" text="3:00"/>
  <Text name="Title" text="Welcome!"/>
  <Text name="Hint"><text>Tap here</text></Text>
  <kit.Label name="Passed" text="$unknown"/>
</Scene>)"}});

  EXPECT_THAT(
      FindLiteralTexts(lPack),
      ElementsAre("templates/kit.xml:9: \"Buy now\" is written out where the player reads it; give it a key in the "
                  "menu's translation file",
                  "scenes/Shop.xml:3: \"Play\" is written out where the player reads it; give it a key in the menu's "
                  "translation file",
                  "scenes/Shop.xml:5: \"Welcome!\" is written out where the player reads it; give it a key in the "
                  "menu's translation file",
                  "scenes/Shop.xml:6: \"Tap here\" is written out where the player reads it; give it a key in the "
                  "menu's translation file"));
}

TEST_F(LiteralTextsTest, TheTestersToolsAndKeyedTextsPass) {
  // "Tiles popped" reaches a text just as "Play" does above, but stands in templates/tester.xml.
  // "Welcome" is handed over as textId, so it is no literal text.
  const auto lPack = MountMemoryPack({{"templates/kit.xml", R"(<Library>
  <Object id="Label" params="text=; textId="><Text text="$text"/></Object>
</Library>)"},
                                      {"templates/tester.xml", R"(<Library>
  <kit.Label id="Line" text="Tiles popped"/>
</Library>)"},
                                      {"scenes/Shop.xml", R"(<Scene><kit.Label textId="Welcome"/></Scene>)"}});

  EXPECT_THAT(FindLiteralTexts(lPack), IsEmpty());
}

}  // namespace
}  // namespace zyla
