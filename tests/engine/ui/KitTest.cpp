// Shows the whole kit at three screen shapes. Set ZYLA_SHOTS to a folder to keep the pictures.
#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/Engine.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/PanelStandIns.h"
#include "playtest/Driver.h"
#include "support/TempFolder.h"

namespace zyla {
namespace {

// The tests below depend on several names in here. The second text field is called "Name Field"
// because both would otherwise share the default name and a tap could not tell them apart. A Grid
// gives its direct children the size of a cell, so controls that have a size of their own, such as
// the 64-unit spinner, sit inside a Row. The popup stays hidden until its animator gets "Open", so
// the first two inspections see the gallery without it.
constexpr const char* kGallery = R"(
<Canvas name="Gallery">
  <ui.Backdrop sprite="title/backdrop"/>
  <Row name="Wallet" anchor="top-left" at="40 16" fit="Both" spacing="30">
    <ui.Pill icon="icons/life" label="FULL"/>
    <ui.Pill label="12,450"/>
  </Row>
  <ui.Title anchor="top" at="0 6" text="The Kit"/>
  <ui.IconButton anchor="top-right" at="-20 14" icon="icons/mail"><ui.Badge label="128"/></ui.IconButton>
  <ui.Tabs at="-250 -244" size="700 64">
    <ui.Tab label="Controls" isOn="true"/>
    <ui.Tab label="Bundles"/>
    <ui.Tab label="Daily Gifts"/>
  </ui.Tabs>
  <Image name="Controls" at="-250 64" size="740 560" sprite="ui/panel">
    <Grid cellSize="220 72" spacing="8 4" padding="24 30" align="Top"/>
    <ui.Button label="Play"><ui.Shine/></ui.Button>
    <ui.Button label="Not right now" color="violet"/>
    <ui.Button label="Locked"><Button interactable="false"/></ui.Button>
    <ui.PriceButton amount="90"/>
    <ui.PriceButton label="Do it" icon="icons/coin" amount="1,200" color="pink"/>
    <ui.Button label="Collect" color="gold"/>
    <Row name="Switches" spacing="12"><ui.Toggle isOn="true"/><ui.Toggle/></Row>
    <ui.Checkbox label="I agree" isOn="true"/>
    <ui.Radio label="They / them" isOn="true"/>
    <ui.Slider value="0.6"/>
    <Row name="Bar"><ui.ProgressBar size="220 32" value="0.4" color="gold" label="4 / 10"/></Row>
    <Row name="Busy"><ui.Spinner size="64"/><ui.Heading text="Wait"/></Row>
    <Row name="Empty"><ui.TextField size="220 60" placeholder="Your name"/></Row>
    <Row name="Typed"><ui.TextField name="Name Field" size="220 60"/></Row>
    <Row name="Choice"><ui.Dropdown size="220 60" options="Coins, Bucks, Lives, Stars, Likes, Hats, Bags"/></Row>
    <ui.HorizontalList anchor="bottom" at="0 -30" size="680 120">
      <ui.Card size="200 90"/><ui.Card size="200 90" sprite="ui/card_selected"/>
      <ui.Card size="200 90" sprite="ui/card_gold"/><ui.Card size="200 90"/>
      <LayoutItem ignore="true"/>
    </ui.HorizontalList>
  </Image>
  <Image name="Shelf" at="380 64" size="480 560" sprite="ui/panel_plum">
    <ui.GridList anchor="fill" inset="28 60 28 32" cellSize="190 200">
      <ui.Card><ui.Icon at="0 -30" size="100" sprite="icons/gift"/><ui.Label at="0 52" size="170 40" text="Gift"/></ui.Card>
      <ui.Card><ui.Icon at="0 -30" size="100" sprite="icons/crown"/><ui.Badge/></ui.Card>
      <ui.Card/><ui.Card/><ui.Card/>
    </ui.GridList>
    <ui.Ribbon anchor="top" at="0 -30" size="340 84" title="Closet"/>
  </Image>
  <ui.Popup title="More Lives" frame="600 420" onClose="">
    <ui.Rays at="0 -70" size="300" color="gold"/>
    <ui.Icon at="0 -70" size="150" sprite="icons/life"><Animator controller="ui/Pulse"/></ui.Icon>
    <ui.Sparkles at="0 -70"/>
    <ui.Label at="0 40" text="Next life in 12:30"/>
    <ui.PriceButton anchor="bottom" size="280 72" label="Refill" amount="90"/>
    <ui.Confetti into="Body"/>
  </ui.Popup>
</Canvas>)";

// Fails for each item whose text does not fit, naming its path and the stage. A picture is written
// only if the environment variable is set, for example to kit-1024.png in that folder; otherwise
// getenv returns null and nothing is saved.
void Inspect(const Driver& aDriver, const std::string& aName) {
  for (const UiItem& lItem : aDriver.Ui()) EXPECT_FALSE(lItem.overflows) << lItem.path << " in " << aName;
  if (const char* lFolder = std::getenv("ZYLA_SHOTS")) aDriver.Shot(fmt::format("{}/{}.png", lFolder, aName));
}

TEST(Kit, FitsItsTextsAndStaysInReachOnEveryScreen) {
  // The shapes are 4:3, 16:9 and about 21:9. Their widths differ, so the width alone keeps the
  // picture names of the three passes apart.
  for (const Vec2Int lSize : {Vec2Int{1024, 768}, Vec2Int{1280, 720}, Vec2Int{2560, 1080}}) {
    // Each size gets its own folder and driver, so nothing typed or chosen in one pass carries
    // over to the next. The folder comes first so that it outlives the driver.
    const TempFolder lFolder;
    Driver lDriver(Environment{.dataFolder = lFolder.Path(), .screenSize = lSize});
    // Repeated for each driver, and done before the gallery is made, because the popup's animator
    // needs these types.
    standins::RegisterPanelBehaviours();
    Template::Parse(kGallery)->Instantiate();
    lDriver.Seconds(0.4F);
    lDriver.Tap("Name Field");
    // Seventeen characters in a field 220 wide: the typed text must not be reported as overflowing
    // either.
    lDriver.Type("Mirelle de la Rue");
    Inspect(lDriver, fmt::format("kit-{}", lSize.x));

    lDriver.Tap("Dropdown");
    lDriver.Seconds(0.3F);
    Inspect(lDriver, fmt::format("dropdown-{}", lSize.x));
    // Choosing an item closes the list again, so it is not left open over the popup inspected
    // next. Counting starts at zero, so item 1 is the second option.
    lDriver.Tap("Item 1: Bucks");

    Scenes::Find("Popup")->Get<Animator>()->SetTrigger("Open");
    lDriver.Seconds(0.8F);
    Inspect(lDriver, fmt::format("popup-{}", lSize.x));
    // The popup must not only fit its texts: its close button has to be reachable on this screen
    // shape, or a player could not leave it.
    EXPECT_TRUE(lDriver.CanTap("Close Button"));
    EXPECT_THAT(lDriver.TakeErrors(), testing::IsEmpty());
  }
}

TEST(Kit, AGreyedButtonOutlinesItsLabelsInGreyUntilItWorksAgain) {
  const TempFolder lFolder;
  Driver lDriver(Environment{.dataFolder = lFolder.Path()});
  Template::Parse(R"(<Canvas name="Shop"><ui.PriceButton name="Buy" label="Buy" amount="90"/></Canvas>)")
      ->Instantiate();
  lDriver.Frames(2);
  // These references are held across frames, which works because the canvas lives until the end of
  // the test.
  Button& lButton = *Scenes::Find("Buy")->Get<Button>();
  Text& lLabel = *Scenes::Find("Buy/Line/Label")->Get<Text>();
  Text& lAmount = *Scenes::Find("Buy/Line/Amount")->Get<Text>();
  // Read before the button is locked, since the grey replaces it. Only the amount's colour is
  // kept, yet both texts are expected to return to it, so the label and the amount must start out
  // with the same outline.
  const Color lOwn = lAmount.outlineColor;

  lButton.SetInteractable(false);
  // The colour is checked two frames after the switch, not straight away.
  lDriver.Frames(2);
  EXPECT_EQ(lLabel.outlineColor, Color::Hex(0x6E6480));
  EXPECT_EQ(lAmount.outlineColor, Color::Hex(0x6E6480));

  lButton.SetInteractable(true);
  lDriver.Frames(2);
  EXPECT_EQ(lLabel.outlineColor, lOwn);
  EXPECT_EQ(lAmount.outlineColor, lOwn);
}

}  // namespace
}  // namespace zyla
