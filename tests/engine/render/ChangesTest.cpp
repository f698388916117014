// The screen is drawn again only where it changes, and what it shows is always what drawing it whole would show.

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "engine/render/Texture.h"
#include "engine/ui/ScrollView.h"
#include "support/EngineTest.h"

namespace zyla {
namespace {

class Changes : public EngineTest {
 protected:
  Changes() { environment.screenSize = {320, 240}; }

  static Vec2 At(std::string_view aName) { return Scenes::Find(aName)->Position(); }
  static void Move(std::string_view aName, Vec2 aPosition) { Scenes::Find(aName)->SetPosition(aPosition); }

  // The pixels that differ between two pictures of one size.
  static int Differences(const Bitmap& a, const Bitmap& b) {
    int lCount = 0;
    for (size_t i = 0; i < a.bytes.size(); i += 4) {
      lCount += std::equal(a.bytes.begin() + i, a.bytes.begin() + i + 4, b.bytes.begin() + i) ? 0 : 1;
    }
    return lCount;
  }

  static bool IsWhole(const std::vector<Rect>& aChanges) {
    return aChanges.size() == 1 && aChanges[0].size == Screen::Size().ToVec2();
  }

  // The pixels in which the screen, drawn as it is drawn, differs from the whole list drawn afresh, with every list's
  // picture drawn afresh too.
  static int DifferencesFromFresh() {
    const Bitmap lDrawn = Screen::Picture().Read();
    Screen::SetTrimmed(false);
    const Bitmap lWhole = Screen::Capture()->Read();
    Screen::SetTrimmed(true);
    return Differences(lDrawn, lWhole);
  }

  // A list of cards that overlap and let light through, over a backdrop, beside something that moves.
  static void MakeList() {
    std::string lCards;
    for (int i = 0; i < 12; ++i) {
      lCards += fmt::format(
          R"(<Image name="Card {0}" size="150 44" at="{1} {2}" sprite="ui/panel" color="#FFE0F0C0">
               <Image name="Glow {0}" sprite="ui/circle" size="50 50" at="-50 0" color="#FF80C080"/>
               <Text name="Name {0}" text="Card {0}" fontSize="16" size="90 24" at="20 0" outline="1"/>
             </Image>)",
          i, i % 2 == 0 ? -3.5 : 3.25, -275 + 50 * i);
    }
    Make(R"(<Canvas name="Canvas" scaling="None">
        <Image name="Back" anchor="fill" sprite="ui/circle" color="#304060"/>
        <Image name="Sway" sprite="ui/ring" size="24 24" at="100 -90" color="#80FFFF"/>
        <Image name="List" size="170 130" at="-50 10" color="#FFFFFF40"><Mask/><Group/><ScrollView content="Content"/>
          <Object name="Content" size="170 600">)" +
         lCards + R"(</Object>
        </Image>
        <Image name="Mover" sprite="ui/ring" size="30 30" at="110 0" color="#FFC000"/>
      </Canvas>)");
  }
};

