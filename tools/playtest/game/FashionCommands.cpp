/*
 * Renders hats on heads, one cell at a time, and tiles the cells into one PNG for each hat.
 * MakeSheets checks the arguments and the scene, gathers the hats and hands them to a SheetMaker,
 * which keeps one stage, camera, label and current rig for the whole run. Each cell is dressed,
 * given frames to run, rendered into the camera's texture and copied to its place in the sheet.
 * The hats and the dressing come from managers of the running scene, so these must be ready first.
 */
#include "playtest/game/FashionCommands.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Text.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"
#include "fashion/rig/CharacterSpriteManager.h"
#include "fashion/rig/MannequinController.h"
#include "fashion/wardrobe/DressUpHandler.h"
#include "playtest/Driver.h"

namespace zyla {
namespace {

constexpr int kColumns = 7;
// The part of the drawing space round the head that a cell shows, and where its label sits.
constexpr Vec2 kCellSize{300, 290};
constexpr Vec2 kCellCentre{0, -606};
// The cell spans -751 to -461 around its centre, so the label sits 15 units inside one edge: half
// the height of its 30-unit canvas.
constexpr float kLabelY = -476;
// Far from whatever the scene's own cameras look at.
constexpr Vec2 kStageAt{40000, 0};

// An empty hair leaves the character with the hair of its own template, as for the cast; the
// player has it set for each style.
struct Head {
  std::string character;  // the template under characters/
  std::optional<HairType> hair;
  std::string label;
};

struct Hat {
  std::string name;
  std::string guid;
  bool isForMen = false;
};

std::vector<Hat> HatsOfTheCatalogue() {
  std::vector<Hat> lHats;
  for (const auto& [lGuid, lItem] : CharacterSpriteManager::Instance()->MasterInventory()) {
    const Asset<SpriteAssetPayload> lPayload = CharacterSpriteManager::FindPayload(lGuid);
    // An item without a payload is passed over like one that is no hat. Only the bundle name makes
    // a hat a man's; those of other bundles go on the women.
    if (!lPayload || !lPayload->Fills(ClothingAnchorType::HAT)) continue;
    lHats.push_back({lItem.contentName, lGuid, lItem.assetBundleName == "clothing_men"});
  }
  std::ranges::sort(lHats, {}, &Hat::name);
  return lHats;
}

// "NPC_QUENNA" is worn by characters/Quenna.
std::string CharacterWearing(HairType aHair) {
  // Needs a name with the four characters "NPC_" in front and at least one more behind, which is
  // why HeadsFor tests the prefix first.
  std::string lName = EnumName(aHair).substr(4);
  std::transform(lName.begin() + 1, lName.end(), lName.begin() + 1, [](char c) { return std::tolower(c); });
  return lName;
}

// The player in each of her styles, then each of the cast in their own: women or men.
std::vector<Head> HeadsFor(bool aIsForMen) {
  std::vector<Head> lHeads;
  for (const HairType lHair : EnumValues<HairType>()) {
    const bool lIsCast = EnumName(lHair).starts_with("NPC_");
    if (MannequinController::isMaleCharacterHair(lHair) != aIsForMen) continue;
    if (lIsCast) {
      lHeads.push_back({CharacterWearing(lHair), std::nullopt, CharacterWearing(lHair)});
    } else {
      lHeads.push_back({"Player", lHair, EnumName(lHair)});
    }
  }
  return lHeads;
}

// orthographicSize is half the height in view, so 290 / 2 = 145 shows exactly one cell. The
// arguments fill the placeholders in order, so a change to one list needs the same change to the
// other.
std::string StageXml() {
  return fmt::format(
      R"(<Object name="Hat Sheet Stage" at="{} {}">
  <Object name="Lens" at="{} {}"><Camera offscreen="true" orthographicSize="{}" background="#FFF6E8"/></Object>
  <Canvas name="Label Canvas" mode="World" sortingLayer="UI" order="90" at="0 {}" size="{} 30">
    <Text name="Label" anchor="fill" fontSize="20" align="center" wrap="false" outline="3" outlineColor="#FFF6E8" color="#3A1650"/>
  </Canvas>
</Object>)",
      kStageAt.x, kStageAt.y, kCellCentre.x, kCellCentre.y, kCellSize.y / 2, kLabelY, kCellSize.x);
}

// Owns the stage for as long as it lives and destroys it at the end, also when a sheet throws.
// Copies are forbidden, as two would destroy the same stage.
class SheetMaker {
 public:
  SheetMaker(Driver& aDriver, float aScale) : driver(aDriver), cell(CellPixels(aScale)) {
    stage = Template::Parse(StageXml())->Instantiate();
    lens = stage->Child("Lens")->Get<Camera>();
    lens->target = std::make_shared<Texture>(cell);
    label = stage->Child("Label Canvas/Label")->Get<Text>();
  }
  ~SheetMaker() {
    if (stage) stage->Destroy();
  }
  SheetMaker(const SheetMaker&) = delete;
  SheetMaker& operator=(const SheetMaker&) = delete;

