/*
 * Plays through the closet as a player does: choosing looks, a name and pronouns, trying on
 * clothes, buying them one by one, by ad or all together, and leaving. Each journey starts at the
 * title with an empty save, sets State where it needs to, and then enters the closet, which opens
 * according to what it finds there. Two outfits are compared throughout: what the mannequin wears,
 * which may include unbought items, and what the save holds, which must not once the player has
 * left. Logged events gather in a list for counting.
 */
#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/render/Text.h"
#include "engine/ui/ScrollView.h"
#include "fashion/closet/AvatarCreationSceneController.h"
#include "fashion/closet/InventoryItemInstance.h"
#include "fashion/features/UIFeaturesButtons.h"
#include "fashion/features/UIFeaturesSubMenus.h"
#include "fashion/support/FashionTest.h"
#include "journeys/Journey.h"
#include "shell/loading/LoadingController.h"
#include "state/analytics/AnalyticsManager.h"

namespace zyla {
namespace {

using EntryMode = PersistentGameData::CreationSceneEntryMode;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

class ClosetJourney : public Journey {
 protected:
  void SetUp() override { BootToTitle("{}"); }

  // "{}" starts a new player, while an empty text restarts on what was saved before. A failed wait
  // leaves only this helper, before the listener is added, so later counts of events would then be
  // wrong too.
  void BootToTitle(const std::string& aSave) {
    Boot(aSave);
    ASSERT_TRUE(game->WaitUntil([&] { return game->CanTap("Start Button"); }));
    AnalyticsManager::OnEventLogged().Add(this, [this](const AnalyticsEvent& a) { events.push_back(a.eventName); });
  }

  // Goes straight to the scene without tapping play, so a test can prepare State first. The extra
  // frames let the scene come to rest after loading.
  void Enter() {
    LoadingController::Instance()->StartLoadToScene("AvatarCreation");
    game->Settle();
    game->Frames(20);
  }

  void Enter(EntryMode aMode, ZylaCharacter::ID aCharacter = ZylaCharacter::ID::Player) {
    // The override has to be in place before the load starts, because it decides how the scene
    // opens and for whom.
    State().isCreationSceneEntryOverrideActive = true;
    State().creationEntryMode = aMode;
    State().creationEntryCharacter = aCharacter;
    Enter();
  }

  void EnterWithBucks(int aBucks) {
    // Set before entering, so the closet opens with this balance.
    State().ZylaBucks().SetValue(aBucks);
    Enter(EntryMode::NORMAL_STYLES);
  }

  void Rename(const std::string& aName) {
    Press("Edit Name Button");
    // The field opens with the old name in it, and typing adds to its end, so the name is first
    // deleted letter by letter. The size is read anew in each round, which works as long as the
    // saved name does not change before Enter. It counts bytes, so a name with accents would get
    // more strokes than it has letters.
    for (size_t i = 0; i < State().playerName.size(); ++i) Strike(Key::Backspace);
    game->Type(aName);
    Strike(Key::Enter);
    game->Settle();
  }

  void Strike(Key aKey) {
    // Both the press and the release are fed before the frame runs.
    for (const bool lIsDown : {true, false}) Input::FeedKey(aKey, lIsDown);
    game->Frames(1);
  }

  // The same item can have a card in the main list and one in the panel of unowned items, so the
  // list is part of the search.
  static Ref<Object> Card(const std::string& aItem, const std::string& aList = "Item List") {
    return Scenes::Find(aList)->Descendant(aItem);
  }

  void TryOn(const ItemNames& aItems) {
    for (const std::string& lItem : aItems) {
      // A card outside the visible part of the list cannot be pressed, so it is scrolled into view
      // and given two frames to get there.
      Scenes::Find("Item List")->Get<ScrollView>()->ScrollTo(*Card(lItem));
      game->Frames(2);
      Press(Card(lItem)->Path());
      game->Frames(20);
    }
  }