// Everything that can change between frames does, a little at a time, while the picture that is kept and drawn
// in parts is checked against one drawn whole.
TEST_F(Changes, APictureDrawnInPartsIsTheOneDrawnWhole) {
  const auto lPhoto = std::make_shared<Texture>(Vec2Int{64, 64});
  Make(R"(<Object name="World"><Camera name="Camera" orthographicSize="120"/>
      <Camera name="Photo" offscreen="true" at="2000 0" orthographicSize="40"/>
      <Camera name="Check" offscreen="true" at="2000 0" orthographicSize="40"/>
      <SpriteRenderer name="Posing" sprite="ui/circle" at="2000 0" color="#FF8000"/>
      <SpriteRenderer name="Far" sprite="ui/ring" at="-120 -80" color="#2040FF"/>
      <SpriteRenderer name="Mover" sprite="ui/circle" color="#00FF00" sortingLayer="Characters"/>
      <TrailRenderer name="Comet" width="12" time="0.3" color="#FFFF00"/>
      <SortingGroup name="Character" order="2" tint="#FFFFFFC0">
        <SpriteRenderer name="Body" sprite="ui/circle" color="#FF00FF"/>
        <SpriteRenderer name="Arm" sprite="ui/ring" at="20 0" order="1"/>
      </SortingGroup>
      <SpriteMask name="Window" size="60 60" at="60 40"/>
      <SpriteRenderer name="Inside" sprite="ui/circle" at="60 40" color="#00FFFF" maskInteraction="VisibleInsideMask"/>
      <SpriteRenderer name="Outside" sprite="ui/ring" at="60 40" color="#FF0000" maskInteraction="VisibleOutsideMask"/>
      <ParticleSystem name="Sparkle" rate="40" loop="true" lifetime="0.3 0.6" speed="40 90" startSize="4 9"
                      at="-80 60" colors="pink, gold"/>
    </Object>)");
  Make(R"(<Canvas name="Canvas" scaling="None">
      <Image name="Strip" size="320 30" at="0 -100" color="#303030"/>
      <Image name="Scroll" size="100 60" at="-90 -50"><Mask/>
        <Image name="Content" size="100 200" color="#80FF80"><Image name="Row" size="90 20" color="#204020"/></Image>
      </Image>
      <Image name="Hole" sprite="ui/circle" size="60 60" at="90 -50"><Mask shaped="true"/>
        <Image name="Slider" size="40 80" color="#FF4040"/>
      </Image>
      <Image name="Cutout" sprite="ui/circle" size="50 50" at="0 -60"><Mask shaped="true" inverse="true"/>
        <Image name="Sheet" size="70 70" color="#4040FF"/>
      </Image>
      <Image name="Turned" size="40 40" at="-40 80" rotation="30"><Mask/><Image name="Tile" size="60 20"/></Image>
      <Object name="Fading"><Group/><Image name="Badge" sprite="ui/ring" size="30 30" at="130 90"/></Object>
      <Image name="Blinker" size="8 24" at="-140 100" color="#FFFFFF"/>
      <Text name="Timer" text="0" fontSize="20" size="100 30" at="100 100" outline="2"/>
      <Image name="Print" size="64 64" at="130 20"/>
    </Canvas>)");
  const auto lCamera = [](std::string_view aName) { return Scenes::Find(aName)->Get<Camera>(); };
  lCamera("Photo")->target = lPhoto;
  Scenes::Find("Print")->Get<Image>()->sprite = Sprite::FromTexture(lPhoto);
  const Ref<Text> lTimer = Scenes::Find("Timer")->Get<Text>();
  const Ref<Object> lBlinker = Scenes::Find("Blinker");

  int lPartial = 0;
  for (int i = 0; i < 150; ++i) {
    const float t = static_cast<float>(i);
    // A few things move on every frame, the rest now and then, each at its own pace.
    Move("Mover", {-150 + 2.5F * t, 10 * std::sin(t / 5)});
    Move("Comet", {-100 + 2 * t, -30});
    Move("Content", {0, 70 - t});
    const auto lNow = [i](int aEvery, int aPhase) { return i % aEvery == aPhase; };
    if (lNow(3, 0)) Scenes::Find("Character")->SetRotation(t * 3);
    if (lNow(9, 1)) Scenes::Find("Character")->Get<SortingGroup>()->order = i % 18 == 1 ? 2 : -1;
    if (lNow(4, 1)) Move("Window", {60 + 20 * std::sin(t / 7), 40});
    if (lNow(5, 2)) Move("Slider", {30 * std::sin(t / 4), 0});
    if (lNow(6, 3)) Move("Sheet", {10 * std::cos(t / 6), 0});
    if (lNow(7, 4)) Move("Tile", {20 * std::sin(t / 3), 0});
    if (lNow(2, 1)) Scenes::Find("Fading")->Get<Group>()->alpha = 0.5F + 0.5F * std::cos(t / 10);
    if (lNow(15, 0)) lBlinker->SetActive(i % 30 < 15);
    if (lNow(12, 5)) lTimer->text = std::to_string(i / 12 * 7);
    if (lNow(40, 20)) Scenes::Find("Far")->SetSiblingIndex(i % 80 == 20 ? 0 : 8);
    if (i == 60) Scenes::Find("Sparkle")->Get<ParticleSystem>()->Stop();
    if (lNow(8, 6)) Move("Posing", {2000 + 15 * std::sin(t / 8), 0});
    lCamera("Check")->target = std::make_shared<Texture>(Vec2Int{64, 64});

    Frames(1);
    ASSERT_EQ(Differences(lPhoto->Read(), lCamera("Check")->target->Read()), 0) << "the target at frame " << i;
    Screen::Draw();
    if (!IsWhole(Screen::LastChanges())) ++lPartial;
    ASSERT_EQ(Differences(Screen::Picture().Read(), Screen::Capture()->Read()), 0) << "the screen at frame " << i;
  }
  EXPECT_GT(lPartial, 75);
}

