/*
 * Dresses a mannequin rig through the dress-up handler and checks the result twice over: in the
 * list of worn items and in the sprites its clothing anchors hold. The fixture sets up the handler
 * first and then a character, since equipping goes through the handler's instance, and the rig
 * member refers to the character shown last. Tests name items by contentName, which is turned into
 * a guid on the way in and back into a name on the way out. Saved outfits go through the shared
 * game state, which a rig reads again when it is initialised. The last tests look at the item
 * catalogue, the colour look-ups and the name filter, without changing clothes.
 */
#include <set>

#include "engine/render/Renderer.h"
#include "fashion/characters/CustomSpringBone.h"
#include "fashion/characters/ZylaCharacterDisplayData.h"
#include "fashion/name/BadWordFilter.h"
#include "fashion/rig/CharacterSpriteManager.h"
#include "fashion/support/FashionTest.h"
#include "fashion/wardrobe/DressUpHandler.h"
#include "fashion/wardrobe/ItemAssets.h"

namespace zyla {
namespace {

using enum ClothingAnchorType;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

class RigTest : public FashionTest {
 protected:
  // The handler has to exist before a test calls Wear, which goes straight to
  // DressUpHandler::Instance().
  void SetUp() override {
    FashionTest::SetUp();
    Assets::Load<Template>("fashion/DressUpHandler")->Instantiate();
    Show("Player");
  }

  // Points rig at a new character without destroying the one before, so a test that still needs
  // the old rig must keep its own reference. The two frames let the character put on its starting
  // outfit before anything is checked.
  void Show(const std::string& aCharacter) {
    rig = Assets::Load<Template>("characters/" + aCharacter)->Instantiate<MannequinController>();
    Game().Frames(2);
  }

  // Items go on one after another in the order given, so a later one can take off an earlier one.
  // A name that is not in the inventory throws in GuidOf.
  void Wear(const ItemNames& aItems) {
    for (const std::string& lItem : aItems) DressUpHandler::Instance()->EquipClothingToMannequin(*rig, GuidOf(lItem));
  }

  ItemNames Worn() const { return NamesOf(rig->EquippedClothingGuids()); }
  int OrderOf(ClothingAnchorType aSlot) const { return rig->GetClothingAnchor(aSlot)->order; }

  // Gives an empty string both for a hidden anchor and for one without a sprite, so a sprite left
  // on an inactive anchor does not count as drawn.
  std::string Drawn(ClothingAnchorType aSlot) const {
    const Ref<SpriteRenderer> lAnchor = rig->GetClothingAnchor(aSlot);
    return lAnchor->IsActive() && lAnchor->sprite ? lAnchor->sprite->Name() : "";
  }

