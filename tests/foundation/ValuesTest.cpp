/*
 * Checks shared value assets, references that hold either a value of their own or a shared one,
 * and the sprite lookup. Each test writes an XML fragment, which Read turns into a Settings
 * component through the names given in Describe, and then looks at the loaded field.
 */
#include "engine/render/Sprite.h"
#include "foundation/support/FoundationTest.h"
#include "foundation/utilities/Direction.h"
#include "foundation/values/SpriteLookupSO.h"
#include "foundation/values/VariableReference.h"

namespace zyla {
namespace {

class Settings : public Component {
 public:
  static void Describe(Type<Settings> aType) {
    aType.Field("flag", &Settings::flag)
        .Field("speed", &Settings::speed)
        .Field("ease", &Settings::ease)
        .Field("icons", &Settings::icons);
  }

  Asset<BoolValueSO> flag;
  IntReference speed;
  AnimationCurveReference ease;
  Asset<SpriteLookupSO> icons;
};

class ValuesTest : public FoundationTest {
 protected:
  // The type has to be registered before Make meets its name in the XML.
  static Ref<Settings> Read(const std::string& aFields) {
    Types::Register<Settings>();
    return Make(R"(<Settings name="Settings">)" + aFields + "</Settings>")->Get<Settings>();
  }
};

TEST_F(ValuesTest, AValueStartsAsAuthoredAndNotifiesOfChanges) {
  const auto lFlag = Read(R"(<flag><BoolValueSO initialValue="true"/></flag>)")->flag;
  lFlag->OnValueChanged().Add(lFlag.get(), [&](bool aValue) { Note(aValue ? "on" : "off")(); });
  // The flag is already true, so this is silent, as is the last call, which finds the true that
  // was set without notice.
  lFlag->SetValue(true);
  lFlag->SetValue(false);
  lFlag->SetWithoutNotify(true);
  lFlag->SetValue(true);
  EXPECT_EQ(TakeNotes(), "off");

  const auto lRequest = Read(R"(<flag><BoolValueSO forceAlwaysNotify="true"/></flag>)")->flag;
  lRequest->OnValueChanged().Add(lRequest.get(), Note("again"));
  // Nothing changes here either, yet forceAlwaysNotify makes the set heard.
  lRequest->SetValue(false);
  EXPECT_EQ(TakeNotes(), "again");
}

TEST_F(ValuesTest, AReferenceReadsItsOwnValueOrTheSharedOne) {
  // This closes the speed element that each caller opens with its own attributes.
  const std::string lShared = R"(<sharedValue><IntValueSO initialValue="9"/></sharedValue></speed>)";
  EXPECT_EQ(Read(R"(<speed instancedValue="4">)" + lShared)->speed.Value(), 4);
  EXPECT_EQ(Read(R"(<speed instanceConfig="Shared">)" + lShared)->speed.Value(), 9);
  // A missing shared value is refused on loading, before Value is ever asked.
  EXPECT_THROW(Read(R"(<speed instanceConfig="Shared"/>)"), Error);
  // With nothing authored the curve eases in and out: 3t² - 2t³ at 0.25 is 0.1875 - 0.03125.
  EXPECT_FLOAT_EQ(Read("")->ease.Value().Evaluate(0.25F), 0.15625F);
}

TEST_F(ValuesTest, TheFirstSpriteOfARepeatedKeyWins) {
  const auto lIcons = Read(R"(<icons><SpriteLookupSO><keyValuePairs>
      <item key="North" value="icons/coin"/><item key="b" value="icons/check"/><item key="North" value="icons/life"/>
    </keyValuePairs></SpriteLookupSO></icons>)")
                          ->icons;
  EXPECT_THAT(lIcons->GetKeys(), testing::ElementsAre("North", "b"));
  EXPECT_EQ(lIcons->Find(CardinalDirection::North)->Name(), "icons/coin");
  EXPECT_EQ(lIcons->Find("c"), nullptr);
  // Positions count the repeated key too, and one past the end still gives a sprite, here that of
  // the third and last pair.
  EXPECT_EQ(lIcons->At(5)->Name(), "icons/life");
}

}  // namespace
}  // namespace zyla
