/*
 * Builds scenes and templates from XML held in memory and checks what the engine makes of them:
 * hook order, delayed destruction, scene loading, placement, paths and template expansion. Probes
 * write their hooks to Diary, and taking it empties it, so a test can drop the notes of its setup
 * before the part it asserts. Scene loads and destruction are completed by Frames, hence the frame
 * between a request and its final result.
 */
#include "engine/scene/Probe.h"
#include "support/MemoryPack.h"

namespace zyla {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using SceneTest = ProbeTest;

TEST_F(SceneTest, HooksRunInThePromisedOrder) {
  MountMemoryPack({{"scenes/Shop.xml", R"(<Scene index="3">
    <Probe name="a"><Probe name="hidden" active="false"/></Probe>
    <Probe name="m" manager="true"/>
  </Scene>)"}});

  const SceneChange lLoad = Scenes::Load("Shop");
  EXPECT_FALSE(lLoad.IsDone());
  Frames();
  // Being a manager moves only m's create to the front; enable and start keep document order, a
  // before m. The inactive probe is created with the rest but gets neither enable nor start until
  // it is activated.
  EXPECT_EQ(Diary::Take(), "m.create a.create hidden.create a.enable m.enable a.start m.start ");
  EXPECT_EQ(Scenes::ActiveIndex(), 3);

  Scenes::Find("hidden", Search::IncludeInactive)->SetActive(true);
  Frames();
  // Resuming must not repeat any hook: the take below holds only what the activation caused.
  runtime->Resume();
  EXPECT_EQ(Diary::Take(), "hidden.enable hidden.start ");
}

TEST_F(SceneTest, ADestroyedObjectIsHiddenAtOnceAndGoneAtTheEndOfTheFrame) {
  const Ref<Object> lRoot = Make(R"(<Object name="r"><Probe name="a"><Probe name="b"/></Probe></Object>)");
  const Ref<Object> lInner = lRoot->Child("a/b");
  Frames();
  Diary::Take();

  lRoot->Child("a")->Destroy();
  // Until the frame ends, references to the subtree stay valid and b still counts as active,
  // although its parent's child list and Scenes::Find have already lost it.
  EXPECT_TRUE(lInner && lInner->IsActive());
  EXPECT_EQ(lRoot->ChildCount(), 0);
  EXPECT_FALSE(Scenes::Find("b"));

  Frames();
  EXPECT_FALSE(lInner);
  // The whole subtree is disabled before any of it is destroyed, parent before child in both
  // passes.
  EXPECT_EQ(Diary::Take(), "a.disable b.disable a.destroy b.destroy ");
}

TEST_F(SceneTest, ASingleLoadSparesOnlyKeptObjectsAndABrokenOneChangesNothing) {
  // Broken.xml stops inside a tag, so it fails while being parsed, before there is anything to put
  // in place of the loaded scenes.
  MountMemoryPack({{"scenes/A.xml", R"(<Scene><Object name="local"/><Object name="kept"/></Scene>)"},
                   {"scenes/Extra.xml", R"(<Scene><Object name="extra"/></Scene>)"},
                   {"scenes/B.xml", "<Scene/>"},
                   {"scenes/Broken.xml", "<Scene><Object"}});
  Scenes::Load("A");
  Scenes::Load("Extra", SceneMode::Additive);
  Frames();
  Scenes::Find("kept")->KeepAcrossScenes();

  const SceneChange lBroken = Scenes::Load("Broken");
  Frames();
  EXPECT_TRUE(lBroken.HasFailed());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("scenes/Broken.xml:1")));
  EXPECT_THAT(Scenes::LoadedNames(), ElementsAre("A", "Extra"));

  // A load without a mode replaces every loaded scene, the additive one included, so "extra" goes
  // along with "local".
  Scenes::Load("B");
  Frames();
  EXPECT_TRUE(Scenes::Find("kept"));
  EXPECT_FALSE(Scenes::Find("local") || Scenes::Find("extra"));
}

TEST_F(SceneTest, AnchorsInsetsAndReparentingPlaceObjects) {
  const Ref<Object> lRoot = Make(R"(<Object name="r" at="100 50" size="200 100" scale="2">
    <Object name="corner" anchor="bottom-right" at="-10 -5" size="20 10"/>
    <Object name="inner" anchor="fill" inset="10 20 30 40"/>
  </Object>)");
  const Ref<Object> lCorner = lRoot->Child("corner");
  // The root's centre is at (100, 50) and its own bottom-right corner at (100, 50) from there. The
  // offset puts the child's bottom-right at (90, 45) and its top-left at (70, 35); scale 2 gives
  // 100 + 140 = 240 and 50 + 70 = 120.
  EXPECT_EQ(lCorner->WorldRect(), (Rect{{240, 120}, {40, 20}}));
  // Insets run left, top, right, bottom in the root's units. The top-left is (-100 + 10, -50 + 20)
  // = (-90, -30), in world units (-80, -10); the size is (200 - 40, 100 - 60) doubled, (320, 80).
  EXPECT_EQ(lRoot->Child("inner")->WorldRect(), (Rect{{-80, -10}, {320, 80}}));

  lCorner->SetParent(Make(R"(<Object name="other" at="7 9" size="30 30" scale="4"/>)"), Keep::World);
  EXPECT_EQ(lCorner->WorldRect(), (Rect{{240, 120}, {40, 20}}));
  // An object cannot be moved under its own descendant, which would make a cycle.
  EXPECT_THROW(lRoot->SetParent(lRoot->Child("inner")), Error);
}

TEST_F(SceneTest, PathsTellNamesakesApart) {
  const Ref<Object> lRoot =
      Make(R"(<Object name="r"><Object name="x"/><Object name="x"><Object name="y"/></Object></Object>)");
  const Ref<Object> lLeaf = lRoot->Descendant("y");

  // The index counts from zero among siblings of the same name, so x[1] is the second x.
  EXPECT_EQ(lLeaf->Path(), "/r/x[1]/y");
  EXPECT_EQ(Scenes::Find("/r/x[1]/y"), lLeaf);
  // The first x has no y, so the search must go on to the next namesake instead of giving up.
  EXPECT_EQ(Scenes::Find("x/y"), lLeaf);
}

// Mounts a small template library when a run starts. BigBox wraps Box and hands its own parameter
// on, Loop contains itself, and Tag makes parts of itself only when given a key. The file name
// supplies the "kit." prefix.
class TemplateTest : public ProbeTest {
 protected:
  void OnRunStarted() override {
    ProbeTest::OnRunStarted();
    MountMemoryPack({{"templates/kit.xml", R"(<Library>
      <Probe id="Box" name="Box" number="$number" words="a, b" params="number=1; word">
        <Probe name="Label" words="$word"/>
        <Object name="Spare"/>
        <Object name="Inside" slot="true"/>
      </Probe>
      <kit.Box id="BigBox" number="$big" params="big=10"/>
      <Object id="Loop"><kit.Loop/></Object>
      <Object id="Tag" params="key=">
        <Probe words="$key" when="$key"/>
        <Object name="Extra" when="$key"/>
      </Object>
    </Library>)"}});
  }
};

TEST_F(TemplateTest, AUserOverridesEditsAndFillsANestedTemplate) {
  const Ref<Object> lBox = Make(R"x(<kit.BigBox name="Mine" big="20">
    <Probe other="Label" onPoke="Say; Label:Say(hello)"><words><item>c</item></words></Probe>
    <Edit path="Label" at="3 4"><Probe number="5"/></Edit>
    <Remove path="Spare"/>
    <kit.Box name="Inner"/>
    <Object name="Last"/>
  </kit.BigBox>)x");
  const Ref<Probe> lProbe = lBox->Get<Probe>();

  // The user's Probe element is merged into the one the template already has; it does not add a
  // second component.
  EXPECT_EQ(lBox->ComponentList().size(), 1U);
  // The value passes through two templates: big="20" becomes BigBox's number, which becomes Box's
  // $number.
  EXPECT_EQ(lProbe->number, 20);
  EXPECT_THAT(lProbe->words, ElementsAre("c"));
  EXPECT_EQ(lProbe->other->Path(), "/Mine/Label");
  EXPECT_EQ(lProbe->other->number, 5);
  EXPECT_EQ(lProbe->other->GetObject().Position(), (Vec2{3, 4}));
  EXPECT_FALSE(lBox->Child("Spare"));
  // Children added by the user land in the object marked as slot, not directly under the box.
  EXPECT_TRUE(lBox->Child("Inside/Inner") && lBox->Child("Inside/Last"));

  Diary::Take();
  lProbe->onPoke.Raise(7);
  // An action without an argument receives the raised value, 7; one with its own argument keeps
  // it, so Label says "hello".
  EXPECT_EQ(Diary::Take(), "Mine.7 Label.hello ");
}

TEST_F(TemplateTest, WhatSaysWhenIsMadeOnlyIfItsParameterIsGiven) {
  const Ref<Object> lBare = Make(R"(<kit.Tag name="Bare"/>)");
  EXPECT_FALSE(lBare->Get<Probe>());
  EXPECT_FALSE(lBare->Child("Extra"));

  const Ref<Object> lKeyed = Make(R"(<kit.Tag name="Keyed" key="a"/>)");
  EXPECT_THAT(lKeyed->Get<Probe>()->words, ElementsAre("a"));
  EXPECT_TRUE(lKeyed->Child("Extra"));
}

TEST_F(TemplateTest, MistakesAreReportedWithTheirLine) {
  const std::pair<std::string, std::string> lCases[] = {
      {"<Nope/>", "no type \"Nope\""},
      {"<Probe nope=\"1\"/>", "no field \"nope\""},
      {"<Probe number=\"x\"/>", "not a number"},
      {"<Probe other=\"Nobody\"/>", "no object \"Nobody\""},
      {"<Probe onPoke=\"Dance\"/>", "action \"Dance\""},
      {"<Animator controller=\"nope\"/>", "no \"nope\" under animators/"},
      {"<Object name=\"x\" anchor=\"middle\"/>", "anchor"},
      {"<kit.Box colour=\"red\"/>", "no parameter \"colour\""},
      {"<kit.Loop/>", "contains itself"},
  };
  for (const auto& [lXml, lMessage] : lCases) {
    // The line break puts the faulty element on the second line, which the message must name as
    // text:2.
    EXPECT_THAT([&] { Make("<Object>\n" + lXml + "</Object>"); },
                testing::ThrowsMessage<Error>(testing::AllOf(HasSubstr("text:2"), HasSubstr(lMessage))));
  }
  // No failed build may leave half-made objects behind.
  EXPECT_EQ(App::TakeCensus().objects, 0);
}

// Two probes with a field of their own: one lists it before its base's, as a slip of the pen would.
class TidyProbe : public Probe {
 public:
  static void Describe(Type<TidyProbe> aType) {
    Probe::Describe(aType);
    aType.Field("extra", &TidyProbe::extra);
  }
  int extra = 0;
};

class HastyProbe : public Probe {
 public:
  static void Describe(Type<HastyProbe> aType) {
    aType.Field("extra", &HastyProbe::extra);
    Probe::Describe(aType);
  }
  int extra = 0;
};

TEST_F(ProbeTest, ATypeThatDescribesItselfBeforeItsBaseIsToldWhatToDo) {
  Types::Register<TidyProbe, HastyProbe>();
  // Only the type that lists its own field first is reported; TidyProbe, which begins with its
  // base, is not.
  EXPECT_THAT(Types::DescribeMistakes(),
              ElementsAre("HastyProbe::Describe leaves out what Probe lists: begin it with Probe::Describe(aType)"));
  EXPECT_THAT([] { Make("<Object><Prob/></Object>"); },
              testing::ThrowsMessage<Error>(HasSubstr("is registered with Types::Register<Prob>()")));
}

// A value passed to a template is wrong where it was passed, however deep it goes; the content check sees them all.
TEST_F(TemplateTest, AMistakeInAPassedValueIsReportedWhereItWasPassed) {
  const std::vector<std::string> lMistakes = Template::Parse(R"(<Object>
    <kit.Box name="A" number="x"/>
    <kit.BigBox name="B" big="y"/>
    <kit.Box name="C" word="a" number="2"><Edit path="Label"><Probe other="Nobody"/></Edit></kit.Box>
    <kit.BigBox name="D" big="-1"/>
  </Object>)")
                                                 ->Mistakes();
  EXPECT_THAT(lMistakes, testing::UnorderedElementsAre(HasSubstr("text:2: number: \"x\" is not a number"),
                                                       HasSubstr("text:3: number: \"y\" is not a number"),
                                                       HasSubstr("text:4: other: there is no object \"Nobody\""),
                                                       HasSubstr("text:5: number: is below zero")));
}

}  // namespace
}  // namespace zyla