// What is hidden, outside a list's viewport, under an opaque panel or outside a mask's shape, is left out and its
// motion draws nothing, while what shows even a little, or under a panel that lets some light through, is drawn: the
// picture is the one that the whole list would draw, frame by frame.
TEST_F(Changes, WhatIsHiddenIsLeftOutAndThePictureStaysTheSame) {
  Make(R"(<Object name="World"><Camera name="Camera" orthographicSize="120"/>
      <SpriteMask name="Porthole" sprite="ui/circle" size="40 40" at="100 -80"/>
      <SpriteRenderer name="Fish" sprite="ui/ring" size="30 30" at="100 -80" color="#FFC000" maskInteraction="VisibleInsideMask"/>
    </Object>)");
  Make(R"(<Canvas name="Canvas" scaling="None">
      <Image name="List" size="120 100" at="-80 20"><Mask/>
        <Image name="Content" size="120 600" color="#406080">
          <Image name="Row" size="100 20" at="0 -250" sprite="ui/circle" color="#FF8080"/>
          <Text name="Label" text="Hello" fontSize="16" size="100 20" at="0 -200"/>
          <Image name="Far Row" size="100 20" at="0 250" color="#80FF80"/>
        </Image>
      </Image>
      <Image name="Under" sprite="ui/ring" size="30 30" at="60 20" color="#FFFFFF"/>
      <Image name="Edge" size="20 20" at="60 60" color="#00FF00"/>
      <Image name="Panel" sprite="ui/panel" size="140 120" at="60 20"/>
      <Image name="Sheet" size="80 60" at="60 20" color="#FFFFFF"/>
      <Image name="Glint" size="10 10" at="0 -90" color="#FF00FF"/>
      <Image name="Veil" size="300 40" at="0 -90" color="#000000F0"/>
    </Canvas>)");
  const auto lIsSame = [] {
    const Bitmap lDrawn = Screen::Picture().Read();
    Screen::SetTrimmed(false);
    const Bitmap lWhole = Screen::Capture()->Read();
    Screen::SetTrimmed(true);
    return Differences(lDrawn, lWhole);
  };
  const Ref<Object> lPanel = Scenes::Find("Panel");
  const Ref<Object> lSheet = Scenes::Find("Sheet");

  for (int i = 0; i < 120; ++i) {
    const float t = static_cast<float>(i);
    Move("Content", {0, -250 + 4 * t});
    Move("Under", {60 + 30 * std::sin(t / 9), 20 + 25 * std::cos(t / 7)});
    Move("Edge", {60 + 40 * std::sin(t / 5), 60});
    Move("Glint", {100 * std::sin(t / 11), -90});
    Move("Fish", {100 + 40 * std::sin(t / 6), -80});
    if (i % 20 == 0) lPanel->SetActive(i % 40 == 0);
    if (i % 15 == 0) lSheet->SetActive(i % 30 != 0);
    Frames(1);
    Screen::Draw();
    ASSERT_EQ(lIsSame(), 0) << "at frame " << i;
  }

  // Under the panel, and outside the viewport and the porthole, motion changes nothing.
  lPanel->SetActive(true);
  lSheet->SetActive(false);
  Move("Under", {60, 20});
  Move("Content", {0, 0});
  Move("Fish", {100, 0});
  Frames(1);
  Screen::Draw();
  const int lQuads = Screen::LastDrawList().QuadCount();
  for (const auto& [lName, lTo] :
       {std::pair{"Under", Vec2{62, 22}}, {"Far Row", Vec2{5, 240}}, {"Fish", Vec2{110, 20}}}) {
    Move(lName, lTo);
    Frames(1);
    EXPECT_FALSE(Screen::Draw()) << lName;
  }
  Screen::SetTrimmed(false);
  Screen::Invalidate();
  Screen::Draw();
  EXPECT_GT(Screen::LastDrawList().QuadCount(), lQuads);
  Screen::SetTrimmed(true);
}

