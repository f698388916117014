/*
 * Draws small scenes written as XML and checks single screen pixels, hit names, draw counts and
 * text measures against values worked out by hand. A test builds its scene with ShowInterface or
 * ShowWorld, looks objects up by name, changes them, and then reads the result through Pixel,
 * HitAt or InkedPixels. These capture or query at the moment of the call, so an expectation
 * belongs to the state just above it. Frames is called where something has to move on first:
 * particles, trails, offscreen cameras and a canvas that follows its camera.
 */
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/DrawList.h"
#include "engine/render/HitTest.h"
#include "engine/render/Image.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Text.h"
#include "engine/render/Texture.h"
#include "support/EngineTest.h"

namespace zyla {
namespace {

// The screen is 200 by 200 and y grows downwards, so an offset (dx, dy) from the middle lands on
// pixel (100 + dx, 100 + dy). The expected pixels below rest on this size.
class Drawing : public EngineTest {
 protected:
  Drawing() { environment.screenSize = {200, 200}; }

  // Screen pixel (100, 100) is the middle of both the canvas and the camera, and both are at scale 1.
  void ShowInterface(const std::string& aXml) {
    // Scaling is off so that sizes in the XML are screen pixels; otherwise the canvas would be
    // fitted to its reference size.
    root = Make("<Canvas name='Canvas' scaling='None'>" + aXml + "</Canvas>");
  }
  void ShowWorld(const std::string& aXml) {
    // An orthographicSize of 100 is half the visible height: 200 units on 200 pixels, hence scale
    // 1.
    root = Make("<Object name='World'><Camera name='Camera' orthographicSize='100'/>" + aXml + "</Object>");
  }

  template <class T>
  Ref<T> Named(std::string_view aName) {
    // The name must exist in the scene, as the found object is used without a check.
    return Scenes::Find(aName)->Get<T>();
  }

  // Each channel as 0, 8 or F, so that expectations read as short colour codes.
  static std::string CodeOf(Color aColor) {
    // Rounds to the nearest half: 0.2 gives 0, 0.5 gives 8, 0.8 gives F. Channels must lie within
    // 0 to 1, or the index leaves the three digits.
    const auto lDigit = [](float aChannel) { return "08F"[std::lround(aChannel * 2)]; };
    return {lDigit(aColor.r), lDigit(aColor.g), lDigit(aColor.b)};
  }
  // Each call captures the screen anew, so a change made between two calls shows up without
  // running a frame.
  static std::string Pixel(int x, int y) { return CodeOf(Screen::Capture()->Read().At(x, y)); }

  static std::string HitAt(float x, float y) {
    // An empty result means that nothing was hit, so graphics tested here need a name.
    const Ref<Graphic> lHit = HitTest::GraphicAt({x, y});
    return lHit ? lHit->Name() : "";
  }

  // Counts by the first of each pixel's four bytes, the red one, so the drawing must be bright in
  // red on a dark ground, as white on black is.
  static int InkedPixels() {
    const Bitmap lPicture = Screen::Capture()->Read();
    int lCount = 0;
    for (size_t i = 0; i < lPicture.bytes.size(); i += 4) lCount += lPicture.bytes[i] > 127 ? 1 : 0;
    return lCount;
  }