  Ref<MannequinController> rig;
};

TEST_F(RigTest, ADressReplacesTopAndTrousersAndTrousersBringBackTheDefaultTop) {
  // The worn list is in the order in which things went on, which is why the tests compare it with
  // ElementsAre.
  EXPECT_THAT(Worn(), ElementsAre("heart_tee", "blue_jeans", "canvas_sneakers"));
  Wear({"raven_gown"});
  EXPECT_THAT(Worn(), ElementsAre("canvas_sneakers", "raven_gown"));
  EXPECT_NE(Drawn(DRESS_BACK), "");

  Wear({"joggers"});
  // The joggers take the gown off and go to the end of the list; the default tee follows because
  // the top slot was left empty. The trousers slot is taken, so the default jeans stay away.
  EXPECT_THAT(Worn(), ElementsAre("canvas_sneakers", "joggers", "heart_tee"));
  EXPECT_EQ(Drawn(DRESS_BACK), "");
  EXPECT_EQ(Drawn(ARM_SLEEVE_HAND_LEFT), "");
}

// The gown shares its top and its skirt with the dress: it is listed twice but comes off once.
TEST_F(RigTest, AnItemSharingTwoSlotsComesOffOnceAndAnItemWithoutArtTakesNothingOff) {
  Wear({"raven_gown"});
  int lTakenOff = 0;
  // Counts the events rather than the log lines, because the second attempt to remove the gown is
  // logged but must not be announced.
  DressUpHandler::Instance()->OnClothingItemUnequipped.Add(
      Me(), [&](MannequinController&, const std::string&) { ++lTakenOff; });
  Wear({"mod_dress"});
  // Two overlaps are found, one for each shared slot. The first removes the gown, the second finds
  // it gone and logs that, so one event is raised.
  EXPECT_EQ(CountLogged("Attempting Clothing: " + GuidOf("mod_dress") + ", Found 2 overlaps"), 1);
  EXPECT_EQ(CountLogged("Mannequin does not contain clothing: " + GuidOf("raven_gown")), 1);
  EXPECT_EQ(lTakenOff, 1);
  EXPECT_THAT(Worn(), ElementsAre("canvas_sneakers", "mod_dress"));

  DressUpHandler::Instance()->EquipClothingToMannequin(*rig, "no-such-item");
  // This one attempt logs the missing art twice and ends before the overlap search, so the dress
  // that is already on stays on.
  EXPECT_EQ(CountLogged("Sprite dictionary did not contain: no-such-item"), 2);
  EXPECT_EQ(CountLogged("Attempting Clothing: no-such-item"), 0);
  EXPECT_EQ(lTakenOff, 1);
  EXPECT_THAT(Worn(), ElementsAre("canvas_sneakers", "mod_dress"));
  // The listener holds a reference to the local counter, so it has to go before the test returns.
  DressUpHandler::Instance()->OnClothingItemUnequipped.Remove(Me());
}

TEST_F(RigTest, BootShaftsFollowTheBottomsWhicheverGoesOnFirst) {
  // The steps build on one another on the same rig, starting from the default blue jeans. The
  // platform boots show their full shaft, then the squeezed one once the flared jeans go on over
  // them; the gogo boots show none under those jeans, and get their shaft back when leggings
  // replace them.
  const std::vector<std::pair<ItemNames, std::string>> lSteps{
      {{"platform_boots"}, "platform_boots/shaft"},
      {{"flared_jeans"}, "platform_boots/shaft_squeezed"},
      {{"gogo_boots"}, ""},
      {{"leggings"}, "gogo_boots/shaft"},
      {{"rain_boots"}, "rain_boots/shaft"},
      {{"flared_jeans", "western_boots"}, "western_boots/shaft_squeezed"},
      {{"blue_jeans"}, "western_boots/shaft"},
      {{"red_pumps"}, ""}};
  for (const auto& [lItems, lShaft] : lSteps) {
    Wear(lItems);
    EXPECT_EQ(Drawn(BOOTLEG_RIGHT), lShaft) << lItems.back();
  }
  // The pumps that end the list need the high-heeled foot, which must replace the flat one rather
  // than be drawn along with it.
  EXPECT_TRUE(rig->GetBodyAnchor(BodyAnchorType::FOOT_RIGHT_HIGHHEEL)->IsActive());
  EXPECT_FALSE(rig->GetBodyAnchor(BodyAnchorType::FOOT_RIGHT)->IsActive());
}

TEST_F(RigTest, ItemsMoveTheirLayersAndTheNextOfTheKindMovesThemBack) {
  // Reads the anchors at the time of the call, so the same lambda serves before and after the
  // change.
  const auto lOrders = [this] { return std::vector{OrderOf(TORSO), OrderOf(BOTTOM), OrderOf(SHOE_LEFT)}; };
  Wear({"silk_blouse", "pencil_skirt", "mens_work_boots"});
  // The blouse is ordered below the skirt, 13 against 17. After the change the tee is above the
  // leggings, 21 against 13, so the first set's orders have not stuck to the anchors.
  EXPECT_THAT(lOrders(), ElementsAre(13, 17, 19));
  Wear({"heart_tee", "leggings", "ballet_flats"});
  EXPECT_THAT(lOrders(), ElementsAre(21, 13, 15));
}

TEST_F(RigTest, AHatFollowsTheHairAndIsForgottenWithTheOutfit) {
  Wear({"beret"});
  // The hat is already on here, so the change of hair alone has to pick the other sprite.
  rig->SetHairType(HairType::TWIN_BUNS);
  EXPECT_EQ(Drawn(HAT), "beret/hat_alt");
  rig->SetHairType(HairType::LONG);
  EXPECT_EQ(Drawn(HAT), "beret/hat");

  Wear({"flared_jeans"});
  // The hair type is written to the game state and not to the rig, so it reaches the rig through
  // MannequinInit.
  State().avatarHairType = HairType::TWIN_BUNS;
  rig->MannequinInit();
  Wear({"gogo_boots"});
  EXPECT_EQ(Drawn(HAT), "");
  // Flared jeans would hide this shaft, as the boot test shows. Its being drawn means that the
  // jeans were forgotten along with the beret.
  EXPECT_EQ(Drawn(BOOTLEG_LEFT), "gogo_boots/shaft");
}

// Hair worn high would show through these hats, or lie over their brims, without the stand-ins.
TEST_F(RigTest, HatsMakeRoomForHairWornHigh) {
  const struct {
    std::string hat;
    HairType hair;
    std::string drawn;
  } lCases[] = {
      {"sun_hat", HairType::LONG, "sun_hat/hat"},
      {"sun_hat", HairType::WAVY_BUN, "sun_hat/hat_alt"},
      {"sun_hat", HairType::PONYHIGH, "sun_hat/hat_alt"},
      {"sun_hat", HairType::PONYBANGS, "sun_hat/hat_alt"},
      {"sun_hat", HairType::PIGTAILS_HIGH, "sun_hat/hat_alt"},
      {"sun_hat", HairType::DREADS_PIGTAILS, "sun_hat/hat_alt"},
      {"sun_hat", HairType::FADE, "sun_hat/hat_alt"},
      {"sun_hat", HairType::TWIN_BUNS, "sun_hat/hat_alt_big"},
      {"sun_hat", HairType::NPC_QUENNA, "sun_hat/hat_alt_tall"},
      {"baseball_cap", HairType::FADE, "baseball_cap/hat_alt"},
      {"beanie", HairType::WAVY_BUN, "beanie/hat_alt"},
      {"headphones", HairType::BUZZCUT, "headphones/hat_close"},
  };
  // The hair is set before the hat goes on, the opposite order to the beret test. Cases with the
  // same hat also cover a hat that is put on again while it is worn.
  for (const auto& lCase : lCases) {
    rig->SetHairType(lCase.hair);
    Wear({lCase.hat});
    EXPECT_EQ(Drawn(HAT), lCase.drawn) << lCase.hat << " over " << EnumName(lCase.hair);
  }
  // The loop ends with headphones on and a buzz cut, so both hat and hair are set again before the
  // back of the hat is checked.
  Wear({"sun_hat"});
  rig->SetHairType(HairType::LONG);
  EXPECT_EQ(Drawn(HAT_BACK), "sun_hat/hat_back");
}

// The rig draws every pair that names the hair style, so a style named twice for one slot gets whichever comes last.
TEST_F(RigTest, NoHairStyleHasTwoStandInsForOneSlot) {
  for (const auto& [lGuid, lItem] : CharacterSpriteManager::Instance()->MasterInventory()) {
    const Asset<SpriteAssetPayload> lPayload = CharacterSpriteManager::FindPayload(lGuid);
    if (!lPayload) continue;
    std::set<std::pair<HairType, ClothingAnchorType>> lSeen;
    for (const HairstyleItemSpritePair& lPair : lPayload->hairstyleLockedItemSprites) {
      for (const HairType lHair : lPair.validHairStyleIDs) {
        for (const ItemSprite& lSprite : lPair.itemSprites) {
          // The insertion fails when the pair is already there. One style with a sprite for HAT
          // and another for HAT_BACK passes; the same style with two sprites for HAT does not,
          // even if they come from different entries.
          EXPECT_TRUE(lSeen.insert({lHair, lSprite.clothingAnchorSlot}).second)
              << lItem.contentName << ": " << EnumName(lHair) << " on " << EnumName(lSprite.clothingAnchorSlot);
        }
      }
    }
  }
}

TEST_F(RigTest, ASavedOutfitLoadsWithoutDuplicatesOrUnownedItems) {
  GrantItems({"tutu"});
  // The tutu is owned and listed twice, while the corset top was not granted.
  State().equippedClothingGuids = {GuidOf("tutu"), GuidOf("corset_top"), GuidOf("tutu")};
  rig->MannequinInit();
  EXPECT_THAT(Worn(), ElementsAre("tutu", "heart_tee", "canvas_sneakers"));
  // The save loses its duplicate but keeps the unowned corset top, although the rig does not wear
  // it: loading filters what is worn, not what is stored.
  EXPECT_THAT(NamesOf(State().equippedClothingGuids), ElementsAre("tutu", "corset_top"));
}

TEST_F(RigTest, AStoredOutfitIsSharedUntilTheNextInitOrAnotherRigsStore) {
  const auto lIsSaved = [](const std::string& aItem) { return State().CheckClothingItemIsEquipped(GuidOf(aItem)); };
  rig->StoreClothingToGameData();
  Wear({"beret"});
  // The beret went on after the store, so it can be found in the save only because the rig and the
  // game data share the outfit from then on.
  EXPECT_TRUE(lIsSaved("beret"));
  // Initialising ends the sharing, so the tutu put on next stays with the rig.
  rig->MannequinInit();
  Wear({"tutu"});
  EXPECT_FALSE(lIsSaved("tutu"));

  rig->StoreClothingToGameData();
  // Show is about to overwrite rig, and the first rig is needed again at the end.
  const Ref<MannequinController> lFirst = rig;
  Show("Player");
  rig->StoreClothingToGameData();
  // The second rig's store takes the place of the first one's outfit in the game data, but leaves
  // the first rig dressed as it was.
  EXPECT_FALSE(lIsSaved("tutu"));
  EXPECT_TRUE(DressUpHandler::CheckIfClothingItemIsEquipped(*lFirst, GuidOf("tutu")));
}

TEST_F(RigTest, TheCastWearTheirSavedOutfitOnlyInDressUpModeAndRefillFromTheirOwnDefaults) {
  GrantItems({"sundress", "red_pumps"});
  State().npcQuennaEquippedClothingGuids = {GuidOf("sundress"), GuidOf("red_pumps")};
  Show("Quenna");
  EXPECT_EQ(rig->GetBodyAttributes().hairType, HairType::NPC_QUENNA);
  Wear({"tutu"});
  // The tutu pushes out the saved sundress, and the empty top slot gets Quenna's breton top, not
  // the player's heart tee.
  EXPECT_THAT(Worn(), UnorderedElementsAre("red_pumps", "tutu", "breton_top"));

  // The flag is set before MannequinInit, which then passes over the saved clothes although they
  // are still in the game state.
  rig->isNPCInDressUpMode = false;
  rig->MannequinInit();
  EXPECT_THAT(Worn(), ElementsAre("breton_top", "blue_jeans", "rain_boots"));
}

TEST_F(RigTest, TheCastLeaveOffSavedClothesThatWereNeverBought) {
  GrantItems({"red_pumps"});
  State().npcQuennaEquippedClothingGuids = {GuidOf("sundress"), GuidOf("red_pumps")};
  Show("Quenna");
  // The sundress is dropped and its place is filled by the default top and jeans. The owned pumps
  // stay, so the default rain boots are not needed.
  EXPECT_THAT(Worn(), UnorderedElementsAre("red_pumps", "breton_top", "blue_jeans"));
}

TEST_F(RigTest, EveryCharacterHasATemplateThatPosesAndEveryRigIsDressed) {
  using ID = ZylaCharacter::ID;
  for (const ID lId :
       ZylaCharacter::IterateCharacters(ID::All | ID::MallMannequinA | ID::MallMannequinB | ID::MallMannequinC)) {
    if (lId == ID::Narrator) continue;
    SCOPED_TRACE(EnumName(lId));
    ZylaCharacterDisplayData lRecord;
    lRecord.container = Object::Create("Container");
    lRecord.characterTemplate = Assets::Load<Template>("characters/" + EnumName(lId));
    // Displaying the same record in a second frame must not leave a second character in the
    // container, hence the single child expected below.
    for (int i = 0; i < 2; ++i) lRecord.SetDisplay(Object::Create("Frame"));

    EXPECT_EQ(lRecord.container->ChildCount(), 1);
    for (const auto lPose : EnumValues<ZylaCharacter::Pose>()) EXPECT_TRUE(lRecord.Mannequin()->SetPose(lPose));
    EXPECT_FALSE(lRecord.Mannequin()->SetPose("Cartwheel"));
    // Winking has to succeed exactly for the characters that ID::All includes, and to be refused
    // by the others in the loop.
    EXPECT_EQ(lRecord.Mannequin()->SetExpression(ZylaCharacter::Expression::Winking),
              ZylaCharacter::Includes(ID::All, lId));
    // Not each character need be a MannequinController; for the others the cast gives nothing and
    // the outfit check is skipped.
    if (const auto lRig = lRecord.Mannequin().As<MannequinController>()) {
      EXPECT_EQ(lRig->EquippedClothingGuids().size(), 3U);
    }
  }
}

TEST_F(RigTest, ShowingOffHasACoolDownAndEndsInTheIdleEvent) {
  const EventCounter lIdles(rig->OnIdleEnter());
  rig->TriggerMannequinAnimation("New Top");
  Game().Seconds(0.5F);
  // Half a second is still within the cool-down, so this request is ignored and the state stays
  // New Top.
  rig->TriggerMannequinAnimation("New Shoe");
  Game().Frames(2);
  EXPECT_EQ(rig->GetAnimator()->StateName(), "New Top");
  Game().Seconds(1.5F);
  EXPECT_EQ(lIdles.count, 1);
}

TEST_F(RigTest, ASilhouetteFadesAndFinishesEvenIfHiddenMeanwhile) {
  rig->ActivateSilhouette(1);
  Game().Seconds(0.5F);
  // Halfway through a one-second fade from 1 to 0.25 the tint is 1 - 0.75 * 0.5 = 0.625; the
  // tolerance allows for frame length.
  EXPECT_NEAR(rig->GetSortingGroup()->tint.r, 0.625F, 0.02F);
  // The remaining half second passes while the rig is hidden, and the end value must still be
  // reached.
  rig->SetActive(false);
  Game().Seconds(1);
  rig->SetActive(true);
  Game().Frames(1);
  EXPECT_EQ(rig->GetSortingGroup()->tint.r, 0.25F);
  // With no duration the colour is back at once, without a frame in between.
  rig->DeactivateSilhouette(0);
  EXPECT_EQ(rig->GetSortingGroup()->tint, Color());
}

TEST_F(RigTest, ASpringBoneTrailsItsParentButSnapsWhenMirrored) {
  const auto lParent =
      Make(R"(<Object name="Neck"><CustomSpringBone name="Bone" rotation="5" isSpringActive="true"/></Object>)");
  Game().Frames(2);
  lParent->SetRotation(20);
  Game().Frames(1);
  // The parent turns by 20 degrees, but in the world the bone only goes from 5 to 20 - 14 = 6,
  // which leaves it 19 degrees behind.
  EXPECT_NEAR(lParent->Child("Bone")->Rotation(), 5 - 19, 0.01F);
  // Mirroring has to put the bone back at its authored 5 degrees within a frame instead of letting
  // it swing there.
  lParent->SetScale({-1, 1});
  Game().Frames(1);
  EXPECT_EQ(lParent->Child("Bone")->Rotation(), 5);
}

TEST_F(RigTest, EveryItemHasArtAnIconAndAName) {
  // Without a lower bound, an empty inventory would pass the loop below unnoticed.
  ASSERT_GE(CharacterSpriteManager::Instance()->MasterInventory().Count(), 80);
  for (const auto& [lGuid, lItem] : CharacterSpriteManager::Instance()->MasterInventory()) {
    EXPECT_TRUE(CharacterSpriteManager::FindPayload(lGuid) && LoadItemIcon(lItem)) << lItem.contentName;
    EXPECT_NE(ItemName(lItem), "");
  }
}

TEST_F(RigTest, AnUnknownBundleOrColourIsLoggedAndPassedOver) {
  UnlockableContent lLost;
  lLost.assetBundleName = "clothing_lost";
  const ItemCatalogue lCatalogue{{"lost", lLost}};
  Await(LoadItemBundles(lCatalogue));
  EXPECT_EQ(CountLogged("unknown bundle \"clothing_lost\""), 1);

  const auto lPalettes = CharacterSpriteManager::Instance();
  // An index outside the table gives the colour of SKIN1 and one log line; the valid look-up
  // beside it logs nothing.
  EXPECT_EQ(lPalettes->GetSkinRGB(static_cast<SkinType>(-1)), lPalettes->GetSkinRGB(SkinType::SKIN1));
  EXPECT_EQ(CountLogged("Sprite Manager - Out of range for Skin Color array: -1"), 1);
  EXPECT_EQ(lPalettes->GetEyeShadowRGB(static_cast<EyeShadowColorType>(99)),
            lPalettes->GetEyeShadowRGB(static_cast<EyeShadowColorType>(0)));
  EXPECT_EQ(CountLogged("Sprite Manager - Out of range for Eye Shadow array: 99"), 1);
}

using NameFilterTest = FashionTest;

// The replacement has one asterisk per hidden character, so Shop.COM becomes eight. Some words are
// hidden inside longer ones, as in MrBITCHy, yet Cassie and Hancock must pass, and so must a plain
// dot as in J.Cole. A digit in place of a letter is caught in sh1t, while 455a is spared.
TEST_F(NameFilterTest, HidesBadWordsAndAddressesButSparesHonestNames) {
  const auto lFilter = Assets::Load<BadWordFilter>("BadWords");
  for (const char* lName : {"Cassie Dickens", "Zoë", "J.Cole", "Dr. Hancock", "Essex 455a"}) {
    EXPECT_EQ(lFilter->ReplaceAll(lName), lName);
  }
  const std::pair<const char*, const char*> lCases[] = {
      {"Damn Daniel", "**** Daniel"},   {"sh1t", "****"},  {"ass1", "***1"}, {"MrBITCHy", "Mr*****y"},
      {"see Shop.COM", "see ********"}, {"www.x", "*****"}};
  for (const auto& [lName, lClean] : lCases) EXPECT_EQ(lFilter->ReplaceAll(lName), lClean);
}

}  // namespace
}  // namespace zyla
