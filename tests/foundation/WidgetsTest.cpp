/*
 * Checks the foundation's widgets on small object trees written as XML, some of them on a canvas.
 * A test builds its tree, runs frames or steps of a chosen length so that layout, animators and
 * counters can work, and then reads positions, texts, pixels or noted words. Callbacks write their
 * words through Note, and TakeNotes empties the notebook, so each check sees what was reported
 * since the one before.
 */
#include "engine/input/Input.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Text.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "foundation/support/FoundationTest.h"
#include "foundation/utilities/Reflection.h"
#include "foundation/values/ValueAssets.h"
#include "foundation/widgets/ButtonWidgets.h"
#include "foundation/widgets/FXRectTransAnimation.h"
#include "foundation/widgets/GridRenderer2D.h"
#include "foundation/widgets/NumberCounterUI.h"
#include "foundation/widgets/SimpleAnimatorVFX.h"
#include "foundation/widgets/SortingLayerWrangler.h"
#include "foundation/widgets/SpriteChanger.h"

namespace zyla {
namespace {

class WidgetsTest : public FoundationTest {
 protected:
  // Hands back the first element in aXml, so a second one beside it would be built but not
  // returned.
  Ref<Object> MakeOnCanvas(const std::string& aXml) {
    return Make(R"(<Canvas name="Canvas">)" + aXml + "</Canvas>")->Children().front();
  }