  // Holds the latest scene; a second Show call replaces the reference, so a test that loops hides
  // the old root first.
  Ref<Object> root;
};

TEST_F(Drawing, SpritesSortByLayerThenOrderAndGroupsSortAsOne) {
  ShowWorld(R"(
    <SpriteRenderer name="Top" sprite="ui/circle" color="#FF0000" sortingLayer="Effects" order="-5"/>
    <SpriteRenderer name="Middle" sprite="ui/circle" color="#00FF00" order="2"/>
    <SortingGroup name="Group" order="1" tint="#0000FF">
      <SpriteRenderer name="Front" sprite="ui/circle" order="99"/>
      <SpriteRenderer name="Back" sprite="ui/circle" color="black"/>
    </SortingGroup>)");
  // The layer outranks the order: Top wins with -5 against 2 because Effects lies above Default.
  EXPECT_EQ(Pixel(100, 100), "F00");
  // Without the Effects layer the camera loses Top. Middle at 2 then beats the whole group at 1,
  // although Front has 99 inside it: that number counts among the group's members alone.
  Named<Camera>("Camera")->layers = {SortingLayer::Default};
  EXPECT_EQ(Pixel(100, 100), "0F0");
  Scenes::Find("Middle")->SetActive(false);
  // The group's blue tint multiplies the white Front, which covers the black Back.
  EXPECT_EQ(Pixel(100, 100), "00F");
}

TEST_F(Drawing, ACharacterDrawsBetweenInterfaceElementsAndIsClippedAndFaded) {
  ShowInterface(R"(
    <Image name="Back" anchor="fill" color="#FF0000"/>
    <Mask name="Window" size="80 200"><Group alpha="0.5"/>
      <SortingGroup name="Character"><SpriteRenderer name="Body" sprite="ui/circle" color="#0000FF"/></SortingGroup>
    </Mask>
    <Image name="Front" size="10 10" color="#00FF00"/>)");
  EXPECT_EQ(Pixel(100, 100), "0F0");
  // The window spans x from 60 to 140. At 130 the blue body shows at alpha 0.5 over red, giving
  // half of each; at 150 it is clipped away and the red remains. The nameless Group is a component
  // of Window, so its alpha reaches the character.
  EXPECT_EQ(Pixel(130, 100), "808");
  EXPECT_EQ(Pixel(150, 100), "F00");
}

TEST_F(Drawing, MasksKeepOrCutOutTheirShape) {
  // The three samples tell the shapes apart: (53, 53) lies inside the 100 by 100 square, which
  // begins at 50, but about 66 from the middle and so outside the circle of radius 50. The black
  // middle of the inverse cases also shows that the masking image itself is not drawn.
  const struct {
    const char* fields;
    const char* middleCornerOutside;
  } kCases[] = {{"", "F00 F00 000"},
                {"shaped='true'", "F00 000 000"},
                {"inverse='true'", "000 000 F00"},
                {"shaped='true' inverse='true'", "000 F00 F00"}};
  for (const auto& [lFields, lExpected] : kCases) {
    ShowInterface(fmt::format(R"(<Image name="Hole" sprite="ui/circle" size="100 100"><Mask {}/>
      <Image name="Sheet" size="200 200" color="#FF0000"/></Image>)",
                              lFields));
    EXPECT_EQ(Pixel(100, 100) + " " + Pixel(53, 53) + " " + Pixel(10, 10), lExpected) << lFields;
    // Hidden before root is replaced, so that this canvas cannot show in the next case's picture.
    root->SetActive(false);
  }
}

TEST_F(Drawing, SpriteMasksActOnlyOnRenderersThatAsk) {
  ShowWorld(R"(
    <SpriteMask name="Mask" size="40 40"/>
    <SpriteRenderer name="Plain" sprite="ui/circle" color="#0000FF"/>
    <SpriteRenderer name="Inside" sprite="ui/circle" color="#00FF00" maskInteraction="VisibleInsideMask"/>
    <SpriteRenderer name="Outside" sprite="ui/circle" color="#FF0000" maskInteraction="VisibleOutsideMask"/>)");
  // The mask covers 80 to 120, so x = 100 is inside it and x = 140 outside. Layer and order are
  // equal here, and the later sibling covers the earlier one.
  EXPECT_EQ(Pixel(100, 100) + Pixel(140, 100), "0F0F00");
  Scenes::Find("Outside")->SetActive(false);
  EXPECT_EQ(Pixel(100, 100) + Pixel(140, 100), "0F000F");
  // With no mask active there is no inside, so the green sprite vanishes and the plain one shows.
  Scenes::Find("Mask")->SetActive(false);
  EXPECT_EQ(Pixel(100, 100), "00F");
}

TEST_F(Drawing, ImagesFillFromTheirSide) {
  // A fill of 0.3 covers 60 of 200 pixels. Horizontal starts at the left, reversed at the right,
  // and vertical at the bottom, so y = 190 is lit and y = 10 is not. Radial covers 108 degrees,
  // which include the top right sample and neither of the others.
  const struct {
    const char* fields;
    const char* topLeftTopRightBottomLeft;
  } kCases[] = {{"fill='Horizontal'", "FFF 000 FFF"},
                {"fill='Horizontal' fillReversed='true'", "000 FFF 000"},
                {"fill='Vertical'", "000 000 FFF"},
                {"fill='Radial'", "000 FFF 000"}};
  for (const auto& [lFields, lExpected] : kCases) {
    ShowInterface(fmt::format("<Image name='Bar' anchor='fill' fillAmount='0.3' {}/>", lFields));
    EXPECT_EQ(Pixel(20, 10) + " " + Pixel(180, 10) + " " + Pixel(20, 190), lExpected) << lFields;
    root->SetActive(false);
  }
}

TEST_F(Drawing, LikeSpritesShareADrawCallAndUnseenOnesCostNothing) {
  ShowWorld(R"(
    <SpriteRenderer name="A" sprite="ui/circle" color="#FF0000"/>
    <SpriteRenderer name="Away" sprite="ui/ring" at="900 0"/>
    <SpriteRenderer name="Clear" sprite="ui/ring" color="clear"/>
    <SpriteRenderer name="B" sprite="ui/circle" color="#00FF00" additive="true"/>)");
  // Red plus additive green makes yellow. This capture also produces the draw list that the next
  // two lines count, so it has to come first.
  EXPECT_EQ(Pixel(100, 100), "FF0");
  EXPECT_EQ(Screen::LastDrawList().DrawCalls(), 1);
  // Two quads for A and B: Away lies outside the view and Clear has no alpha. An additive sprite
  // still shares the call with an ordinary one.
  EXPECT_EQ(Screen::LastDrawList().QuadCount(), 2);
}

TEST_F(Drawing, CanvasesShowTheWholeReferenceOnAnyScreen) {
  Screen::SetSize({1024, 768});
  root = Make("<Canvas name='Hud'><Object name='Corner' anchor='bottom-right' size='100 50'/></Canvas>");
  // The reference is 1280 by 720, and the smaller ratio wins: 1024 / 1280 = 0.8 against 768 / 720,
  // so the height becomes 768 / 0.8 = 960. The corner's left edge is 1024 - 100 * 0.8 = 944 in
  // screen pixels.
  EXPECT_EQ(root->Size(), (Vec2{1280, 960}));
  EXPECT_NEAR(root->Child("Corner")->WorldRect().min.x, 944, 0.01);
  Screen::SetSize({2560, 1080});
  // Here the height decides: 1080 / 720 = 1.5 is less than 2560 / 1280 = 2.
  EXPECT_NEAR(root->Size().y, 720, 0.01);

  ShowWorld("<Canvas name='Overlay' mode='Camera'><Object name='Pin' anchor='top-left' at='20 10'/></Canvas>");
  Scenes::Find("Camera")->SetPosition({500, -70});
  // The frame lets the canvas catch up with the moved camera. At scale 1.5 the pin's (20, 10) then
  // appears at (30, 15), wherever the camera stands.
  Frames(1);
  const Vec2 lOnScreen = Camera::Main()->WorldToScreen(Scenes::Find("Pin")->WorldPosition());
  EXPECT_NEAR((lOnScreen - Vec2{30, 15}).Length(), 0, 0.01);
}

TEST_F(Drawing, ACameraRendersIntoATextureThatSurvivesPngWithItsAlpha) {
  ShowWorld(R"(<Camera name="Photo" offscreen="true" depth="-1" at="1000 0" orthographicSize="100"/>
    <SpriteRenderer name="Sitter" sprite="ui/circle" at="1000 -50" color="#FF000080"/>)");
  const Ref<Camera> lCamera = Named<Camera>("Photo");
  // An offscreen camera does not take over as the main one.
  EXPECT_EQ(Camera::Main()->Name(), "Camera");
  int lRenders = 0;
  lCamera->onRendered.Add(lCamera, [&] { ++lRenders; });
  lCamera->target = std::make_shared<Texture>(Vec2Int{256, 256});
  Frames(1);
  EXPECT_EQ(lRenders, 1);

  const std::string lPng = lCamera->target->Scaled({32, 32})->ToPng();
  // The copy of that size is gone; the next one is drawn and read through the same framebuffer.
  EXPECT_EQ(lCamera->target->Scaled({32, 32})->ToPng(), lPng);
  const Bitmap lPhoto = Texture::FromPng(lPng)->Read();
  // One pixel of the 32 covers 6.25 units, so the sitter, 50 above the middle, is at row 16 - 8 =
  // 8. Red reads as full although alpha is a half: colours come back without alpha multiplied in.
  // Row 28 misses the sitter and stays transparent.
  EXPECT_EQ(CodeOf(lPhoto.At(16, 8)), "F00");
  EXPECT_NEAR(lPhoto.At(16, 8).a, 0.5, 0.02);
  EXPECT_EQ(lPhoto.At(16, 28).a, 0);
  // Cut or empty data gives null, not an exception.
  EXPECT_EQ(Texture::FromPng(lPng.substr(0, 60)), nullptr);
  EXPECT_EQ(Texture::FromPng(""), nullptr);
}

// A stacked camera draws what it sees over the picture of the camera below, fitted to that picture; disabled, nothing.
TEST_F(Drawing, ACameraStackedOnAnotherDrawsOverItsPictureWhileEnabled) {
  ShowWorld(R"(<Camera name="Photo" offscreen="true" at="1000 0" orthographicSize="100" background="#0000FF"/>
    <Camera name="Over" offscreen="true" enabled="false" at="3000 0" orthographicSize="200"/>
    <SpriteRenderer name="Far" sprite="ui/circle" at="3000 0" scale="2" color="#FF0000"/>)");
  const Ref<Camera> lCamera = Named<Camera>("Photo");
  const Ref<Camera> lOver = Named<Camera>("Over");
  lCamera->target = std::make_shared<Texture>(Vec2Int{64, 64});
  lCamera->stack = {lOver};
  Frames(1);
  EXPECT_EQ(CodeOf(lCamera->target->Read().At(32, 32)), "00F");
  lOver->SetEnabled(true);
  Frames(1);
  const Bitmap lPicture = lCamera->target->Read();
  EXPECT_EQ(CodeOf(lPicture.At(32, 32)), "F00");
  // The corner stays blue, so the stacked camera adds its sprites without painting a background of
  // its own.
  EXPECT_EQ(CodeOf(lPicture.At(1, 1)), "00F");
}

// A target destroyed before what was drawn into it has reached the device leaves the device without a fault.
TEST_F(Drawing, ATargetDestroyedWithDrawingPendingLeavesTheDeviceSound) {
  ShowInterface(R"(<Image name="Red" size="20 20" color="#FF0000"/>)");
  EXPECT_EQ(Pixel(100, 100), "F00");
  // Takes out any earlier fault, so that the zero below speaks for the texture alone. The inner
  // braces end the texture's life before that check.
  TakeDeviceFault();
  {
    const Texture lTarget(Vec2Int{16, 16});
  }
  EXPECT_EQ(TakeDeviceFault(), 0U);
  EXPECT_EQ(Pixel(100, 100), "F00");
}

// Drawn small, a picture keeps only a reduced copy; drawn large later in the same frame it is decoded whole again,
// while the copy is still to be drawn.
TEST_F(Drawing, APictureDrawnSmallAndThenLargeShowsInBoth) {
  ShowInterface(R"(<Image name="Small" sprite="ui/circle" size="8 8" at="-80 0" color="#FF0000"/>
    <Image name="Large" sprite="ui/circle" size="150 150" at="20 0" color="#00FF00"/>)");
  // Small is centred on x = 20. Large spans 45 to 195, and (100, 40) is about 63 from its centre,
  // within the radius of 75.
  EXPECT_EQ(Pixel(20, 100) + " " + Pixel(120, 100) + " " + Pixel(100, 40), "F00 0F0 0F0");
  Scenes::Find("Small")->SetActive(false);
  EXPECT_EQ(Pixel(20, 100) + " " + Pixel(120, 100), "000 0F0");
}

TEST_F(Drawing, ThePointerMeetsWhatIsDrawnOnTop) {
  ShowInterface(R"(
    <Image name="Raised" at="80 0" size="20 20"><Canvas overrideSorting="true" order="1"/></Image>
    <Image name="Back" anchor="fill" color="clear"/>
    <Mask name="List" size="40 40"><Image name="Row" size="100 20"/></Mask>
    <Group name="Ghost" blocksInput="false"><Image name="Veil" size="200 200"/></Group>
    <Image name="Shrunk" anchor="fill" scale="0"/>
    <Text name="Label" anchor="fill" text="Hello"/>)");
  // Veil, Shrunk and Label come later and lie over Row, yet a group that blocks no input, a scale
  // of zero and a plain text all let the pointer through.
  EXPECT_EQ(HitAt(100, 100), "Row");
  // Row reaches to 150 but its mask ends at 120, so the pointer falls to Back, which is hit even
  // though its colour is clear.
  EXPECT_EQ(HitAt(140, 100), "Back");
  // Raised comes before Back and would be covered by it, were it not for its own canvas with order
  // 1.
  EXPECT_EQ(HitAt(180, 100), "Raised");
  EXPECT_EQ(HitTest::VisibleRect(*Scenes::Find("Row")), (Rect{{80, 90}, {40, 20}}));

  root->Get<Canvas>()->SetEnabled(false);
  // Disabling the outer canvas silences the nested one as well.
  EXPECT_EQ(HitAt(180, 100), "");
  EXPECT_TRUE(HitTest::VisibleRect(*Scenes::Find("Row")).IsEmpty());
}

TEST_F(Drawing, TextWrapsFitsAndNoticesChangedFields) {
  ShowInterface("<Text name='Label' size='150 40' fontSize='30' text='Runway ready tonight'/>");
  const Ref<Text> lText = Named<Text>("Label");
  EXPECT_GT(lText->LineCount(), 1);
  EXPECT_TRUE(lText->Overflows());
  EXPECT_GT(lText->PreferredSize(150).y, lText->PreferredSize().y);

  // A bare field is assigned with no call to announce it; the text has to notice by itself and lay
  // itself out again.
  lText->minFontSize = 10;
  EXPECT_FALSE(lText->Overflows());
  EXPECT_GT(lText->FittedFontSize(), 12);

  // The preferred size is measured at the full 30 and on one line, so a box of that size needs
  // neither wrapping nor shrinking.
  lText->GetObject().SetSize(lText->PreferredSize());
  EXPECT_EQ(lText->LineCount(), 1);
  EXPECT_EQ(lText->FittedFontSize(), 30);
}

TEST_F(Drawing, TextHidesItsTagsAndShowsWhatIsNotOne) {
  ShowInterface("<Text name='Label'/>");
  const Ref<Text> lText = Named<Text>("Label");
  // Surplus closing tags vanish, sprites and spaces leave no character, and br becomes a line
  // break. A tag with a value that makes no sense stays as written, as does a lone bracket. The
  // last source stops after two bytes of a three-byte character, which give one question mark
  // together.
  const std::pair<const char*, const char*> kCases[] = {
      {"<b>Go</b> <color=#F13690>on</color></color>", "Go on"},
      {"<size=80%><sprite index=0 color=fff></size><space=0.125em>+5", "+5"},
      {"<indent=1em><voffset=0.45em>é<br>∞", "é\n∞"},
      {"I <3 you <size=big> <", "I <3 you <size=big> <"},
      {"<noparse><b></noparse><b>!", "<b>!"},
      {"cut \xE2\x88", "cut ?"}};
  for (const auto& [lSource, lPlain] : kCases) {
    lText->text = lSource;
    EXPECT_EQ(lText->PlainText(), lPlain);
  }
  // A sprite that does not exist is reported by Validate, not while the text is assigned.
  lText->text = "<sprite=icons/nothing>";
  EXPECT_THROW(lText->Validate(), Error);
}

TEST_F(Drawing, TextIsRevealedCharacterByCharacterAndOutlined) {
  ShowInterface("<Text name='Label' anchor='fill' fontSize='40' text='HHHH' outlineColor='white'/>");
  const Ref<Text> lText = Named<Text>("Label");
  const int lWhole = InkedPixels();
  // Guards the comparisons below, which an empty picture would satisfy too: none is half of none.
  ASSERT_GT(lWhole, 400);
  lText->visibleCharacters = 2;
  EXPECT_NEAR(InkedPixels(), lWhole / 2.0, lWhole / 10.0);
  lText->outline = 3;
  // Still two letters, now outlined in white, and they must ink more than four bare ones.
  EXPECT_GT(InkedPixels(), lWhole);
}

TEST_F(Drawing, ABurstHappensWhereItWasPutAndCleansUpAfterItself) {
  ShowWorld("<ParticleSystem name='Puff' burst='5' lifetime='0.5' destroyWhenDone='true'/>");
  const Ref<ParticleSystem> lPuff = Named<ParticleSystem>("Puff");
  lPuff->GetObject().SetPosition({50, 0});
  Frames(1);
  // The burst went off during the frame above, at x = 50. Moving the object back must not drag the
  // particles along, so pixel 150 is lit and 100 is dark.
  lPuff->GetObject().SetPosition({});
  EXPECT_EQ(lPuff->ParticleCount(), 5);
  EXPECT_EQ(Pixel(150, 100) + Pixel(100, 100), "FFF000");
  Frames(35);
  // The reference turns empty once the finished system has destroyed its object.
  EXPECT_FALSE(lPuff);
}

// Playing again while the last burst still falls can only add up to the cap; a restart gives a whole new burst.
TEST_F(Drawing, ARestartedBurstIsWholeWhileTheLastOneIsStillFalling) {
  ShowWorld("<ParticleSystem name='Confetti' burst='6' maxParticles='8' lifetime='2' playOnEnable='false'/>");
  const Ref<ParticleSystem> lConfetti = Named<ParticleSystem>("Confetti");
  lConfetti->Play();
  Frames(1);
  lConfetti->Play();
  Frames(1);
  // Six and six would be twelve, and the cap holds it at eight. A restart that kept the old
  // particles would show eight again, not six.
  EXPECT_EQ(lConfetti->ParticleCount(), 8);
  lConfetti->Restart();
  Frames(1);
  EXPECT_EQ(lConfetti->ParticleCount(), 6);
}

TEST_F(Drawing, ATrailFollowsItsObjectAndFades) {
  ShowWorld("<TrailRenderer name='Comet' width='30' time='0.2'/>");
  for (int i = 0; i < 8; ++i) {
    Scenes::Find("Comet")->SetPosition({i * 10.0F, 0});
    Frames(1);
  }
  // The object has moved from 100 to 170 and passed 140 on the way. Standing still for 15 frames
  // outlasts the 0.2 seconds that the trail keeps.
  EXPECT_EQ(Pixel(140, 100), "FFF");
  Frames(15);
  EXPECT_EQ(Pixel(140, 100), "000");
}

}  // namespace
}  // namespace zyla
