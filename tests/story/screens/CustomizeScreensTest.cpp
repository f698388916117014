/*
 * Plays room decorating and quick dress-up through taps on the running game, then compares what
 * the scene shows with what the save holds. The sofa's menu is reached in two ways: through a paid
 * goal, or later through the edit button in the room once the dialogue is over. The dress-up tests
 * play on to the outfit panel and read the character's rig directly, since clothes go on the rig
 * before they reach the save. The last test calls the panel without the story around it.
 */
#include <algorithm>

#include "engine/render/Camera.h"
#include "fashion/rig/MannequinController.h"
#include "fashion/wardrobe/DressUpHandler.h"
#include "story/customize/SoftDressUpController.h"
#include "story/scene/StoryEventTargets.h"
#include "story/screens/ScreensTest.h"
#include "story/staging/MannequinPositionController.h"

namespace zyla {
namespace {

class CustomizeScreensTest : public ScreensTest {
 protected:
  static constexpr const char* kSofa = "chapter1.decorate.sofa";

  void OpenSofaMenu(int aBucks) {
    // The options stand in the order that Choose counts them: look 0 costs 5, look 1 can be had
    // for an ad and look 2 costs 30. A purse of 30 therefore buys look 2 exactly, and 29 falls one
    // short.
    Tune("RoomCustomizationOverride",
         R"({"taskNumber":"default","options":[{"cost":5},{"canWatchAdToUnlock":true},{"cost":30}]})");
    State().ZylaBucks().SetValue(aBucks);
    RestBefore("1.2.2");
    PlayFirstGoalUntil("Deco Confirm Button");
  }
  // Counts from 0. at() throws for a look that isn't there, so a short list can't lead to a tap on
  // something else.
  void Choose(int aLook) { Press(Scenes::Find("Choices")->Children().at(aLook)->Path()); }
  void EditSofa() {
    TalkUntil("Chapters Button");
    Game().Seconds(0.6F);
    // The button's position is in the world, so it goes through the main camera to become a point
    // that can be tapped.
    Game().Tap(Camera::Main()->WorldToScreen(Sofa().EditButtonPosition()));
    AwaitState("SkinDecoMenu");
  }
  static CustomizeRoomEventTarget& Sofa() {
    const auto lTargets = Scenes::FindAllOfType<CustomizeRoomEventTarget>();
    // Needs the sofa's room to be loaded, as the result is used without a check. The two stars
    // pass through the iterator and the handle, so the reference is to the target itself and not
    // to an entry of the local list.
    return **std::ranges::find(lTargets, kSofa, [](const auto& aTarget) { return aTarget->eventSourceId; });
  }
  static int ShownLook() {
    const auto lLooks = Sofa().Looks();
    // With no look active this gives the number of looks, such as 3 for three, which equals no
    // valid index and so fails a comparison.
    return static_cast<int>(std::ranges::find_if(lLooks, [](const auto& aLook) { return aLook->IsActive(); }) -
                            lLooks.begin());
  }
  // Call it only after a confirm has stored a look for the sofa.
  static int SavedLook() { return State().StoryData().TryGetRoomCustomizationData(kSofa)->choice; }
};

TEST_F(CustomizeScreensTest, APricedLookPreviewsFreelyAndIsChargedOnce) {
  OpenSofaMenu(30);
  Choose(2);
  EXPECT_EQ(ShownLook(), 2);
  EXPECT_EQ(State().ZylaBucks().Value(), 30);

  Press("Deco Confirm Button");
  EXPECT_EQ(State().ZylaBucks().Value(), 0);

  EditSofa();
  EXPECT_EQ(ShownLook(), 2);
  // There are 0 bucks left to pay another 30 with, so the menu has to close on a look that is
  // already bought.
  Press("Deco Confirm Button");
  AwaitState("Idle");
  EXPECT_EQ(SavedLook(), 2);
}

TEST_F(CustomizeScreensTest, TooFewBucksSaveNothingAndTheBackKeyRestoresTheSavedLook) {
  OpenSofaMenu(29);
  // Look 1 takes no bucks, and once confirmed it is the look that the back key must return to.
  Choose(1);
  Press("Deco Confirm Button");
  EXPECT_EQ(SavedLook(), 1);

  EditSofa();
  Choose(0);
  Game().Back();
  AwaitState("Idle");
  EXPECT_EQ(ShownLook(), 1);

  EditSofa();
  Choose(2);
  Press("Deco Confirm Button");
  EXPECT_EQ(SavedLook(), 1);
  EXPECT_EQ(State().ZylaBucks().Value(), 29);
}

TEST_F(CustomizeScreensTest, QuickDressUpTogglesAccessoriesAndStoresOnlyOnConfirm) {
  RestBefore("1.3.3");
  PlayFirstGoalUntil("Outfit Done Button");
  // A copy, so that it still holds the old outfit after the confirm.
  const Outfit lBefore = State().npcFenwickEquippedClothingGuids;
  const auto lFenwick = StoryController::Mannequins()->GetActiveMannequinForCharacterID(ZylaCharacter::ID::Fenwick);
  const MannequinController& lRig = *lFenwick.As<MannequinController>();
  const auto lWears = [&](const std::string& aGuid) {
    return DressUpHandler::CheckIfClothingItemIsEquipped(lRig, aGuid);
  };
  const std::string lTop = The<ItemCardBasic>("Item 2").ClothingItemGuid();
  Press("Item 2");
  EXPECT_TRUE(lWears(lTop));
  Press("Item 2");
  // A second press leaves a top on, while the accessory below comes off again.
  EXPECT_TRUE(lWears(lTop));
  Press("Accessories Tab");
  const std::string lAccessory = The<ItemCardBasic>("Item 1").ClothingItemGuid();
  // Asserted, because a press would take off an accessory that is already worn and turn the next
  // two checks round.
  ASSERT_FALSE(lWears(lAccessory));
  Press("Item 1");
  EXPECT_TRUE(lWears(lAccessory));
  Press("Item 1");
  EXPECT_FALSE(lWears(lAccessory));
  EXPECT_EQ(State().npcFenwickEquippedClothingGuids, lBefore);

  Press("Outfit Done Button");
  EXPECT_THAT(State().npcFenwickEquippedClothingGuids, testing::Contains(lTop));
  EXPECT_THAT(State().npcFenwickEquippedClothingGuids, testing::Not(testing::Contains(lAccessory)));
  TalkUntil("Chapters Button");
}

// A tab brings the card list back to where it stood when the panel opened.
TEST_F(CustomizeScreensTest, QuickDressUpTabsReturnTheListToWhereItStoodAtTheOpening) {
  RestBefore("1.3.3");
  PlayFirstGoalUntil("Outfit Done Button");
  const Ref<Object> lList = Scenes::Find("Quick Dress Up")->Descendant("Clothes")->Child("Viewport/Content");
  const Vec2 lAtOpening = lList->Position();
  // Stands in for a scroll by the player.
  lList->SetPosition(lAtOpening + Vec2{0, -120});
  Press("Bottoms Tab");
  EXPECT_EQ(lList->Position(), lAtOpening);
}

// The edit buttons fade out as the event that one of them started takes over. A tap on another in that time started
// its event over the first, and the story stayed in the first with nothing on the screen.
TEST_F(CustomizeScreensTest, AnEditButtonOnItsWayOutStartsNothing) {
  RestBefore("1.3.3");
  PlayFirstGoalUntil("Outfit Done Button");
  Press("Outfit Done Button");
  TalkUntil("Chapters Button");
  Game().Seconds(0.6F);
  // The sofa's button is looked up before the first tap, while it is still fully shown. Its stored
  // place is tapped later, when a search by name might no longer find it.
  const std::vector<UiItem> lShown = Game().Ui();
  const auto lSofa = std::ranges::find(lShown, "Edit Button(Clone)", &UiItem::name);
  ASSERT_NE(lSofa, lShown.end());
  Game().Tap("Dress Button(Clone)");
  // Four frames are meant to land within the fade.
  Game().Frames(4);
  Game().Tap(lSofa->rect.Center());
  AwaitState("SkinCharacter");
  ASSERT_TRUE(Game().WaitUntil([&] { return Game().CanTap("Outfit Done Button"); }, 5));
  Press("Outfit Done Button");
  AwaitState("Idle");
}

TEST_F(CustomizeScreensTest, QuickDressUpWithoutARigCallsBackAndStaysShut) {
  RestBefore("1.1.1");
  bool lCalledBack = false;
  auto& lPanel = The<SoftDressUpController>("Quick Dress Up");
  lPanel.InitMenu({}, ZylaCharacter::ID::Corin, {Me(), [&] { lCalledBack = true; }});
  // The callback has to run even when the panel can't open, or whoever waits for it would never go
  // on.
  EXPECT_TRUE(lCalledBack);
  EXPECT_TRUE(lPanel.IsClosed());
  EXPECT_EQ(Game().TakeErrors().size(), 1);
}

}  // namespace
}  // namespace zyla