  // Cards share the names of their buttons, so the full path is what picks the right one.
  void PressOn(const Ref<Object>& aCard, const std::string& aButton) { Press(aCard->Child(aButton)->Path()); }
  // Types a name and taps Done at once, as most players do; true once the choice of pronouns can be used.
  bool NameRobinAndTapDone() {
    Press("Edit Name Button");
    game->Type("Robin");
    game->Tap("Confirm Button");
    return game->WaitUntil([&] { return game->CanTap("She") && game->CanTap("They"); });
  }

  static ItemNames Listed(const std::string& aList = "Item List") {
    ItemNames lNames;
    for (const auto& lCard : Scenes::Find(aList)->GetAllInChildren<InventoryItemInstance>())
      lNames.push_back(lCard->Name());
    return lNames;
  }

  // What is on the mannequin now, bought or not. Saved is what would be there after a restart.
  static ItemNames Worn() {
    return NamesOf(Scenes::FindOfType<AvatarCreationSceneController>()->Mannequin().EquippedClothingGuids());
  }
  static ItemNames Saved() { return NamesOf(State().equippedClothingGuids); }
  static bool Owns(const std::string& aItem) { return State().UnlockableContent().Contains(GuidOf(aItem)); }
  static int Bucks() { return State().ZylaBucks().Value(); }
  int Logged(const std::string& aEvent) const { return static_cast<int>(std::ranges::count(events, aEvent)); }