// Inside a part drawn again, what lies under an opaque card is left out, and so is what the part starts from when
// the card covers all of it; at the card's edges, and under a part of the card that is not opaque, it is drawn.
TEST_F(Changes, WhatAPartHidesUnderAnOpaqueCardIsLeftOutAndThePictureStaysTheSame) {
  Make(R"(<Canvas name="Canvas" scaling="None">
      <Image name="Blinker" size="10 10" at="-150 -110" color="#FFFFFF"/>
      <Image name="Back" sprite="ui/circle" size="200 200" color="#2040FF"/>
      <Image name="Card" size="120 90" color="#FF8000"/>
      <Image name="Ring" sprite="ui/ring" size="50 50" at="-20 0"/>
      <Image name="Mover" size="16 16" color="#00FF0080"/>
      <Image name="Lid" size="30 30" at="40 0" color="#800080"/>
    </Canvas>)");
  Frames(1);
  Screen::Draw();
  const Ref<Object> lBlinker = Scenes::Find("Blinker");
  int lPartial = 0;
  for (int i = 0; i < 60; ++i) {
    const float t = static_cast<float>(i);
    lBlinker->Get<Image>()->color = i % 2 == 0 ? Color{1, 1, 1, 1} : Color{1, 0, 0, 1};
    Move("Mover", {-90 + 3 * t, 20 * std::sin(t / 6)});
    if (i % 7 == 3) Move("Lid", {40 + 2 * std::sin(t), 30 * std::cos(t / 5)});
    Frames(1);
    Screen::Draw();
    if (!IsWhole(Screen::LastChanges())) ++lPartial;
    ASSERT_EQ(Differences(Screen::Picture().Read(), Screen::Capture()->Read()), 0) << "the screen at frame " << i;
  }
  EXPECT_GT(lPartial, 50);
}

// A list's viewport keeps what it shows as a picture of its own, which a scroll moves as one: the screen's list holds
// that one picture in place of the cards, and what the screen shows, frame by frame, is what it would show with the
// picture drawn afresh where the list now lies, through scrolls by fractions of a pixel, jumps, springs past the ends,
// cards that change, go or move, a fade, a new scale and a turn, while something drawn before the list sways.
TEST_F(Changes, AScrolledListIsOnePictureThatIsTheOneDrawnAfresh) {
  MakeList();
  const auto lCard = [](int i) { return Scenes::Find(fmt::format("Card {}", i)); };
  float y = 235;
  for (int i = 0; i < 140; ++i) {
    const float t = static_cast<float>(i);
    if (i == 56) y = At("Content").y;
    y += i < 40 ? -3.3F : (i < 60 ? 5.7F : -1.15F * std::sin(t / 9));
    if (i == 30) y = -120;  // a jump from one end towards the other
    if (i == 45) y = 300;   // past the end, whence it springs back by itself
    if (i <= 45 || i >= 56) Move("Content", {0, y});
    Move("Mover", {110, 40 * std::sin(t / 6)});
    Move("Sway", {100 + 3 * std::sin(t / 4), -90});
    if (i == 20) lCard(9)->Get<Image>()->color = Color::Hex(0x80FF80);
    if (i == 50) Scenes::Find("Name 4")->Get<Text>()->text = "Renamed";
    if (i == 70) lCard(5)->SetActive(false);
    if (i == 80) Move("Card 6", {12.5F, -5});
    if (i >= 90 && i < 100) Scenes::Find("List")->Get<Group>()->alpha = 0.5F + 0.05F * (t - 90);
    if (i == 100) Scenes::Find("List")->SetScale({0.9F, 0.9F});
    if (i == 115) Scenes::Find("List")->SetRotation(10);
    if (i == 125) Scenes::Find("List")->SetRotation(0);

    Frames(1);
    Screen::Draw();
    ASSERT_EQ(DifferencesFromFresh(), 0) << "at frame " << i;
    // The backdrop, what sways, the list's own graphic, a picture of what lies beneath the viewport, the list's picture
    // and what moves beside it; turned, the list is drawn as it was.
    if (i < 115 || i >= 125) ASSERT_LE(Screen::LastDrawList().QuadCount(), 6) << "at frame " << i;
  }
}

