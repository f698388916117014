/*
 * Runs the whole content build on small made-up folders and checks what it writes or which errors
 * it reports. A test authors files under content, calls Pack, then reads the archives under out or
 * matches the messages. The temporary folder is shared by all the Pack calls of one test, so a
 * later call meets the cache and output of the earlier ones. Tests of mistakes therefore first
 * prove that their base content packs cleanly, then change one thing and expect the error at an
 * exact line.
 */
#include <gmock/gmock.h>

#include "engine/platform/Archive.h"
#include "engine/platform/Json.h"
#include "engine/platform/Sha256.h"
#include "packer/Build.h"
#include "packer/HashFileGenerator.h"
#include "support/TempFolder.h"

namespace zyla::packer {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

std::string Sheet(const std::string& aHeartColour) {
  return R"svg(<svg xmlns="http://www.w3.org/2000/svg">
    <symbol id="star" viewBox="-10 -10 20 40" data-pivot="0 0" data-slice="1 2 3 4"><use href="#dot"/></symbol>
    <symbol id="heart" viewBox="0 0 8 8"><circle r="5" fill=")svg" +
         aHeartColour + R"("/></symbol></svg>)";
}

class PackerTest : public testing::Test {
 protected:
  struct Outcome {
    std::vector<std::string> errors;
    int rendered;
    int written;
  };