  std::vector<std::string> events;
};

TEST_F(ClosetJourney, LooksNameAndPronounsAreThereAfterARestart) {
  Enter();
  for (const char* lButton :
       {"Hair Style TWIN_BUNS", "Hair Color TEAL", "Category- Eyebrows", "Eyebrows THIN", "Category- Eyes",
        "Eye Color GREEN", "Eye Shadow PURPLE", "Category- Lips", "Lips VELORA_2", "Category- Skin", "Skin SKIN14"}) {
    Press(lButton);
  }
  Rename("Damn Robin");
  Press("They");
  // The choice closes 1.5 s after it is made, so two seconds are enough to find it gone.
  game->Seconds(2);
  EXPECT_FALSE(game->Shows("Your pronouns"));
  Press("Confirm Button");
  EXPECT_EQ(Scenes::ActiveName(), "Location");

  BootToTitle("");
  Enter();
  EXPECT_EQ(Scenes::FindOfType<AvatarCreationSceneController>()->Mannequin().GetBodyAttributes(),
            (BodyAttributes{SkinType::SKIN14, LipsColorType::VELORA_2, EyeColorType::GREEN, EyebrowsType::THIN,
                            EyeShadowColorType::PURPLE, HairType::TWIN_BUNS, HairColorType::TEAL}));
  // The word is masked letter by letter, and the rest of the name is left alone.
  EXPECT_TRUE(game->Shows("**** Robin"));
  EXPECT_EQ(State().pronounChoice, PronounType::NonBinary);
}

// A player who types a name and taps Done at once, as most do, still gets to choose: the closet waits until the choice
// closes, 1.5 s after one is made or 3 s after it opens, and then goes home with the choice saved.
TEST_F(ClosetJourney, DoneRightAfterTypingANameLeavesOnlyOnceThePronounChoiceCloses) {
  const struct {
    const char* choice;
    // A null choice stands for a player who picks nothing. Then the longer wait applies and the
    // saved pronouns stay as they were.
    PronounType saved;
    float seconds;
  } kCases[] = {{"He", PronounType::Male, 1.5F}, {nullptr, PronounType::NonBinary, 3}};
  for (const auto& lCase : kCases) {
    SCOPED_TRACE(lCase.choice ? lCase.choice : "no choice");
    // The first case leaves Male and "Robin" behind. Without this reset the second would start
    // from the wrong pronouns and end up as "RobinRobin".
    State().pronounChoice = PronounType::NonBinary;
    State().playerName.clear();
    Enter();
    ASSERT_TRUE(NameRobinAndTapDone());
    if (lCase.choice) game->Tap(lCase.choice);
    // Just before the end, at 1.3 s or 2.8 s, the choice must still be open and no load may have
    // begun.
    game->Seconds(lCase.seconds - 0.2F);
    EXPECT_TRUE(game->CanTap("She"));
    EXPECT_FALSE(LoadingController::IsBusy());
    EXPECT_TRUE(game->WaitUntil([] { return Scenes::ActiveName() == "Location"; }));
    EXPECT_EQ(State().pronounChoice, lCase.saved);
    EXPECT_EQ(State().playerName, "Robin");
  }
}

// Editing again while Done waits for the choice takes the leaving back: the player is not sent home mid-edit.
TEST_F(ClosetJourney, EditingAgainWhileDoneWaitsForThePronounChoiceStaysInTheCloset) {
  State().playerName.clear();
  Enter();
  ASSERT_TRUE(NameRobinAndTapDone());
  Press("Edit Name Button");
  game->Type("Kai");
  // Longer than the 3 s after which an untouched choice closes, so the old request to leave would
  // have acted by now.
  game->Seconds(4);
  EXPECT_EQ(Scenes::ActiveName(), "AvatarCreation");
  EXPECT_FALSE(LoadingController::IsBusy());
  game->Tap("Confirm Button");
  EXPECT_TRUE(game->WaitUntil([] { return Scenes::ActiveName() == "Location"; }));
  // Typing went on at the end of the name already there.
  EXPECT_EQ(State().playerName, "RobinKai");
}

// With an item tried on that is not the player's, the choice comes first, and "Keep This Look?" once it has closed.
TEST_F(ClosetJourney, TheKeepThisLookQuestionWaitsForThePronounChoice) {
  EnterWithBucks(30);
  TryOn({"ribbed_tank"});
  ASSERT_TRUE(NameRobinAndTapDone());
  // The two questions must not lie over each other: while the pronouns are open the purchase
  // cannot be reached.
  EXPECT_FALSE(game->CanTap("Buy All Button"));
  game->Tap("They");
  EXPECT_TRUE(game->WaitUntil([&] { return game->CanTap("Buy All Button"); }));
  EXPECT_FALSE(game->CanTap("They"));
  EXPECT_EQ(State().pronounChoice, PronounType::NonBinary);
  EXPECT_EQ(Scenes::ActiveName(), "AvatarCreation");
}

// What each press on the looks is heard as, and what it leaves in the save.
TEST_F(ClosetJourney, ALookAlreadyChosenOrTheOpenTabChangesNothingAndIsSilentButTheSkinIsHeard) {
  // Known looks to start from, so that BROWN and SKIN3 below are presses on what is already
  // chosen.
  State().avatarHairColor = HairColorType::BROWN;
  State().avatarSkinType = SkinType::SKIN3;
  Enter();
  std::vector<std::string> lHeard;
  // Listening starts after entering, which keeps the sounds of the scene's opening out of the
  // list.
  AudioSource::OnSounded().Add(this, [&](const AudioSource& aSource) {
    if (aSource.Clip()) lHeard.push_back(aSource.Clip()->Name());
  });
  const auto lPressOnce = [&](const char* aButton) {
    lHeard.clear();
    Press(aButton);
    return lHeard;
  };
  using Heard = std::vector<std::string>;
  // The order matters, since each press starts from what the one before left. Hair is the open tab
  // on entry, and the second press on Skin finds Skin open. SKIN3 is already worn and still
  // sounds, unlike BROWN.
  const std::vector<std::pair<const char*, Heard>> lPresses{
      {"Category- Hair", {}},
      {"Hair Color BROWN", {}},
      {"Hair Color TEAL", {"fashion/BodyChange"}},
      {"Category- Skin", {"fashion/ModeChange"}},
      {"Category- Skin", {}},
      {"Skin SKIN3", {"fashion/BodyChange"}},
      {"Skin SKIN4", {"fashion/BodyChange"}},
  };
  for (const auto& [lButton, lSounds] : lPresses) EXPECT_EQ(lPressOnce(lButton), lSounds) << lButton;
  EXPECT_EQ(State().avatarHairColor, HairColorType::TEAL);
  EXPECT_EQ(State().avatarSkinType, SkinType::SKIN4);
}

// A colour swatch is chosen by its place among its menu's swatches, and follows a colour saved from elsewhere.
TEST_F(ClosetJourney, TheHairColourSwatchesFollowTheSave) {
  State().avatarHairColor = HairColorType::ORANGE;
  Enter();
  const auto lChosen = [] {
    std::vector<std::string> lNames;
    for (const auto& lSwatch : Scenes::Find("Hair Page")->GetAllInChildren<UIFeaturesHairColorButton>()) {
      if (lSwatch->GetObject().Child("Selected")->IsActive()) lNames.push_back(lSwatch->Name());
    }
    return lNames;
  };
  // Exactly one swatch may be marked, so the old mark has to go when the new one appears.
  EXPECT_THAT(lChosen(), ElementsAre("Hair Color ORANGE"));
  // Written to the save directly, past the menu, which has to notice it by itself.
  State().avatarHairColor = HairColorType::GRAY;
  game->Frames(2);
  EXPECT_THAT(lChosen(), ElementsAre("Hair Color GRAY"));
}

TEST_F(ClosetJourney, AnEyebrowShapeThatDoesNotExistIsWornAsTheNaturalOne) {
  State().avatarEyebrowsType = EyebrowsType::THIN;
  Enter();
  Press("Category- Eyebrows");
  // No button offers this value, so the menu is called directly. Starting from THIN shows that
  // NORMAL is really set and not just left over.
  Scenes::FindOfType<UIFeaturesEyebrowsMenu>()->ReportSkinButtonPressed(static_cast<EyebrowsType>(7));
  EXPECT_EQ(State().avatarEyebrowsType, EyebrowsType::NORMAL);
  EXPECT_EQ(Scenes::FindOfType<UIFeaturesEyebrowsMenu>()->SelectedEyebrowType(), EyebrowsType::NORMAL);
}

TEST_F(ClosetJourney, ASavedNameIsCleanedAndABlankOneReplaced) {
  State().playerName = "crap";
  Enter();
  // The saved name is cleaned on entry, before the player touches it.
  EXPECT_EQ(State().playerName, "****");
  Rename("  ");
  EXPECT_EQ(State().playerName, "PLAYER NAME");
}

TEST_F(ClosetJourney, APlayerWhoNeverTypesANameIsNamedAsABlankOneIs) {
  State().playerName = "";
  Enter();
  // Leaving is what fills in the name here, as the field is never opened.
  Press("Confirm Button");
  EXPECT_EQ(State().playerName, "PLAYER NAME");
}

TEST_F(ClosetJourney, CardsSortAndFilter) {
  Enter(EntryMode::JUMP_TO_TOPS);
  const ItemNames lTops = Listed();
  EXPECT_THAT(ItemNames(lTops.begin(), lTops.begin() + 4),
              ElementsAre("sports_top", "peasant_top", "heart_tee", "ribbed_tank"));
  EXPECT_THAT(lTops, testing::Not(testing::Contains("sequin_bomber")));

  Press("Category- Dresses");
  Press("Style CUTE");
  EXPECT_THAT(Listed(),
              ElementsAre("sundress", "dungarees", "swing_dress", "moon_dress", "cupcake_dress", "ball_gown"));
  // Show Mine keeps the category and the style, and the new player owns no cute dress, so the rail
  // is empty.
  Press("Show Mine");
  EXPECT_TRUE(game->Shows("Nothing on this rail"));
  // Pressing the chosen category and style again takes both filters off, which leaves the three
  // starting pieces.
  Press("Category- Dresses");
  Press("Style CUTE");
  EXPECT_THAT(Listed(), UnorderedElementsAre("heart_tee", "blue_jeans", "canvas_sneakers"));
  Press("Show Shop");
  EXPECT_THAT(Listed(), testing::Not(testing::Contains("heart_tee")));
  // Taking the style off is logged like putting it on, hence two.
  EXPECT_EQ(Logged("sorted_by_style"), 2);
}

TEST_F(ClosetJourney, ACardSellsForBucksOrShakesItsTag) {
  EnterWithBucks(12);
  TryOn({"ballet_flats"});
  // The flats cost 15 and the player has 12, so nothing is sold and the tag shakes.
  PressOn(Card("ballet_flats"), "Buy Button");
  EXPECT_EQ(Card("ballet_flats")->Child("Tag")->Get<Animator>()->StateName(), "Shake");
  EXPECT_FALSE(Owns("ballet_flats"));

  TryOn({"ribbed_tank"});
  PressOn(Card("ribbed_tank"), "Buy Button");
  // The tank costs 10, which leaves 12 - 10 = 2.
  EXPECT_EQ(Bucks(), 2);
  EXPECT_FALSE(Card("ribbed_tank")->Child("Buy Button")->IsActive());
  EXPECT_TRUE(Card("ribbed_tank")->Child("New")->IsActive());
  // Pressing the bought card again clears its "New" mark and does not take the tank off, as the
  // saved outfit below shows.
  TryOn({"ribbed_tank"});
  EXPECT_FALSE(Card("ribbed_tank")->Child("New")->IsActive());

  Back();
  // The unbought flats are replaced by the sneakers worn before them, while the tank that was paid
  // for stays.
  EXPECT_THAT(Saved(), UnorderedElementsAre("ribbed_tank", "blue_jeans", "canvas_sneakers"));
  EXPECT_EQ(Logged("changed_avatar_appearance"), 1);
}

TEST_F(ClosetJourney, TheBuyButtonIgnoresADoubleTapAndComesBackAfterAFilter) {
  EnterWithBucks(12);
  const Ref<InventoryItemInstance> lCard = Card("ribbed_tank")->Get<InventoryItemInstance>();
  Scenes::Find("Item List")->Get<ScrollView>()->ScrollTo(lCard->GetObject());
  // The path is kept as text, so it still leads to the button after the list has been filled
  // again, even if the card is then another object.
  const std::string lBuy = lCard->GetObject().Child("Buy Button")->Path();
  // Eight frames after the card is chosen its buy button must still be closed, so that the second
  // tap of a double tap cannot buy.
  lCard->OnItemSelected();
  game->Frames(8);
  EXPECT_FALSE(game->CanTap(lBuy));

  // Changing the category during that pause must not leave the button closed for good.
  Press("Category- Shoes");
  Press("Category- Tops");
  Press(lBuy);
  EXPECT_EQ(Bucks(), 2);
}

TEST_F(ClosetJourney, AnAdItemIsBoughtWithAWholeAd) {
  // Without bucks the ad is the one way to get the hoops.
  EnterWithBucks(0);
  TryOn({"gold_hoops"});
  PressOn(Card("gold_hoops"), "Buy Button");
  Press("Ad Button");
  Press("Skip Ad Button");
  // A skipped ad gives nothing, and the next attempt is the only one to be logged as a purchase.
  EXPECT_FALSE(Owns("gold_hoops"));

  game->Seconds(5);
  PressOn(Card("gold_hoops"), "Buy Button");
  Press("Ad Button");
  EXPECT_TRUE(game->WaitUntil([] { return Owns("gold_hoops"); }));
  EXPECT_EQ(Logged("purchase_fashion_item"), 1);
}

TEST_F(ClosetJourney, BuyingAllCompletesTheConfirm) {
  EnterWithBucks(30);
  TryOn({"ribbed_tank", "ballet_flats"});
  Press("Confirm Button");
  // The sounds so far are taken out here, so that the counts below cover the purchase alone.
  Heard(*game);
  game->Tap("Buy All Button");
  // Paid and kept at once. Then the lot is shown bought, with nothing to tap meanwhile; a card's purchase sounds are
  // not played for the lot, and the panel logs each item once.
  EXPECT_EQ(Bucks(), 5);
  EXPECT_TRUE(Owns("ribbed_tank") && Owns("ballet_flats"));
  EXPECT_THAT(Saved(), UnorderedElementsAre("ribbed_tank", "blue_jeans", "ballet_flats"));
  EXPECT_EQ(Scenes::ActiveName(), "AvatarCreation");
  EXPECT_FALSE(game->CanTap("Back Button"));
  EXPECT_FALSE(game->CanTap("Coin Holder"));
  // The back key is ignored as well while the bought lot is shown.
  game->Back();
  const std::vector<std::string> lHeard = Heard(*game);
  EXPECT_EQ(std::ranges::count(lHeard, "ui/Purchase"), 0);
  EXPECT_EQ(std::ranges::count(lHeard, "store/StorePurchase"), 0);
  EXPECT_TRUE(game->WaitUntil([] { return Scenes::ActiveName() == "Location"; }));
  EXPECT_EQ(Logged("purchase_fashion_item"), 2);
}

TEST_F(ClosetJourney, WhatCannotBePaidForIsGoneAfterLeaving) {
  EnterWithBucks(20);
  TryOn({"ribbed_tank", "ballet_flats"});
  Press("Confirm Button");
  Press("Buy All Button");
  // The two cost 25 together. With 20 nothing at all is sold, not even the tank that could be paid
  // for alone.
  EXPECT_EQ(Bucks(), 20);
  Back();
  game->Back();
  // Read before the scene has settled, while the mannequin still exists. The old outfit must be
  // back on at once, not only in the save.
  EXPECT_THAT(Worn(), UnorderedElementsAre("heart_tee", "blue_jeans", "canvas_sneakers"));
  game->Settle();
  EXPECT_THAT(Saved(), UnorderedElementsAre("heart_tee", "blue_jeans", "canvas_sneakers"));
  // The player leaves in the clothes she came in, so no change is reported.
  EXPECT_EQ(Logged("changed_avatar_appearance"), 0);
}

TEST_F(ClosetJourney, TheBulkListShrinksAsItemsAreBoughtOrTakenOff) {
  EnterWithBucks(20);
  TryOn({"ribbed_tank", "ballet_flats"});
  Press("Confirm Button");
  PressOn(Card("ribbed_tank", "Unowned Items"), "Buy Button");
  EXPECT_THAT(Listed("Unowned Items"), ElementsAre("ballet_flats"));
  PressOn(Card("ballet_flats", "Unowned Items"), "Unequip Button");
  // With one item bought and the other taken off, the list is empty and the button for buying all
  // turns into a way on. Pressing it costs nothing, so the 20 - 10 = 10 bucks stay.
  EXPECT_TRUE(game->Shows("Continue"));
  Press("Buy All Button");
  EXPECT_EQ(Bucks(), 10);
  EXPECT_EQ(Scenes::ActiveName(), "Location");
}

TEST_F(ClosetJourney, ATripToTheStoreKeepsTheOutfitAndTheCategory) {
  Enter(EntryMode::JUMP_TO_SHOES);
  const ItemNames lShoes = Listed();
  TryOn({"red_pumps"});
  Press("Coin Holder");
  game->Seconds(1);
  Press("Close Store Button");
  // The same cards in the same order show that the category and its sorting survived the store.
  EXPECT_EQ(Listed(), lShoes);
  EXPECT_THAT(Worn(), testing::Contains("red_pumps"));
  // Still worn and still unbought: the trip neither gives the pumps away nor takes them off.
  EXPECT_TRUE(Card("red_pumps")->Child("Buy Button")->IsActive());

  Back();
  Enter();
  // Leaving, unlike the store, does drop them.
  EXPECT_THAT(Worn(), testing::Contains("canvas_sneakers"));
}

TEST_F(ClosetJourney, OneOfTheCastIsNotChargedForHerOwnClothesAndKeepsNoUnboughtOnes) {
  Enter(EntryMode::NORMAL_STYLES, ZylaCharacter::ID::Quenna);
  for (const char* lHidden : {"Features", "Star Button", "Return Button", "Edit Name Button"})
    EXPECT_FALSE(game->CanTap(lHidden));
  TryOn({"tutu"});
  Press("Confirm Button");
  // Her breton top, jeans and boots are not the player's either, yet they are not offered for
  // sale. Only the tutu is.
  EXPECT_THAT(Listed("Unowned Items"), ElementsAre("tutu"));
  // The first Back closes the panel and the second leaves the closet.
  Back();
  Back();
  EXPECT_THAT(NamesOf(State().npcQuennaEquippedClothingGuids),
              UnorderedElementsAre("breton_top", "blue_jeans", "rain_boots"));
}

TEST_F(ClosetJourney, QuittingKeepsNoUnboughtClothes) {
  Enter(EntryMode::NORMAL_STYLES, ZylaCharacter::ID::Quenna);
  TryOn({"tutu"});
  const std::string lTutu = GuidOf("tutu");
  // The game ends with the tutu still on, so the clean-up made on leaving never runs.
  BootToTitle("");
  EXPECT_THAT(State().npcQuennaEquippedClothingGuids,
              testing::AllOf(testing::SizeIs(3), testing::Not(testing::Contains(lTutu))));
}

TEST_F(ClosetJourney, ACharacterWhoCannotBeDressedIsReportedAndThePlayerCanLeave) {
  Enter(EntryMode::NORMAL_STYLES, ZylaCharacter::ID::Corin);
  EXPECT_THAT(game->TakeErrors(), ElementsAre(HasSubstr("Character ID not mapped to an NPC type: Corin")));
  EXPECT_TRUE(Scenes::Find("Features Menu")->IsActive());
  // A plain search passes over inactive objects, so this one has to ask for them.
  EXPECT_FALSE(Scenes::Find("Styles Menu", Search::IncludeInactive)->IsActive());
  EXPECT_TRUE(game->CanTap("Confirm Button"));
}

TEST_F(ClosetJourney, AFashionShowTotalsTheStarsFromTheFirstTap) {
  State().PerformDailyReset();
  // Set before Enter, since the closet opens differently while a show is running.
  State().FashionShowData().fashionShowInSession = true;
  Enter(EntryMode::JUMP_TO_FASHION_STARS);
  EXPECT_FALSE(game->CanTap("Edit Name Button"));
  EXPECT_TRUE(Card("sundress")->Child("Stars")->IsActive());

  const Style lStyle = State().FashionShowData().StyleRewardPairs().at(0).style;
  const auto lTotal = [] { return Scenes::Find("Score 1/Label")->Get<Text>()->GetText(); };
  // The label reads like "7 / 20", and stoi stops at the space, which leaves the score alone.
  const int lBefore = std::stoi(lTotal());
  // The starting outfit has no accessory, so the item adds its stars without taking those of a
  // replaced piece away. That is what makes lBefore + lStars right.
  Press("Category- Accessories");
  Press("Style " + EnumName(lStyle));
  const std::string lItem = Listed().at(0);
  TryOn({lItem});
  const int lStars = Card(lItem)->Get<InventoryItemInstance>()->Data().GetCalculatedStarValue(lStyle);
  EXPECT_EQ(lTotal(), fmt::format("{} / 20", lBefore + lStars));
}

}  // namespace
}  // namespace zyla
