/*
 * Checks how character poses and expressions become animator triggers, and how sets of character
 * flags are split into single ones. The helpers build a tiny controller whose parameters are
 * exactly the triggers a test names, so a test decides what its animator knows and what it lacks.
 * The outcome is read from return values, the animator's parameters and the log.
 */
#include "engine/animation/Animator.h"
#include "engine/base/Strings.h"
#include "engine/scene/Object.h"
#include "fashion/characters/ZylaCharacter.h"
#include "fashion/support/FashionTest.h"

namespace zyla {
namespace {

using namespace ZylaCharacter;
using testing::ElementsAre;

class CharacterTest : public FashionTest {
 protected:
  static Ref<Animator> AnimatorWith(const Asset<AnimatorController>& aController) {
    const Ref<Animator> lAnimator = Make("<Object><Animator/></Object>")->Get<Animator>();
    lAnimator->SetController(aController);
    return lAnimator;
  }

  // Makes one transition from A to B for each name in the list, and each becomes a trigger the
  // controller has: "Idle 01,Wave" yields two.
  static Asset<AnimatorController> Controller(const std::string& aTriggers) {
    std::string lTransitions;
    for (const std::string& lTrigger : Split(aTriggers, ','))
      lTransitions += R"(<To state="B" on=")" + lTrigger + R"("/>)";
    return AnimatorController::Parse(R"(<Animator><State name="A">)" + lTransitions +
                                     R"(</State><State name="B"/></Animator>)");
  }
};

TEST_F(CharacterTest, OnlyATriggerTheAnimatorHasIsSetAndOnlyAMissingPoseIsReported) {
  const Ref<Animator> lAnimator = AnimatorWith(Controller("Idle 01,Face Happy,Wave"));
  EXPECT_TRUE(SetPose(*lAnimator, Pose::Neutral));
  EXPECT_TRUE(lAnimator->GetBool("Idle 01"));
  // Neutral and Idle_01 share one trigger. Without this reset the next check would pass on the
  // value left by the first call.
  lAnimator->ResetTrigger("Idle 01");
  EXPECT_TRUE(SetPose(*lAnimator, Pose::Idle_01));
  EXPECT_TRUE(lAnimator->GetBool("Idle 01"));

  EXPECT_TRUE(SetExpression(*lAnimator, Expression::Happy));
  EXPECT_TRUE(SetPose(*lAnimator, "Wave"));
  EXPECT_TRUE(lAnimator->GetBool("Wave"));

  EXPECT_FALSE(SetExpression(*lAnimator, Expression::Winking));
  EXPECT_FALSE(SetExpression(*lAnimator, "Face Winking"));
  EXPECT_FALSE(SetPose(*lAnimator, "Jump"));
  EXPECT_EQ(CountLogged("Animator parameter does not exist"), 0);
  // Only a missing Pose value is logged, under its enumerator's name. Missing expressions, and
  // poses given as text, just return false.
  EXPECT_FALSE(SetPose(*lAnimator, Pose::POS_03));
  EXPECT_EQ(CountLogged("Animator parameter does not exist for pose: POS_03"), 1);
  EXPECT_FALSE(lAnimator->GetBool("Face Winking"));
}

// Each animator has its own entry, and one that is given another controller is asked about that one.
TEST_F(CharacterTest, TheParametersAreKnownForEachAnimatorAndItsController) {
  const Asset<AnimatorController> lShared = Controller("POS 01");
  const Ref<Animator> lFirst = AnimatorWith(lShared);
  const Ref<Animator> lSecond = AnimatorWith(lShared);
  EXPECT_TRUE(CheckAnimatorHasParameter(*lFirst, Pose::POS_01));
  EXPECT_TRUE(CheckAnimatorHasParameter(*lSecond, Pose::POS_01));

  lSecond->SetController(Controller("Face Sad"));
  EXPECT_FALSE(CheckAnimatorHasParameter(*lSecond, Pose::POS_01));
  EXPECT_TRUE(CheckAnimatorHasParameter(*lSecond, Expression::Sad));
  // The first animator keeps its answer after the second changed controller, and a hash works as
  // well as a Pose.
  EXPECT_TRUE(CheckAnimatorHasParameter(*lFirst, Animator::StringToHash("POS 01")));
}

TEST_F(CharacterTest, GroupsAreIteratedAsTheirSingleCharacters) {
  EXPECT_THAT(IterateCharacters(ID::None), ElementsAre());
  EXPECT_THAT(IterateCharacters(ID::ZylaPack), ElementsAre(ID::Mirelle, ID::Tavi, ID::Nerissa, ID::Rennie));
  EXPECT_THAT(IterateCharacters(ID::Narrator | ID::Player), ElementsAre(ID::Narrator, ID::Player));
  const std::vector<ID> lEveryone = IterateCharacters(ID::All);
  // All covers 18 characters while the enum has 21 single-bit values, so membership in All must
  // not be taken for granted: MallMannequinA is outside it.
  EXPECT_EQ(lEveryone.size(), 18U);
  EXPECT_THAT(lEveryone, testing::Not(testing::Contains(ID::MallMannequinA)));
  EXPECT_EQ(GetPowerOfTwoValues<ID>().size(), 21U);
  EXPECT_EQ(GetPowerOfTwoValues<ID>().back(), ID::Helka);
}

}  // namespace
}  // namespace zyla