  void Make(const Hat& aHat, const std::string& aFile) {
    const std::vector<Head> lHeads = HeadsFor(aHat.isForMen);
    // Rounds up: 16 heads need (16 + 6) / 7 = 3 rows. Fewer than 7 heads make a narrower sheet.
    const int lRows = static_cast<int>((lHeads.size() + kColumns - 1) / kColumns);
    const int lColumns = std::min<int>(kColumns, static_cast<int>(lHeads.size()));
    Texture lSheet(Vec2Int{cell.x * lColumns, cell.y * lRows});
    // The last row may have cells without a head, which no later step paints.
    lSheet.Write({0, 0}, Blank(lSheet.Size()));
    for (size_t i = 0; i < lHeads.size(); ++i) {
      // Head 9, counted from 0, goes to column 2 of row 1.
      const Vec2Int lCorner{cell.x * static_cast<int>(i % kColumns), cell.y * static_cast<int>(i / kColumns)};
      lSheet.Write(lCorner, Draw(aHat, lHeads[i]));
    }
    std::ofstream lOut(aFile, std::ios::binary);
    lOut << lSheet.ToPng();
    // A stream that failed to open stays failed, so this one test covers that and a failed write.
    if (!lOut) throw Error(fmt::format("cannot write \"{}\"", aFile));
  }

 private:
  static Vec2Int CellPixels(float aScale) {
    // Fractions of a pixel are dropped; a scale of 1.5 gives 450 by 435.
    return {static_cast<int>(kCellSize.x * aScale), static_cast<int>(kCellSize.y * aScale)};
  }

  static Bitmap Blank(Vec2Int aSize) {
    Bitmap lBlank{aSize, {}};
    // The same colour as the lens's background in StageXml, so empty cells match drawn ones;
    // change both together.
    for (int i = 0; i < aSize.x * aSize.y; ++i) lBlank.bytes.insert(lBlank.bytes.end(), {0xFF, 0xF6, 0xE8, 0xFF});
    return lBlank;
  }

  Bitmap Draw(const Hat& aHat, const Head& aHead) {
    const Ref<MannequinController> lRig = Dress(aHat, aHead);
    label->SetText(aHead.label);
    // Hair, hat and label have just changed, so frames run before the lens renders and the texture
    // is read.
    driver.Frames(2);
    lens->Render();
    return lens->target->Read();
  }

  // The player is kept from one head to the next, as the closet keeps her while her hair changes.
  Ref<MannequinController> Dress(const Hat& aHat, const Head& aHead) {
    // An instance is told by its template's name with "(Clone)" behind it: "Player(Clone)" serves
    // the next Player head, but gives way to a Quenna.
    if (!rig || rig->GetObject().Name() != aHead.character + "(Clone)") {
      if (rig) rig->GetObject().Destroy();
      rig = Assets::Load<Template>("characters/" + aHead.character)->Instantiate<MannequinController>(stage);
      driver.Frames(2);
    }
    // The hair goes on first, so that the handler fits the hat to the style it is shown with.
    if (aHead.hair) rig->SetHairType(*aHead.hair);
    DressUpHandler::Instance()->EquipClothingToMannequin(*rig, aHat.guid);
    return rig;
  }

  Driver& driver;
  Vec2Int cell;
  Ref<Object> stage;
  Ref<Camera> lens;
  Ref<Text> label;
  Ref<MannequinController> rig;
};

Json MakeSheets(Driver& aDriver, std::string_view aArguments) {
  const std::vector<std::string> lWords = Split(aArguments, ' ');
  if (lWords.empty() || lWords[0].empty()) throw Error("expected 'hats FOLDER [SCALE [HAT ...]]'");
  // A scale that is no number becomes 0, which the range check refuses; only a missing one means
  // 1.5.
  const float lScale = lWords.size() > 1 ? static_cast<float>(ParseReal(lWords[1]).value_or(0)) : 1.5F;
  if (lScale <= 0 || lScale > 4) throw Error("the scale must be a number above 0 and at most 4");
  if (!CharacterSpriteManager::IsReady()) throw Error("the clothes are not loaded yet: open the closet first");
  if (!DressUpHandler::Instance()) throw Error("this scene dresses nobody: open the closet first");

  std::vector<Hat> lHats = HatsOfTheCatalogue();
  // With the folder alone there is one word, and the min keeps the start of the range from passing
  // its end.
  const std::vector<std::string> lAsked(lWords.begin() + std::min<size_t>(lWords.size(), 2), lWords.end());
  for (const std::string& lName : lAsked) {
    // Names are checked before a folder is made or a sheet drawn, so a misspelt one leaves nothing
    // behind.
    if (std::ranges::count(lHats, lName, &Hat::name) == 0) throw Error(fmt::format("no hat is named \"{}\"", lName));
  }
  // Without names the whole catalogue stays. Named hats are drawn in the catalogue's order, not in
  // the order asked.
  if (!lAsked.empty()) std::erase_if(lHats, [&](const Hat& a) { return std::ranges::count(lAsked, a.name) == 0; });

  std::filesystem::create_directories(lWords[0]);
  SheetMaker lMaker(aDriver, lScale);
  std::vector<Json> lFiles;
  for (const Hat& lHat : lHats) {
    const std::string lFile = (std::filesystem::path(lWords[0]) / (lHat.name + ".png")).string();
    lMaker.Make(lHat, lFile);
    lFiles.emplace_back(lFile);
  }
  return Json::Object({{"sheets", Json::Array(std::move(lFiles))}});
}

}  // namespace

void AddFashionCommands(Driver& aDriver) {
  aDriver.AddCommand("hats", [&aDriver](std::string_view aArguments) { return MakeSheets(aDriver, aArguments); });
}

}  // namespace zyla
