/*
 * Drives a small screen through the playtest Driver's text commands and checks both its JSON
 * answers and what the game itself noticed. A command passes through Execute, which runs frames as
 * needed and answers with "ok", a "why" on failure, or the data asked for. The fixture records
 * clicks on its buttons by path, so a tap counts only if the control heard it, whatever the driver
 * says. Engine state such as the clock and the frame count belongs to the running driver, so exact
 * frame numbers depend on the frames run before.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/render/Graphic.h"
#include "engine/ui/Button.h"
#include "playtest/Driver.h"
#include "support/TempFolder.h"

namespace zyla {
namespace {

using testing::HasSubstr;

// Positions are offsets from the middle of the screen, 640 360, with y growing downwards: the
// first Twin lies at 340 360. Cover comes after Covered and so lies on top of it, and Cramped has
// a box too small for its words.
constexpr const char* kScreen = R"(
  <Canvas name="Screen">
    <ui.Button name="Go Button" at="0 -200" label="&lt;b&gt;Go&lt;/b&gt;"/>
    <ui.Button name="Twin" at="-300 0"/>
    <ui.Button name="Twin" at="300 0"/>
    <ui.Button name="Covered" at="0 200"/>
    <Image name="Cover" at="0 200" size="400 100"/>
    <ui.TextField name="Name Field"/>
    <Text name="Cramped" at="0 300" size="30 20" text="Far too many words"/>
    <Text name="Hidden" size="100 40" text="Secret" active="false"/>
  </Canvas>)";

class DriverTest : public testing::Test, public Owner {
 protected:
  DriverTest() {
    // Instantiate adds "(Clone)" to the name of the root; the paths in these tests need the plain
    // one.
    screen->SetName("Screen");
    for (const Ref<Button>& lButton : screen->GetAllInChildren<Button>()) {
      lButton->onClick.Add(this, [this, lButton] { clicked.push_back(lButton->GetObject().Path()); });
    }
    // Lets the new screen go through one frame before a test looks at it. This is frame 1 in the
    // counts below.
    driver.Frames(1);
  }

  // Gives the first listed item of that name, or a null value if the driver does not list it.
  Json Item(std::string_view aName) {
    const Json lAnswer = driver.Execute("ui");
    for (const Json& lItem : lAnswer["items"].Items()) {
      if (lItem["name"].AsString() == aName) return lItem;
    }
    return {};
  }

  // Declared before the screen, so that it exists when the screen is made and is destroyed after
  // it.
  Driver driver;
  Ref<Object> screen = Template::Parse(kScreen)->Instantiate();
  std::vector<std::string> clicked;
};

TEST_F(DriverTest, ListsWhatCanBeSeen) {
  // The middle is at 640 and 360 - 200 = 160, so a button of 220 by 72 starts at 530 and 124. The
  // label's bold tags are left out of the text.
  EXPECT_EQ(Item("Go Button").Dump(),
            R"({"name":"Go Button","path":"/Screen/Go Button","rect":[530,124,220,72],"text":"Go","tappable":true})");
  EXPECT_EQ(Item("Covered")["tappable"], false);
  EXPECT_EQ(Item("Cramped")["overflow"], true);
  EXPECT_TRUE(Item("Hidden").IsNull());
}

TEST_F(DriverTest, TapsAndTypesThroughTheRealInput) {
  for (const char* lLine : {"tap Go Button", "tap /Screen/Twin[1]", "tap 340 360", "tap Name Field", "type Zyla G"}) {
    EXPECT_EQ(driver.Execute(lLine)["ok"], true) << lLine;
  }
  // The tap at 340 360 names no control; it lands on the first Twin because of where it is.
  EXPECT_THAT(clicked, testing::ElementsAre("/Screen/Go Button", "/Screen/Twin[1]", "/Screen/Twin[0]"));
  EXPECT_EQ(Item("Name Field")["text"].AsString(), "Zyla G");

  const int64_t lBefore = driver.FrameCount();
  driver.Execute("drag 0 0 100 100");
  EXPECT_EQ(driver.FrameCount() - lBefore, 8);
}

// "[0]" may be written after a name that no sibling shares, as for the first card of a list that has only one, and a
// path without "[n]" fits every namesake.
TEST_F(DriverTest, FindsAPathWithOrWithoutTheRankOfAName) {
  for (const char* lLine : {"tap Screen/Go Button[0]", "tap /Screen[0]/Twin[1]", "tap Screen[0]/Go Button"}) {
    EXPECT_EQ(driver.Execute(lLine)["ok"], true) << lLine;
  }
  EXPECT_THAT(clicked, testing::ElementsAre("/Screen/Go Button", "/Screen/Twin[1]", "/Screen/Go Button"));
  EXPECT_THAT(driver.Execute("tap /Screen/Twin")["why"].AsString(), HasSubstr("2 tappable controls"));
  // Ranks start at 0, so two Twins end at [1].
  EXPECT_THAT(driver.Execute("tap Twin[2]")["why"].AsString(), HasSubstr("no tappable"));
  // A path must match whole names: "en" is only the tail of "Screen".
  EXPECT_THAT(driver.Execute("tap en/Go Button")["why"].AsString(), HasSubstr("no tappable"));
}

TEST_F(DriverTest, TurnsTheWheelOverAList) {
  // Hides the fixture's screen, which would otherwise share the middle with the list.
  screen->SetActive(false);
  Template::Parse(R"(
    <Canvas name="Shelf">
      <ui.List name="List" size="300 200" spacing="8">
        <ui.Button name="Row 0"/><ui.Button name="Row 1"/><ui.Button name="Row 2"/><ui.Button name="Row 3"/>
      </ui.List>
    </Canvas>)")
      ->Instantiate();
  driver.Settle();
  EXPECT_TRUE(driver.CanTap("Row 0"));
  // Buttons are 72 high and 8 apart, so four rows need 312 in a view of 200, and Row 3 begins at
  // about 240, below the edge.
  EXPECT_THAT(driver.Execute("tap Row 3")["why"].AsString(), HasSubstr("out of its list's view"));

  EXPECT_EQ(driver.Execute("wheel 640 360 -1")["ok"], true);
  driver.Settle();
  EXPECT_FALSE(driver.CanTap("Row 0")) << "a notch scrolls down by more than a row";
  EXPECT_TRUE(driver.CanTap("Row 2"));
  driver.Execute("wheel 640 360 -3");
  driver.Settle();
  EXPECT_TRUE(driver.CanTap("Row 3"));
  // Five notches up would bring Row 0 back if they reached the list, so Row 3 staying in view
  // shows that the pointer's place counts.
  driver.Execute("wheel 10 10 5");
  driver.Settle();
  EXPECT_TRUE(driver.CanTap("Row 3")) << "the wheel turned beside the list";
  EXPECT_THAT(driver.Execute("wheel 1 2")["why"].AsString(), HasSubstr("X Y NOTCHES"));
}

// Whatever stands between the finger and a control, ui and tap ask the hit test that the input path uses.
TEST_F(DriverTest, ABlockerAModalOrALockedGroupTakesTheTap) {
  // Both cover the whole screen and show nothing, one through a clear colour and the other through
  // a group with alpha 0. Being invisible does not let taps through.
  const char* kBlockers[] = {
      R"(<Canvas name="Modal" order="10"><Image name="Shade" anchor="fill" color="clear"/></Canvas>)",
      R"(<Canvas name="Veil" order="10"><Group alpha="0"/><Image name="Shade" anchor="fill"/></Canvas>)",
  };
  for (const char* lBlocker : kBlockers) {
    const Ref<Object> lOver = Template::Parse(lBlocker)->Instantiate();
    driver.Frames(1);
    EXPECT_EQ(Item("Go Button")["tappable"], false) << lBlocker;
    EXPECT_THAT(driver.Execute("tap Go Button")["why"].AsString(), HasSubstr("takes no tap now")) << lBlocker;
    lOver->Destroy();
    driver.Frames(1);
    EXPECT_EQ(Item("Go Button")["tappable"], true) << lBlocker;
  }
  // This time nothing lies on top: a locked group on the root is enough to refuse taps on the
  // controls below it.
  screen->Add<Group>()->interactable = false;
  driver.Frames(1);
  EXPECT_EQ(Item("Go Button")["tappable"], false);
  EXPECT_THAT(clicked, testing::IsEmpty());
}

// A blocker that comes up between the press and the release, as a tutorial's slide that begins just then, takes the
// tap: the control never hears of it, and the driver says so.
TEST_F(DriverTest, ATapTakenBeforeItsReleaseFailsAndSaysWhatTookIt) {
  const Ref<Object> lBlocker =
      Template::Parse(R"(<Canvas name="Blocker" order="10"><Image name="Shade" anchor="fill" color="clear"/></Canvas>)")
          ->Instantiate();
  lBlocker->SetActive(false);
  // Raises the blocker at the start of the frame that sees the press, while the release is still
  // to come.
  App::OnFrameStart().Add(this, [&] {
    if (Input::WasPressed()) lBlocker->SetActive(true);
  });
  const Json lAnswer = driver.Execute("tap Go Button");
  EXPECT_EQ(lAnswer["ok"], false);
  EXPECT_THAT(lAnswer["why"].AsString(),
              HasSubstr("did not reach /Screen/Go Button: /Blocker(Clone)/Shade is there now"));
  EXPECT_THAT(clicked, testing::IsEmpty());
}

TEST_F(DriverTest, SaysWhyACommandCannotBeDoneAndGoesOn) {
  // Never becomes idle, so "settle" has to give up and name what it waited for.
  driver.AddBusyCheck("the kettle", [] { return true; });
  // All lines go to the same driver, one after another, so a refused command must not spoil the
  // next. "nan" is refused although many number parsers accept it.
  const std::pair<const char*, const char*> lCases[] = {
      {"tap Twin", "2 tappable"},  {"tap Covered", "/Screen/Covered takes no tap now"},
      {"frames -1", "one number"}, {"frames nan", "one number"},
      {"drag 1 2 3", "X1"},        {"dance", "unknown command"},
      {"scene Moon", "no scene"},  {"shot /absent/a.png", "cannot write"},
      {"settle", "the kettle"},
  };
  for (const auto& [lLine, lWhy] : lCases) {
    const Json lAnswer = driver.Execute(lLine);
    EXPECT_EQ(lAnswer["ok"], false) << lLine;
    EXPECT_THAT(lAnswer["why"].AsString(), HasSubstr(lWhy));
  }
  EXPECT_THAT(clicked, testing::IsEmpty());
}

TEST_F(DriverTest, ReportsEachErrorOnceAndStopsWhenTheGameQuits) {
  Log::Error("oh dear");
  // An error goes out with the next answer and is then forgotten; the answer after it has an empty
  // list.
  EXPECT_EQ(driver.Execute("frames 1")["errors"], Json::Array({"oh dear"}));
  App::RequestQuit();
  const Json lAnswer = driver.Execute("frames 100");
  EXPECT_EQ(lAnswer["errors"], Json::Array());
  EXPECT_EQ(lAnswer["quit"], true);
  // The fixture ran one frame and "frames 1" another. The quit ends "frames 100" after a single
  // one, which makes three.
  EXPECT_EQ(driver.FrameCount(), 3);
}

TEST_F(DriverTest, ListsEachClipOnceWhenItBeginsToSound) {
  const auto lSpeaker = [](bool aMuted) {
    const Ref<AudioSource> lSource = Object::Create("Speaker")->Add<AudioSource>();
    lSource->SetClip(Assets::Load<AudioClip>("ui/Fanfare"));
    lSource->SetVolume(0.5F);
    lSource->SetMuted(aMuted);
    return lSource;
  };
  lSpeaker(false)->PlayAfter(0.09F);  // sounds in the sixth frame from now
  // Muted, so it is listed with the volume that can be heard, 0.0, and not with the 0.5 that was
  // set.
  lSpeaker(true)->Play();
  EXPECT_EQ(driver.Execute("sounds")["sounds"].Dump(),
            R"([{"clip":"ui/Fanfare","volume":0.0,"loop":false,"frame":1}])");
  // At sixty frames a second the delay of 0.09 seconds is 5.4 frames, so ten frames are enough for
  // the first speaker to begin.
  driver.Frames(10);
  EXPECT_EQ(driver.Execute("sounds")["sounds"].Dump(),
            R"([{"clip":"ui/Fanfare","volume":0.5,"loop":false,"frame":6}])");
  // Nothing new began, so "sounds" is empty, while "playing" still names both clips.
  const Json lLater = driver.Execute("sounds");
  EXPECT_EQ(lLater["sounds"], Json::Array());
  EXPECT_EQ(lLater["playing"].Dump(), R"([{"clip":"ui/Fanfare","volume":0.5,"loop":false},)"
                                      R"({"clip":"ui/Fanfare","volume":0.0,"loop":false}])");
}

TEST(DriverClock, FollowsFramesAndSkipsAndGoesOnInTheNextRun) {
  const TempFolder lFolder;
  {
    Driver lDriver({.dataFolder = lFolder / "data"});
    std::vector<bool> lPauses;
    App::OnPause().Add(&lDriver, [&](bool aPaused) { lPauses.push_back(aPaused); });
    lDriver.Execute("frames 120");
    lDriver.Execute("skip 3600");
    // A skip looks to the game like one pause and one return, however long it is.
    EXPECT_THAT(lPauses, testing::ElementsAre(true, false));
    // 120 frames at sixty a second are two seconds; the skipped hour is not part of this clock.
    EXPECT_NEAR(Time::RealNow(), 2, 0.001);
  }
  const Driver lDriver({.dataFolder = lFolder / "data"});
  // The date clock counts both and is carried on through the data folder: 2 seconds of frames and
  // 3600 skipped after a start at 12:00:00 give 13:00:02. The first driver must be gone before
  // this one starts, hence the block.
  EXPECT_EQ(Device::UtcNow().ToIso(), "2027-01-04T13:00:02.000Z");
}

}  // namespace
}  // namespace zyla