// A change to a card draws again its part of the picture, and of the screen no more than where it shows: none where
// the picture holds it beyond the viewport, which shows the change once it is scrolled into view.
TEST_F(Changes, AChangedCardDrawsOnlyItsPartOfAListsPicture) {
  MakeList();
  Move("Content", {0, 230});
  Frames(1);
  Screen::Draw();
  // Once it moves, the picture holds more of the content round the viewport.
  Move("Content", {0, 229});
  Frames(1);
  Screen::Draw();

  Scenes::Find("Card 1")->Get<Image>()->color = Color::Hex(0x8080FF);
  Frames(1);
  ASSERT_TRUE(Screen::Draw());
  float lDrawn = 0;
  for (const Rect& lChange : Screen::LastChanges()) lDrawn += AreaOf(lChange);
  EXPECT_LE(lDrawn, 160 * 56);
  EXPECT_EQ(DifferencesFromFresh(), 0);

  // Card 3 lies below the viewport, inside the picture.
  Scenes::Find("Card 3")->Get<Image>()->color = Color::Hex(0xFF4040);
  Frames(1);
  EXPECT_FALSE(Screen::Draw());
  for (int i = 0; i < 6; ++i) {
    Move("Content", {0, 229 - 12.5F * static_cast<float>(i)});
    Frames(1);
    Screen::Draw();
    ASSERT_EQ(DifferencesFromFresh(), 0) << "at step " << i;
  }
}

// Where two lists part, the pairing that leaves the fewest pixels out is taken: a large picture that is now drawn
// earlier, before small ones that it does not overlap, as the batcher may order them, is not drawn again for that,
// while what did change, came or went is.
TEST_F(Changes, ALargePictureDrawnEarlierAmongOthersIsNotDrawnAgain) {
  const auto lAdd = [](DrawList& aList, const Rect& aRect, uint8_t aShade) {
    const std::array<uint8_t, 4> lColor{aShade, aShade, aShade, 255};
    const Vec2 lMax = aRect.Max();
    aList.Add(nullptr, {{{aRect.min, lColor, {0, 0}},
                         {{lMax.x, aRect.min.y}, lColor, {1, 0}},
                         {lMax, lColor, {1, 1}},
                         {{aRect.min.x, lMax.y}, lColor, {0, 1}}}});
  };
  const Rect lPicture{{150, 20}, {160, 200}}, lArm{{10, 10}, {20, 20}}, lShoe{{10, 200}, {20, 20}},
      lOtherShoe{{40, 200}, {20, 20}};
  DrawList lBefore, lNow;
  lBefore.Begin({320, 240}, {});
  lAdd(lBefore, lShoe, 10);
  lAdd(lBefore, lOtherShoe, 20);
  lAdd(lBefore, lPicture, 30);
  lNow.Begin({320, 240}, {});
  lAdd(lNow, lArm, 40);
  lAdd(lNow, lPicture, 30);
  lAdd(lNow, lShoe, 10);
  lAdd(lNow, lOtherShoe, 20);
  std::vector<Rect> lChanges;
  lNow.ChangesSince(lBefore, lChanges);
  float lChanged = 0;
  for (const Rect& lChange : lChanges) lChanged += AreaOf(lChange);
  EXPECT_LT(lChanged, AreaOf(lPicture) / 4);
  for (const Rect& lDrawn : {lArm, lShoe, lOtherShoe}) {
    EXPECT_TRUE(
        std::ranges::any_of(lChanges, [&](const Rect& aChange) { return aChange.Intersection(lDrawn) == lDrawn; }))
        << lDrawn.min.x << " " << lDrawn.min.y;
  }
}