  // Every test starts with these shared shapes. The dot is filled through a gradient of the same
  // file, so a sheet that uses it has to bring along both.
  PackerTest() {
    Author("art/_defs.svg", R"svg(<svg><defs><circle id="dot" r="5" fill="url(#red)"/>
      <linearGradient id="red"><stop stop-color="red"/></linearGradient></defs></svg>)svg");
  }

  // Writing to the same name again replaces the file, which is how tests change content between
  // two packs.
  void Author(const std::string& aFile, const std::string& aText) const { folder.Write("content/" + aFile, aText); }

  // Each call makes a new Build, so whatever is remembered from one call to the next comes from
  // the cache and out folders and not from memory.
  Outcome Pack() const {
    Build lBuild(folder / "content", folder / "cache");
    lBuild.Run(folder / "out");
    return {lBuild.Errors(), lBuild.RenderedCount(), lBuild.WrittenCount()};
  }

  // aPack is a path under out, and aEntry is a file inside that archive.
  Json Read(const std::string& aPack, const std::string& aEntry = "index.json") const {
    return Json::Parse(Archive::Open(folder / ("out/" + aPack))->Read(aEntry).value()).value();
  }

  TempFolder folder;
};

TEST_F(PackerTest, CutsSheetsIntoSpritesAndRedoesOnlyWhatChanged) {
  Author("bundles/shop/art/icons.svg", Sheet("pink"));
  ASSERT_THAT(Pack().errors, IsEmpty());
  const Json lIndex = Read("bundles/shop");
  // The pivot is turned from drawing units into a share of the view box: the box starts at -10,
  // -10 and is 20 by 40, so the point 0, 0 is 10/20 = 0.5 across and 10/40 = 0.25 down.
  EXPECT_EQ(lIndex["sprites"]["icons/star"], Json::Parse(R"({"size":[20,40],"pivot":[0.5,0.25],"slice":[1,2,3,4]})"));
  // The picture is listed as if it had a file of its own, and the index leads back to the sheet it
  // was cut from.
  EXPECT_EQ(lIndex["sources"]["art/icons/star.png"].AsString(), "content/bundles/shop/art/icons.svg");
  // Nothing changed since the first pack, so no output may be written again.
  EXPECT_EQ(Pack().written, 0);

  Author("bundles/shop/art/icons.svg", Sheet("gold"));
  const Outcome lOutcome = Pack();
  // Only the heart has a new colour. The star is in the same sheet but must come from the cache,
  // so the cache has to work by picture and not by file.
  EXPECT_EQ(lOutcome.rendered, 1);
  EXPECT_EQ(lOutcome.written, 2) << "the bundle and the manifest";
}

TEST_F(PackerTest, ReportsEveryFaultWithItsLineAndWritesNothing) {
  Author("art/icons.svg", Sheet("none"));
  Author("art/torn.svg", "<svg>\n<g></svg>");
  Author("art/open.svg", "<svg>\n<g>\n<circle r='1'>\n</g>\n</svg>");
  Author("sound/ui.abc",
         "X:1\nT:Fine\nK:C\nC\n\nX:2\nT:Wrong\nK:C\nC ~~ ! ] ^\n\n"
         "X:3\nT:Whisper\nK:C\n%%MIDI control 7 20\nC\n");
  // A superset is enough, as one torn file may lead to further messages. What matters is that a
  // fault in one file doesn't hide those in the others.
  EXPECT_THAT(Pack().errors,
              testing::IsSupersetOf({HasSubstr("icons.svg:3: \"icons/heart\" comes out empty"),
                                     HasSubstr("torn.svg:2: <g> is never closed"),
                                     HasSubstr("open.svg:3: <circle> is never closed (noticed at line 4)"),
                                     HasSubstr("ui.abc:9: "), HasSubstr("ui.abc:11: the tune is too quiet")}));
  // Even the folder must be missing: a build with errors may not leave half of its output behind.
  EXPECT_FALSE(std::filesystem::exists(folder / "out"));
}

TEST_F(PackerTest, MusicLastsExactlyItsBarsAndEffectsEndInSilence) {
  const std::string lHeader = "M:4/4\nL:1/4\nQ:1/4=120\nK:C\n";
  // Four quarter notes at 120 a minute last 2 seconds, and the bar after the change to 60 lasts 4,
  // rests included. That makes the 6 seconds expected below. Cutting the closing rest would
  // shorten the tune.
  Author("sound/music/waltz.abc", "X:1\nT:Waltz\n" + lHeader + "CDEF|\nQ:1/4=60\nG z3|\n");
  // Written out, the first tune is twelve beats, or 6 seconds, nearly all of it rests. As an
  // effect it must end soon after its note has died away, within 0.4 to 1.6 seconds.
  Author("sound/ui.abc", "X:1\nT:Tick\n" + lHeader + "C z3|z4|z4|\n\nX:2\nT:Two Words\n" + lHeader + "D\n");
  ASSERT_THAT(Pack().errors, IsEmpty());
  const Json lSounds = Read("base.pack")["sounds"];
  // The music file gives one sound named after the file, while each tune in ui.abc becomes a sound
  // named after its title, spaces included.
  EXPECT_EQ(lSounds["music/waltz"]["seconds"].AsReal(), 6);
  EXPECT_NEAR(lSounds["ui/Tick"]["seconds"].AsReal(), 1, 0.6);
  EXPECT_TRUE(lSounds.Has("ui/Two Words"));
}

TEST_F(PackerTest, TheManifestListsDependenciesAndRefusesCircles) {
  Author("bundles/props/files/a.txt", "a");
  Author("bundles/room/bundle.xml", "<Bundle><Dependency name='props'/></Bundle>");
  ASSERT_THAT(Pack().errors, IsEmpty());
  // The manifest is itself an archive, named after the platform, next to the bundles it describes.
  EXPECT_EQ(Read("bundles/Android", "files/manifest.json")["bundles"]["room"]["dependencies"], Json::Array({"props"}));

  // Now props needs room and room needs props. The circle must be reported once, not once for each
  // bundle in it.
  Author("bundles/props/bundle.xml", "<Bundle><Dependency name='room'/></Bundle>");
  EXPECT_THAT(Pack().errors, ElementsAre(HasSubstr("bundle.xml:1: the dependencies go round in a circle")));
}

TEST_F(PackerTest, TheHashFileListsEachBundleOnceAndTheSameEveryTime) {
  Author("bundles/levels/files/a.txt", "a");
  Pack();
  const Path lBundles = folder / "out/bundles";
  // Neither this file nor the .manifest below is a bundle, so both must be missing from the names.
  folder.Write("out/bundles/levels.meta", "");
  // This text supplies the names a, b and c that the hash of "Android" is checked against. The
  // lone brace at the end must add nothing.
  folder.Write("out/bundles/Android.manifest", "Name: a\n x: {b}\nName: c\n{");
  HashFileGenerator::Generate(lBundles, "Android");
  const std::string lText = ReadFile(lBundles / "hashes.json");

  const Json lHashes = Json::Parse(lText).value();
  EXPECT_EQ(lHashes["names"], Json::Array({"Android", "bundle-info", "levels"}));
  // Each name is followed by a zero byte. The length 6 has to be given, since the text would
  // otherwise end at the first zero.
  EXPECT_EQ(lHashes["hashes"].Items()[0].AsString(), Sha256Decimal({"a\0b\0c\0", 6}));
  // The three lists run in parallel, so index 2 is "levels" in each. Its hash must be the one that
  // the manifest already gives.
  EXPECT_EQ(lHashes["hashes"].Items()[2], Read("bundles/Android", "files/manifest.json")["bundles"]["levels"]["hash"]);
  EXPECT_EQ(lHashes["fileSizes"].Items()[2].AsInt64(), std::ssize(ReadFile(lBundles / "levels")));

  // By now hashes.json lies in the folder that is listed, and it must not turn up in its own list.
  HashFileGenerator::Generate(lBundles, "Android");
  EXPECT_EQ(ReadFile(lBundles / "hashes.json"), lText);

  folder.Write("out/bundles/hashes.json", "{");
  // A torn hash file is refused instead of being replaced, and the callback must not run before
  // the throw.
  EXPECT_THROW(HashFileGenerator::Generate(lBundles, "Android", [] { FAIL(); }), ContentError);
  EXPECT_THROW(HashFileGenerator::Generate(lBundles, "iOS", [] { FAIL(); }), ContentError);
}

// One good item, then the same item with one mistake in each row: every mistake must be refused at the line it is on.
TEST_F(PackerTest, RefusesEachMistakeOfTheItemCatalogueAtItsLine) {
  // The pivot is on the root element, so it serves both symbols.
  Author("bundles/shop/art/tee.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg" data-pivot="0 0">
    <symbol id="torso" viewBox="-5 -5 10 10"><circle r="5"/></symbol>
    <symbol id="icon" viewBox="0 0 16 16"><circle r="5"/></symbol></svg>)svg");
  // This sheet gives no pivot at all. That is no fault as long as no item wears the picture, so
  // the base content still packs cleanly. The cap case near the end depends on it.
  Author("bundles/shop/art/cap.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg">
    <symbol id="crown" viewBox="-5 -5 10 10"><circle r="5"/></symbol></svg>)svg");
  Author("bundles/shop/data/tee.xml",
         "<SpriteAssetPayload><itemSprites><item sprite='tee/torso'/></itemSprites>"
         "</SpriteAssetPayload>");
  Author("bundles/shop/data/cap.xml",
         "<SpriteAssetPayload><itemSprites><item sprite='cap/crown'/></itemSprites>"
         "</SpriteAssetPayload>");
  // An item finds its name under its guid, an underscore and its content name, such as "b2_tee".
  Author("files/Localization/Text/InventoryLocalizationData.xml",
         "<strings><string><Id>a1_tee</Id><en>Tee</en></string><string><Id>b2_tee</Id><en>Tee</en></string>"
         "<string><Id>c3_cap</Id><en>Cap</en></string></strings>");
  // The part of aChange up to its first ": " is the key, and the item's text from that key to the
  // next comma or brace is replaced by all of aChange. So "myRarity": 1, "purchaseValue": -30
  // swaps out "myRarity": 1 and adds a field after it. The key must already be in the item. An
  // empty change leaves the item as it is.
  const auto lItem = [](const std::string& aGuid, const std::string& aChange) {
    std::string lItem = "{\"myGuid\": \"" + aGuid +
                        "\", \"contentName\": \"tee\", \"iconName\": \"tee/icon\",\n"
                        "  \"assetBundleName\": \"shop\",\n  \"myContentType\": 0,\n  \"myRarity\": 1}";
    if (const size_t lColon = aChange.find(": "); lColon != std::string::npos) {
      const std::string lKey = aChange.substr(0, lColon + 2);
      const size_t lAt = lItem.find(lKey);
      lItem.replace(lAt, lItem.find_first_of(",}", lAt) - lAt, aChange);
    }
    return lItem;
  };
  const auto lCatalogue = [&](const std::string& aChange) {
    Author("bundles/master_inventory/files/MasterInventory.json",
           "{\n\"content\": [\n" + lItem("a1", "") + ",\n" + lItem("b2", aChange) + "\n]\n}\n");
    return Pack().errors;
  };
  // If the unchanged pair had an error of its own, every case below would fail for the wrong
  // reason.
  ASSERT_THAT(lCatalogue(""), IsEmpty());

  const std::pair<std::string, std::string> kMistakes[] = {
      {R"("iconName": "tee/star")",
       R"(:7: iconName "tee/star" names no picture of bundle "shop": tee.svg has no symbol "star")"},
      {R"("iconName": "shirt/icon")", R"(:7: iconName "shirt/icon" names no picture of bundle "shop")"},
      {R"("assetBundleName": "shops")", R"(:8: assetBundleName "shops" is no bundle)"},
      {R"("myGuid": "a1")", R"(:7: myGuid "a1" is already used at line 3)"},
      {R"("myGuid": "z9")",
       R"(:7: the item has no name: files/Localization/Text/InventoryLocalizationData.xml has no key "z9_tee")"},
      {R"("myContentType": 5)", R"(:9: myContentType 5 is none of 0 to 4)"},
      {R"("myRarity": -1)", R"(:10: myRarity -1 is none of 0 to 5)"},
      {R"("contentName": "tees")", R"(:7: the item has no name)"},
      {R"("myRarity": 1, "purchaseValue": -30)", R"(:10: purchaseValue -30 is below zero)"},
      {R"("myRarity": 1, "refundValue": "2")", R"(:10: refundValue "2" is not a number)"},
      {"\"myRarity\": 1, \"styles\": [{\"myStyle\": 1, \"stars\": 2},\n{\"myStyle\": 2, \"stars\": -1}]",
       R"(:11: stars -1 is below zero)"},
      {"\"myRarity\": 1, \"styles\": [{\"myStyle\": 1},\n{\"myStyle\": 12}]", R"(:11: myStyle 12 is none of 0 to 9)"},
  };
  for (const auto& [lChange, lMessage] : kMistakes) {
    // ElementsAre allows exactly one message, so a mistake may not set off others that only follow
    // from it.
    EXPECT_THAT(lCatalogue(lChange), ElementsAre(HasSubstr("MasterInventory.json" + lMessage))) << lChange;
  }

  // An item whose clothes are missing, or are drawn without saying where they are worn.
  Author("files/Localization/Text/InventoryLocalizationData.xml",
         "<strings><string><Id>a1_tee</Id><en>Tee</en></string><string><Id>b2_vest</Id><en>Vest</en></string>"
         "<string><Id>b2_cap</Id><en>Cap</en></string></strings>");
  // The names above now include "b2_vest". Without that the missing name would be reported, as it
  // is for "tees", and not the missing clothes.
  EXPECT_THAT(lCatalogue(R"("contentName": "vest")"),
              ElementsAre(HasSubstr(
                  R"(MasterInventory.json:7: contentName "vest" has no clothes: bundle "shop" has no data/vest.xml)")));
  // The one fault is told in two places, at the item that wears the picture and at the symbol that
  // lacks the pivot. Their order is left open.
  EXPECT_THAT(lCatalogue(R"("contentName": "cap")"),
              UnorderedElementsAre(HasSubstr(R"(MasterInventory.json:7: the picture "cap/crown" has no data-pivot)"),
                                   HasSubstr(R"(art/cap.svg:2: "cap/crown" has no data-pivot)")));

  // A torn catalogue is told once, where it breaks and why, not as a catalogue without items.
  EXPECT_THAT(lCatalogue(R"("myRarity": 1 "myStyle": 2)"),
              ElementsAre(HasSubstr("MasterInventory.json:10: syntax error while parsing object - unexpected string "
                                    "literal; expected '}'")));
}

// The game reads these files only as it starts or opens a screen, so a tear must stop the build.
TEST_F(PackerTest, RefusesTornJsonWhereItBreaks) {
  Author("title/config/Pets.json", "{\"payload\": [\n  {\"isPetFeatureAvailable\": true,}\n]}\n");
  Author("bundles/shop/files/prices.json", "{\n  \"price\": 2\n");
  // This would be torn JSON too, but by its ending it is plain text. The exact list below fails if
  // it is checked.
  Author("title/notes.txt", "{ not json");
  EXPECT_THAT(Pack().errors,
              UnorderedElementsAre(HasSubstr("title/config/Pets.json:2: syntax error while parsing object key - "
                                             "unexpected '}'; expected string literal"),
                                   HasSubstr("files/prices.json:3: syntax error while parsing object - unexpected "
                                             "end of input; expected '}'")));
}

// A curtain without its other end sends nowhere, and the board would complain on every move of the level.
TEST_F(PackerTest, RefusesACurtainWithoutItsPartnerAtItsLine) {
  Author("levels/sequence.txt", "Lonely\n");
  Author("levels/Lonely.level", "moves 5\ngoals heart 3\ncolors heart, star\n\ntiles\n. .\n. .\n\nlayers\n. .\nR .\n");
  EXPECT_THAT(Pack().errors, ElementsAre(HasSubstr("levels/Lonely.level:11: the curtain \"R\" at (0, 1) has no "
                                                   "receiver \"r\"")));
  // Only the "r" is new, which shows that the missing partner was the whole fault.
  Author("levels/Lonely.level", "moves 5\ngoals heart 3\ncolors heart, star\n\ntiles\n. .\n. .\n\nlayers\nr .\nR .\n");
  EXPECT_THAT(Pack().errors, IsEmpty());
}

// Each mistake in a file that the game reads as it stands, with where it must be refused and why.
TEST_F(PackerTest, RefusesEachMistakeOfTheTitleDataAtItsLine) {
  // Every row is packed on top of the clean content written below. Times such as "${7+2}" are
  // compared as they stand: "${7-3}" comes before "${7+2}", and two gifts with "${7+1}" fall on
  // the same day, while "${7+0}" and "${7+7}" don't clash.
  const struct {
    const char* file;
    const char* text;
    const char* message;
  } kMistakes[] = {
      {"title/products.json", "{\n\"a\": {\"cents\": 199,\n  \"cents\": 1}\n}",
       "title/products.json:3: the key \"cents\" is given twice in one object, first at line 2"},
      {"bundles/shop/files/prices.json", "{\"price\": 2,\n\"price\": 3}",
       "prices.json:2: the key \"price\" is given twice in one object, first at line 1"},
      {"title/products.json", "{\"a\": {\"cents\": 199},\n \"b\": {\"cents\": -5}}",
       "title/products.json:2: cents -5 is below zero"},
      {"title/config/Rewards.json", "{\"payload\": [{\"rewards\": [{\"value\": 2},\n {\"value\": -0.5}]}]}",
       "Rewards.json:2: value -0.5 is below zero"},
      {"title/config/Sale.json", "{\"payload\": [{\"percentOffValue\": 40},\n{\"percentOffValue\": 140}]}",
       "Sale.json:2: percentOffValue 140 is more than 100 percent"},
      {"title/data/activeEvents.json",
       "[{\"id\": \"a\", \"startTime\": \"${7}\", \"endTime\": \"${7+7}\"},\n"
       " {\"id\": \"b\", \"startTime\": \"${7+2}\",\n  \"endTime\": \"${7-3}\"}]",
       "activeEvents.json:3: endTime \"${7-3}\" is before startTime \"${7+2}\": it would never run"},
      {"title/config/Sale.json",
       "{\"payload\": [{\"offerStartDate\": \"2024-05-02T00:00:00Z\",\n"
       "\"offerEndDate\": \"2024-05-01T00:00:00Z\"}]}",
       "Sale.json:2: offerEndDate \"2024-05-01T00:00:00Z\" is before offerStartDate"},
      {"title/config/ProductOverride.json",
       "{\"payload\": [{\"productName\": \"a\", \"rewardSegments\": [{\"productIds\": {\"clientProductId\": \"a\"}},\n"
       "  {\"productIds\": {\"clientProductId\": \"a\"}}]},\n"
       " {\"productName\": \"b\",\n  \"rewardSegments\": [{\"productIds\": {\"clientProductId\": \"a\"}}]}]}",
       "ProductOverride.json:4: the product \"b\" sells the product id \"a\", which \"a\" sells already"},
      {"title/config/ProductOverride.json",
       "{\"payload\": [{\"productName\": \"a\", \"valueBadgePercentage\": 10},\n {\"productName\": \"a\"}]}",
       "ProductOverride.json:2: the product \"a\" is given already at line 1"},
      {"levels/sequence.txt", "Tiny\n// the same again\nTiny\n",
       "sequence.txt:3: \"Tiny\" is listed already at line 1"},
      // What a purchase, a sale or a gift hands out must be an item of the catalogue, and a product's picture must be
      // drawn; the catalogue holds "a1", and the products' bundle the picture "bank".
      {"templates/store/Catalogue.xml",
       "<Object>\n<InAppPurchaseData name=\"pack\" bonusItemGuids=\"a1\"/>\n"
       "<InAppPurchaseData name=\"haul\" bonusItemGuids=\"a1, z9\"/>\n</Object>",
       "Catalogue.xml:3: bonusItemGuids of \"haul\": \"z9\" is no item of the item catalogue, so the buyer would pay "
       "for "
       "it and never get it"},
      {"templates/store/Catalogue.xml",
       "<IAPManager><productSprites><item contentName=\"bank\" spriteName=\"bank\"/>\n"
       "  <item contentName=\"bucks\" spriteName=\"bnak\"/></productSprites></IAPManager>",
       "Catalogue.xml:2: spriteName \"bnak\" names no picture of bundle \"iap_0\""},
      {"title/config/ServerFlashSaleData.json",
       "{\"payload\": [{\"offerSpriteName\": \"bank\", \"productsDefinitions\": [{\"itemGuid\": \"a1\"},\n"
       "  {\"itemGuid\": \"z9\", \"percentOffValue\": 40}]}]}",
       "ServerFlashSaleData.json:2: itemGuid \"z9\" is no item of the item catalogue"},
      {"title/config/ProductOverride.json",
       "{\"payload\": [{\"productName\": \"a\", \"rewardSegments\": [{\"rewards\": {\"item_a1\": 1, \"lives\": 2,\n"
       "  \"item_z9\": 1}}]}]}",
       "ProductOverride.json:2: the reward \"item_z9\" gives \"z9\" is no item of the item catalogue"},
      {"title/new_player/Inbox.json",
       "{\"messages\": [{\"messageId\": \"a\", \"rewardTypeId\": \"item\", \"rewardId\": \"a1\"},\n"
       "  {\"messageId\": \"b\", \"rewardTypeId\": \"currency\", \"rewardId\": \"0\"},\n"
       "  {\"messageId\": \"c\", \"rewardTypeId\": \"item\", \"rewardId\": \"z9\"}]}",
       "Inbox.json:3: rewardId \"z9\" is no item of the item catalogue"},
      {"title/data/Inbox.json",
       "{\"messages\": [{\"messageId\": \"week_${7#}\"},\n {\"messageId\": \"day\"},\n"
       " {\"messageId\": \"week_${7#}\"}]}",
       "Inbox.json:3: the message \"week_${7#}\" is given already at line 1: only one of them would reach the player"},
      {"title/config/ServerCalendarRewardData.json",
       "{\"payload\": [{\"rewardId\": \"mon\", \"claimDate\": \"${7+0}\", \"closedSpriteName\": \"bank\"},\n"
       " {\"rewardId\": \"tue\", \"claimDate\": \"${7+1}\"}, {\"rewardId\": \"next\", \"claimDate\": \"${7+7}\"},\n"
       " {\"rewardId\": \"wed\", \"claimDate\": \"${7+1}\"}]}",
       "ServerCalendarRewardData.json:3: claimDate \"${7+1}\" is the day of the gift at line 2: only the first gift of "
       "a day shows"},
      {"title/config/ServerCalendarRewardData.json",
       "{\"payload\": [{\"claimDate\": \"${7+0}\", \"closedSpriteName\": \"bank\",\n \"openedSpriteName\": \"bnak\"}]}",
       "ServerCalendarRewardData.json:2: openedSpriteName \"bnak\" names no picture of bundle \"iap_0\""},
  };
  // The rows lean on this base: the level Tiny, the item "a1" and the picture "bank" of bundle
  // iap_0. Renaming one of them breaks rows that use it as their good half.
  Author("levels/Tiny.level", "moves 5\ngoals heart 3\ncolors heart, star\n\ntiles\n. .\n. .\n");
  Author("levels/sequence.txt", "Tiny\n");
  Author("bundles/shop/art/tee.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg">
    <symbol id="icon" viewBox="0 0 16 16"><circle r="5"/></symbol></svg>)svg");
  // An empty payload is enough for "tee" to count as having clothes. It names no picture to wear,
  // so the sheet above needs no pivot.
  Author("bundles/shop/data/tee.xml", "<SpriteAssetPayload/>");
  Author("files/Localization/Text/InventoryLocalizationData.xml",
         "<strings><string><Id>a1_tee</Id><en>Tee</en></string></strings>");
  // Type and rarity are left out here, and the item is still accepted.
  Author("bundles/master_inventory/files/MasterInventory.json",
         R"({"content": [{"myGuid": "a1", "contentName": "tee", "iconName": "tee/icon", "assetBundleName": "shop"}]})");
  // Only "bank" is drawn, so the misspelt "bnak" in the rows has nothing to match.
  Author("bundles/iap_0/art/products.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg">
    <symbol id="bank" viewBox="0 0 16 16"><circle r="5"/></symbol></svg>)svg");
  ASSERT_THAT(Pack().errors, IsEmpty());
  for (const auto& [lFile, lText, lMessage] : kMistakes) {
    Author(lFile, lText);
    // Exactly one message is allowed, so a row also fails if its file upsets a check it was not
    // written for.
    EXPECT_THAT(Pack().errors, ElementsAre(HasSubstr(lMessage))) << lFile;
    // The file has to go before the next row, or its error would be reported there again.
    std::filesystem::remove(folder / ("content/" + std::string(lFile)));
    // One row replaces sequence.txt itself, and the line above has then deleted it. Writing it
    // after every row restores the base without a special case.
    Author("levels/sequence.txt", "Tiny\n");
  }
}

}  // namespace
}  // namespace zyla::packer
