/*
 * Lists the name, hash and size of the bundles in a platform folder and writes them as one JSON
 * file. The platform bundle comes first, with a hash computed from the names and dependencies in
 * its ".manifest" text. The other bundles take theirs from the manifest packed inside the platform
 * bundle, so that one is read before the folder is walked. Writing comes last, so a throw on the
 * way leaves an earlier hash file as it was.
 */
#include "packer/HashFileGenerator.h"

#include <algorithm>

#include "engine/platform/Archive.h"
#include "engine/platform/Json.h"
#include "engine/platform/Sha256.h"
#include "packer/Manifest.h"

namespace zyla::packer {
namespace {

// An archive that doesn't open and one without the entry both fall back to empty text, so the one
// check below covers them along with text that doesn't parse.
Json ReadManifest(const Path& aBundle) {
  const auto lArchive = Archive::Open(aBundle);
  const auto lManifest = Json::Parse(lArchive ? lArchive->Read(kManifestEntry).value_or("") : "");
  if (!lManifest) throw ContentError(aBundle, 0, "holds no manifest");
  return (*lManifest)["bundles"];
}

// Every bundle's name and dependency list, run together: the platform bundle changes only when these do.
std::string NamesAndDependencies(std::string_view aText) {
  constexpr std::string_view kName = "Name: ";
  constexpr size_t kAbsent = std::string_view::npos;
  // "Name: cards", then "Dependencies: {fonts, ui}" on the next line, adds "cardsfonts, ui".
  std::string lResult;
  for (size_t lName = aText.find(kName); lName != kAbsent;) {
    const size_t lLineEnd = aText.find('\n', lName);
    if (lLineEnd == kAbsent) break;
    lResult += aText.substr(lName + kName.size(), lLineEnd - lName - kName.size());
    const size_t lOpen = aText.find('{', lLineEnd);
    // With no "{" left, lOpen is npos and this search finds nothing either, so the one test below
    // covers both braces.
    const size_t lClose = aText.find('}', lOpen);
    if (lClose == kAbsent) break;
    lResult += aText.substr(lOpen + 1, lClose - lOpen - 1);
    lName = aText.find(kName, lClose + 1);
  }
  return lResult;
}

// The digest of the text's UTF-16 (little-endian) form, each byte written in decimal.
std::string PlatformHash(const std::string& aText) {
  std::string lBytes;
  for (const char16_t lUnit : Path(aText).u16string()) {
    // Low byte first: "A" gives the bytes 0x41 and 0x00.
    lBytes += {static_cast<char>(lUnit & 0xFF), static_cast<char>(lUnit >> 8)};
  }
  return Sha256Decimal(lBytes);
}

bool IsListed(const std::string& aName) {
  constexpr std::string_view kSkipped[] = {"Android", "iOS", "StandaloneWindows", kHashFile};
  // The two suffixes count anywhere in the name, while the skipped names must match whole. The
  // hash file is among them, so a second run doesn't list the output of the first.
  return aName.find(".meta") == std::string::npos && aName.find(".manifest") == std::string::npos &&
         std::ranges::count(kSkipped, aName) == 0;
}

}  // namespace

void HashFileGenerator::Generate(const Path& aPlatformDirectory, const std::string& aPlatformString,
                                 const std::function<void()>& aOnFinish) {
  const Path lPlatformBundle = aPlatformDirectory / aPlatformString;
  std::puts("Processing...");
  const Json lManifest = ReadManifest(lPlatformBundle);

  Json lNames, lHashes, lSizes;
  // The three lists are matched by index, so they may grow only together, through this one step.
  const auto lAdd = [&](const Path& aFile, Json aHash) {
    lNames.Append(aFile.filename().string());
    lHashes.Append(std::move(aHash));
    lSizes.Append(static_cast<int64_t>(std::filesystem::file_size(aFile)));
  };
  lAdd(lPlatformBundle, PlatformHash(NamesAndDependencies(ReadFile(lPlatformBundle.string() + ".manifest"))));
  for (const Path& lFile : FilesUnder(aPlatformDirectory)) {
    const std::string lName = lFile.lexically_relative(aPlatformDirectory);
    // A relative path that differs from the bare file name lies in a subfolder and is passed over.
    // The platform bundle was added above.
    if (lName != lFile.filename() || lName == aPlatformString || !IsListed(lName)) continue;
    if (!lManifest.Has(lName)) throw ContentError(lFile, 0, "is not in the manifest");
    lAdd(lFile, lManifest[lName]["hash"]);
  }

  const Path lHashFile = aPlatformDirectory / kHashFile;
  if (std::filesystem::exists(lHashFile) && !Json::Parse(ReadFile(lHashFile))) {
    throw ContentError(lHashFile, 0, "is malformed");
  }
  WriteFile(lHashFile, Json::Object({{"names", lNames}, {"hashes", lHashes}, {"fileSizes", lSizes}}).Dump(true));
  if (aOnFinish) aOnFinish();
}

}  // namespace zyla::packer