  // The scale of 2 shows whether an effect returns to the object's own size and not simply to 1.
  // The animator starts disabled, so a run of an effect depends on Play switching it on.
  Ref<SimpleAnimatorVFX> MakeEffects() {
    auto lEffects = Make(R"(
      <Object name="Badge" scale="2">
        <Animator controller="SimpleAnimatorVFX" enabled="false"/>
        <SimpleAnimatorVFX animator="." disableAnimatorOnComplete="true"/>
      </Object>)")
                        ->Get<SimpleAnimatorVFX>();
    lEffects->OnEffectComplete.Add(lEffects, [this](const std::string& aName) { Note(aName)(); });
    return lEffects;
  }
};

TEST_F(WidgetsTest, EveryEffectReportsItsEndAndThenTheAnimatorRests) {
  const auto lEffects = MakeEffects();
  // ScaleOut leaves the scale at 0, so ScaleIn has to follow it before the others can end at 2.
  // Boing comes twice because the same effect must be playable again.
  for (const char* lName : {"ScaleOut", "ScaleIn", "Boing", "Boing", "Shake"}) {
    lEffects->Play(lName);
    Frames(30);
    EXPECT_EQ(TakeNotes(), lName);
    EXPECT_FALSE(lEffects->IsAnimatorEnabled());
    // Comparing through std::string compares the letters; two const char* would compare addresses.
    EXPECT_NEAR(lEffects->GetObject().Scale().x, lName == std::string("ScaleOut") ? 0 : 2, 1e-4) << lName;
  }

  lEffects->Play("ScaleIn");
  Frames(3);
  // ScaleIn is still running here. Both ends must be reported, in the order the effects were asked
  // for.
  lEffects->Play("Boing");
  Frames(60);
  EXPECT_EQ(TakeNotes(), "ScaleIn Boing");
  EXPECT_THROW(lEffects->Play("Wobble"), Error);
}

TEST_F(WidgetsTest, ClearedEffectsNeverReport) {
  const auto lEffects = MakeEffects();
  lEffects->Play("ScaleOut");
  Frames(8);
  lEffects->Play("Shake");
  // Clear drops the running ScaleOut as well as the Shake asked for after it, and gives the object
  // its size back.
  lEffects->Clear();
  Frames(60);
  EXPECT_EQ(TakeNotes(), "");
  EXPECT_EQ(lEffects->GetObject().Scale().x, 2);

  lEffects->Play("ScaleOut");
  Frames(30);
  // Nothing runs any more, so this Clear has nothing to stop. It must neither wake the animator
  // nor spoil the next Play.
  lEffects->Clear();
  EXPECT_FALSE(lEffects->IsAnimatorEnabled());
  lEffects->Play("Boing");
  Frames(30);
  EXPECT_EQ(TakeNotes(), "ScaleOut Boing");
}

TEST_F(WidgetsTest, ACounterStopsOnItsTargetAndReportsAFrameLater) {
  const auto lLabel = Make(R"(<Text name="Coins"><NumberCounterUI numberText="." prefix="x" rate="400"/></Text>)");
  const auto lCounter = lLabel->Get<NumberCounterUI>();
  const auto lShownNext = [&] {
    Step(0.125F);
    return lLabel->Get<Text>()->text + TakeNotes();
  };
  lCounter->SetRateMultiplier(2);
  // A multiplier of 0 is ignored and the 2 stays: 400 * 2 * 0.125 s makes 100 a step, which the
  // texts below count on.
  lCounter->SetRateMultiplier(0);
  lCounter->SetNumberText(900);
  lCounter->SetCountTo(5, Note("replaced"));
  // The new target replaces the one before it together with its callback, so "replaced" is never
  // noted.
  lCounter->SetCountTo(1010, Note("!"));
  // From 900 the count goes to 1,000, then stops at 1,010 instead of 1,100. The "!" comes a step
  // later, and once.
  for (const char* lText : {"x1,000", "x1,010", "x1,010!", "x1,010"}) EXPECT_EQ(lShownNext(), lText);

  lCounter->SetCountTo(900);
  for (const char* lText : {"x910", "x900"}) EXPECT_EQ(lShownNext(), lText);
}

TEST_F(WidgetsTest, AWranglerReachesEachKindOfRenderer) {
  const auto lTile = Make(R"(
    <SpriteRenderer name="Tile">
      <SortingLayerWrangler allSprites="." allParticles="Sparks" allTrailRenderers="Trail"/>
      <ParticleSystem name="Sparks" loop="true"/>
      <TrailRenderer name="Trail"/>
    </SpriteRenderer>)");
  const auto lWrangler = lTile->Get<SortingLayerWrangler>();
  const auto lSparks = lTile->GetInChildren<ParticleSystem>();
  const auto lTrail = lTile->GetInChildren<TrailRenderer>();
  lWrangler->SetOrderInLayer(4);
  for (const auto& lRenderer : lTile->GetAllInChildren<Renderer>()) EXPECT_EQ(lRenderer->order, 4);
  lWrangler->SetMaskInteractions(MaskInteraction::VisibleInsideMask);
  EXPECT_EQ(lSparks->maskInteraction, MaskInteraction::VisibleInsideMask);
  // The trail keeps its setting: mask interaction reaches the particles but not this kind of
  // renderer.
  EXPECT_EQ(lTrail->maskInteraction, MaskInteraction::None);

  lWrangler->DisableAll();
  EXPECT_FALSE(lSparks->IsEmitting() || lTrail->IsEnabled());
  lWrangler->EnableAll();
  EXPECT_TRUE(lSparks->IsEmitting() && lTrail->IsEnabled());
}

TEST_F(WidgetsTest, AGridHasItsInnerLinesAndOptionallyItsBorders) {
  const auto lGrid = Make(R"(
    <Camera name="Camera"><GridRenderer2D cellSize="10" renderLineCount="2 3" renderLineOffset="-4 1"/></Camera>)")
                         ->Get<GridRenderer2D>();
  // Two columns have 3 upright lines and three rows have 4 level ones. That makes 7 lines of two
  // points each.
  EXPECT_EQ(lGrid->LineWorldPositions().size(), 14U);
  lGrid->includeBorders = false;
  lGrid->RecalculateLines();
  // One upright line at x = 10 and level ones at y = 20 and 30 are left. The grid spans 0 to 20 by
  // 10 to 40: the offset of 1 moves it up one cell in y, while the -4 does not take x below 0.
  EXPECT_EQ(lGrid->LineWorldPositions(), (std::vector<Vec2>{{10, 10}, {10, 40}, {0, 20}, {20, 20}, {0, 30}, {20, 30}}));
}

TEST_F(WidgetsTest, TheLastLineOfACentredGridIsCentredFromEveryCorner) {
  // Four cells in lines of three leave one cell alone in the second line. It has to sit at the
  // middle of that line, x = 640 for rows and y = 360 for columns. The corner decides on which
  // side of the first line it lies: y grows downwards, so from the top it is at 410 and from the
  // bottom at 310.
  const std::pair<std::string, Vec2> lCases[] = {
      {R"(columns="3")", {640, 410}},
      {R"(columns="3" startCorner="TopRight")", {640, 410}},
      {R"(columns="3" startCorner="BottomLeft")", {640, 310}},
      {R"(rows="3" startAxis="Vertical" startCorner="BottomLeft")", {690, 360}}};
  for (const auto& [lSettings, lCentre] : lCases) {
    const auto lGrid = MakeOnCanvas(R"(<CenteredGridLayoutGroup name="Grid" size="400" )" + lSettings + "/>");
    for (int i = 0; i < 4; ++i) Object::Create("Cell", lGrid);
    Frames();
    EXPECT_EQ(lGrid->Children().back()->WorldRect().Center(), lCentre) << lSettings;
  }
}

TEST_F(WidgetsTest, OnlyMostlyVerticalDragsReachTheOuterScrollView) {
  const auto lView = MakeOnCanvas(R"(
    <ScrollView name="Outer" size="400" content="Page" inertia="false">
      <Object name="Page" anchor="top" size="400 2000">
        <Image name="Row" anchor="top" size="400"><NestedScrollView/></Image>
      </Object>
    </ScrollView>)");
  Frames();
  Vec2 lFinger{600, 400};
  Input::FeedPress(0, lFinger);
  // Each move is judged by itself: {30, -29} is mostly sideways and is kept from the outer view,
  // while the even {30, -30} counts as vertical. Only -30 and -20 arrive, which makes -50. Without
  // inertia the page stays where the drag left it.
  for (const Vec2 lMove : {Vec2{0, 0}, {30, -29}, {30, -30}, {0, -20}}) {
    Input::FeedMove(0, lFinger += lMove);
    Frames();
  }
  EXPECT_NEAR(lView->Child("Page")->Position().y, -50, 0.01);
}

TEST_F(WidgetsTest, ACutoutIsDrawnOnlyOutsideItsMask) {
  MakeOnCanvas(R"(<Mask name="Hole" size="100"><UICutoutMask name="Shade" size="400" color="#FF0000"/></Mask>)");
  Frames();
  const Bitmap lPicture = Screen::Capture()->Read();
  // The hole reaches from 590 to 690 in x and the shade from 440 to 840. So 640 is inside the hole
  // and must not be red, while 740 is outside it and still on the shade.
  EXPECT_LT(lPicture.At(640, 360).r, 0.5F);
  EXPECT_EQ(lPicture.At(740, 360).r, 1);
}

TEST_F(WidgetsTest, AnAnimatedRectangleFramesTwoScreenCorners) {
  const auto lRim =
      MakeOnCanvas(R"(<FXRectTransAnimation name="Rim" anchor="0 0" pivot="0.5 0.5" offsetSizeDelta="4"/>)");
  // The corners may come in any order of y. They span 200 by 100 around {200, 250}, and the
  // padding {16, 6} and the authored 4 are added to that, giving 220 by 110.
  lRim->Get<FXRectTransAnimation>()->SetRectCornersWithScreenCoords({100, 300}, {300, 200}, {16, 6});
  Frames();
  EXPECT_EQ(lRim->WorldRect(), Rect::Around({200, 250}, {220, 110}));
}

TEST_F(WidgetsTest, ATextFollowsItsWidthAndItsMirrorFollowsIt) {
  const auto lTitle = MakeOnCanvas(R"(
    <Text name="Title" size="400 80" text="Hello">
      <FontSizeFitter textComponent="."/>
      <Text name="Glow"><FXMirrorTargetText thisText="." targetTextToMirror=".."/></Text>
    </Text>)");
  Frames();
  // The text is set on the component directly, without telling the mirror, which has to notice it
  // by itself in the following frame.
  lTitle->Get<Text>()->text = "Bye";
  Frames();
  EXPECT_EQ(lTitle->Child("Glow")->Get<Text>()->text, "Bye");
  EXPECT_FLOAT_EQ(lTitle->Child("Glow")->Get<Text>()->fontSize, 40);
}

TEST_F(WidgetsTest, AButtonsAnimationStopsOnlyAtItsEvent) {
  const auto lButton = Make(R"(<Animator name="Goals"><UIButtonAnimated animator="."/></Animator>)");
  const auto lAnimator = lButton->Get<Animator>();
  lAnimator->SetController(AnimatorController::Parse(R"(
    <Animator><State name="Idle" loop="true"><Event time="0.5" call="AnimationEvent_TryDisable"/></State></Animator>)"));
  Frames(40);
  // Asking does not stop the animator at once. The loop runs on until it next passes the event,
  // and only then is it switched off.
  lButton->Get<UIButtonAnimated>()->TransitionToDisabledAnimation();
  Frames(10);
  EXPECT_TRUE(lAnimator->IsEnabled());
  Frames(20);
  EXPECT_FALSE(lAnimator->IsEnabled());
  // This takes the request back, so the event passes again without effect.
  lButton->Get<UIButtonAnimated>()->EnableAnimation();
  Frames(40);
  EXPECT_TRUE(lAnimator->IsEnabled());
}

TEST_F(WidgetsTest, AClickSetsTheBoundFlagWhileTheBindingIsEnabled) {
  const auto lButton = Make(R"(
    <Button name="Skip">
      <UIButtonBoolValueTriggerBinding enabled="false"><boolValue><BoolValueSO/></boolValue></UIButtonBoolValueTriggerBinding>
    </Button>)")
                           ->Get<Button>();
  const auto lBinding = lButton->GetObject().Get<UIButtonBoolValueTriggerBinding>();
  const auto lFlag = Reflection::GetPrivateFieldValue<Asset<BoolValueSO>>(lBinding.Get(), "boolValue");
  // Raising the event directly keeps pointer input and layout out of the test.
  lButton->onClick.Raise();
  EXPECT_FALSE(lFlag->Value());
  lBinding->SetEnabled(true);
  lButton->onClick.Raise();
  EXPECT_TRUE(lFlag->Value());
}

TEST_F(WidgetsTest, ASpriteIsChangedByCategoryAndLabel) {
  const auto lCharm = Make(R"(
    <SpriteRenderer name="Charm">
      <SpriteResolver><library><SpriteLookupSO>
        <keyValuePairs><item key="Charm/Gold" value="icons/coin"/></keyValuePairs>
      </SpriteLookupSO></library></SpriteResolver>
      <SpriteChanger spriteResolver="." category="Hat" spriteResolver2="." categroy2="Charm" lable="Gold"/>
    </SpriteRenderer>)");
  // The good pair goes first: "Charm/Gold" is in the library and "Hat/Gold" is not. The failed
  // update then has to leave the coin in place and log once.
  lCharm->Get<SpriteChanger>()->UpdateImage2();
  lCharm->Get<SpriteChanger>()->UpdateImage();
  EXPECT_EQ(lCharm->Get<SpriteRenderer>()->sprite->Name(), "icons/coin");
  EXPECT_EQ(CountLogged("has no sprite Hat/Gold"), 1);
}

TEST_F(WidgetsTest, EachEntryIntoAStateSpawnsOneEffectOnTheAnimatedObject) {
  const auto lStar = Make(R"(<Animator name="Star" at="300 200" scale="2"/>)");
  const auto lAnimator = lStar->Get<Animator>();
  lAnimator->SetController(AnimatorController::Parse(R"(
    <Animator>
      <State name="Idle" loop="true"><To state="Arrive" on="Arrive"/></State>
      <State name="Arrive"><SpawnParticles teleportParticles="ui/SparkleBurst"/><To state="Idle"/></State>
    </Animator>)"));
  Frames(5);
  EXPECT_TRUE(lStar->Children().empty());
  for (size_t lArrivals = 1; lArrivals <= 2; ++lArrivals) {
    lAnimator->SetTrigger("Arrive");
    Frames(5);
    // The first burst still exists when the second arrives, so the children add up.
    ASSERT_EQ(lStar->Children().size(), lArrivals);
    const Ref<Object> lBurst = lStar->Children().back();
    EXPECT_TRUE(lBurst->Name().starts_with("Sparkle Burst")) << lBurst->Name();
    EXPECT_EQ(lBurst->WorldPosition(), Vec2(300, 200));
  }
}

TEST_F(WidgetsTest, ATimedObjectGoesWhenItsTimeIsUp) {
  const auto lPuff = Make(R"(<TimedDestroy name="Puff" time="0.25"/>)");
  // Two steps of 0.125 s add up to 0.25 exactly in binary, so no rounding can delay the end by a
  // frame.
  Step(0.125F);
  EXPECT_TRUE(lPuff);
  Step(0.125F);
  EXPECT_FALSE(lPuff);
}

}  // namespace
}  // namespace zyla