TEST_F(Changes, AStillPictureIsNotDrawnAgainAndAChangeDrawsLittle) {
  Make(R"(<Canvas name="Canvas" scaling="None">
      <Image name="Back" anchor="fill" color="#202020"/>
      <Image name="Arrow" sprite="ui/circle" size="20 20" color="#FF0000"/>
      <Text name="Caption" text="Tap to go on" size="200 40" at="0 80"/>
    </Canvas>)");
  Frames(1);
  EXPECT_TRUE(Screen::Draw());
  EXPECT_TRUE(IsWhole(Screen::LastChanges()));
  Frames(3);
  EXPECT_FALSE(Screen::Draw());
  EXPECT_TRUE(Screen::LastChanges().empty());

  Move("Arrow", {0, 3});
  Frames(1);
  EXPECT_TRUE(Screen::Draw());
  ASSERT_EQ(Screen::LastChanges().size(), 1U);
  EXPECT_LE(Screen::LastChanges()[0].size.x * Screen::LastChanges()[0].size.y, 24 * 27);
  EXPECT_EQ(Differences(Screen::Picture().Read(), Screen::Capture()->Read()), 0);

  // A new size, or a picture that may have been lost, is drawn whole.
  Screen::SetSize({300, 240});
  Frames(1);
  EXPECT_TRUE(Screen::Draw());
  EXPECT_TRUE(IsWhole(Screen::LastChanges()));
  Screen::Invalidate();
  EXPECT_TRUE(Screen::Draw());
  EXPECT_TRUE(IsWhole(Screen::LastChanges()));
  EXPECT_FALSE(Screen::Draw());
}

// A motion too small to be seen draws nothing until it adds up to half a pixel somewhere on what moves: then that is
// drawn where it is, and the picture is still the one drawn whole.
TEST_F(Changes, MotionOfLessThanHalfAPixelWaitsUntilItAddsUp) {
  Make(R"(<Canvas name="Canvas" scaling="None">
      <Image name="Back" anchor="fill" color="#202020"/>
      <Image name="Drifter" sprite="ui/circle" size="40 40" color="#FF8000"/>
      <Image name="Turner" size="100 10" at="0 60" color="#00C0FF"/>
    </Canvas>)");
  Frames(1);
  Screen::Draw();
  const auto lDrawsAfter = [&](auto aStep) {
    int lFrames = 1;
    for (; lFrames < 20; ++lFrames) {
      aStep(lFrames);
      Frames(1);
      if (Screen::Draw()) break;
    }
    EXPECT_EQ(Differences(Screen::Picture().Read(), Screen::Capture()->Read()), 0);
    return lFrames;
  };
  // Nearly an eighth of a pixel a frame, and then a tenth of a degree, which turns the ends by about a twelfth.
  EXPECT_EQ(lDrawsAfter([](int aFrame) { Move("Drifter", {0.12F * static_cast<float>(aFrame), 0}); }), 5);
  EXPECT_EQ(lDrawsAfter([](int aFrame) { Scenes::Find("Turner")->SetRotation(0.1F * static_cast<float>(aFrame)); }), 6);
  Move("Drifter", {3, 0});
  Frames(1);
  EXPECT_TRUE(Screen::Draw());
  EXPECT_FALSE(Screen::Draw());
}

}  // namespace
}  // namespace zyla
