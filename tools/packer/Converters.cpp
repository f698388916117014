// The list of converters, and those that only copy.

#include "packer/Build.h"
#include "packer/Catalogue.h"
#include "packer/JsonFiles.h"
#include "packer/Levels.h"
#include "packer/Pictures.h"
#include "packer/References.h"
#include "packer/Sounds.h"
#include "packer/Story.h"

namespace zyla::packer {
namespace {

// Reads each file under the folder whole and packs its bytes unchanged. A .json file is parsed
// along the way only for the checks: JsonSource throws at broken syntax or a repeated key before
// anything of that file is added.
void CopyFolder(Build& aBuild, Pack& aPack, const Path& aFolder, const Path& aPrefix, bool aIsTitleData = false) {
  aBuild.ForEachFile(aFolder, {}, [&](const Path& aFile) {
    std::string lBytes = ReadFile(aFile);
    if (aFile.extension() == ".json") {
      const JsonSource lJson(aFile, lBytes);
      if (aIsTitleData) CheckTitleData(lJson);
    }
    // The path below the folder is kept: "shop/offers.json" under the prefix "files/title" becomes
    // "files/title/shop/offers.json", with forward slashes on any platform.
    aPack.Add((aPrefix / aFile.lexically_relative(aFolder)).generic_string(), std::move(lBytes), aFile);
  });
}

void CopyText(Build& aBuild) {
  for (Pack* lPack : aBuild.Packs()) {
    for (const char* lKind : {"scenes", "templates", "animators", "data", "files"}) {
      CopyFolder(aBuild, *lPack, lPack->Folder() / lKind, lKind);
    }
  }
  // Title data goes to the base pack and is the one folder whose JSON must also pass
  // CheckTitleData.
  CopyFolder(aBuild, aBuild.Base(), aBuild.Content() / "title", "files/title", true);
}

void CopyFonts(Build& aBuild) {
  const Path lBody = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
  const Path lTitle = "/usr/share/fonts/opentype/lobstertwo/LobsterTwo-Bold.otf";
  aBuild.Base().Add("fonts/body.ttf", ReadFile(lBody), lBody);
  aBuild.Base().Add("fonts/title.otf", ReadFile(lTitle), lTitle);
}

// Run from first to last, so what one converter adds to a pack is there for those after it.
constexpr void (*kConverters[])(Build&) = {
    CopyText, CopyFonts, ConvertPictures, ConvertSounds, ConvertLevels, ConvertStory, CheckCatalogues, CheckReferences,
};

}  // namespace

void RunConverters(Build& aBuild) {
  for (const auto lConverter : kConverters) aBuild.Attempt([&] { lConverter(aBuild); });
}

}  // namespace zyla::packer
