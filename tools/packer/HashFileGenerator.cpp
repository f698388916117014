#include "packer/HashFileGenerator.h"

#include <zip.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "packer/Manifest.h"

namespace zyla::packer {
namespace {

nlohmann::json ReadManifest(const Path& aBundle) {
  const std::unique_ptr<zip_t, decltype(&zip_discard)> lZip(zip_open(aBundle.c_str(), ZIP_RDONLY, nullptr),
                                                            zip_discard);
  zip_stat_t lStat;
  if (!lZip || zip_stat(lZip.get(), kManifestEntry, 0, &lStat) != 0)
    throw ContentError(aBundle, 0, "holds no manifest");
  std::string lText(lStat.size, '\0');
  zip_file_t* lFile = zip_fopen(lZip.get(), kManifestEntry, 0);
  zip_fread(lFile, lText.data(), lText.size());
  zip_fclose(lFile);
  return nlohmann::json::parse(lText).at("bundles");
}

// Every bundle's name and dependency list, run together: the platform bundle changes only when these do.
std::string NamesAndDependencies(std::string_view aText) {
  constexpr std::string_view kName = "Name: ";
  constexpr size_t kAbsent = std::string_view::npos;
  std::string lResult;
  for (size_t lName = aText.find(kName); lName != kAbsent;) {
    const size_t lLineEnd = aText.find('\n', lName);
    if (lLineEnd == kAbsent) break;
    lResult += aText.substr(lName + kName.size(), lLineEnd - lName - kName.size());
    const size_t lOpen = aText.find('{', lLineEnd);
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
    lBytes += {static_cast<char>(lUnit & 0xFF), static_cast<char>(lUnit >> 8)};
  }
  const std::string lHex = Digest(lBytes);
  std::string lDigits;
  for (size_t i = 0; i < lHex.size(); i += 2) lDigits += std::to_string(std::stoi(lHex.substr(i, 2), nullptr, 16));
  return lDigits;
}

bool IsListed(const std::string& aName) {
  constexpr std::string_view kSkipped[] = {"Android", "iOS", "StandaloneWindows", kHashFile};
  return aName.find(".meta") == std::string::npos && aName.find(".manifest") == std::string::npos &&
         std::ranges::count(kSkipped, aName) == 0;
}

}  // namespace

void HashFileGenerator::Generate(const Path& aPlatformDirectory, const std::string& aPlatformString,
                                 const std::function<void()>& aOnFinish) {
  const Path lPlatformBundle = aPlatformDirectory / aPlatformString;
  std::puts("Processing...");
  const nlohmann::json lManifest = ReadManifest(lPlatformBundle);

  nlohmann::ordered_json lHashes;
  const auto lAdd = [&](const Path& aFile, const std::string& aHash) {
    lHashes["names"].push_back(aFile.filename().string());
    lHashes["hashes"].push_back(aHash);
    lHashes["fileSizes"].push_back(std::filesystem::file_size(aFile));
  };
  lAdd(lPlatformBundle, PlatformHash(NamesAndDependencies(ReadFile(lPlatformBundle.string() + ".manifest"))));
  for (const Path& lFile : FilesUnder(aPlatformDirectory)) {
    const std::string lName = lFile.lexically_relative(aPlatformDirectory);
    if (lName != lFile.filename() || lName == aPlatformString || !IsListed(lName)) continue;
    if (!lManifest.contains(lName)) throw ContentError(lFile, 0, "is not in the manifest");
    lAdd(lFile, lManifest[lName].at("hash"));
  }

  const Path lHashFile = aPlatformDirectory / kHashFile;
  if (std::filesystem::exists(lHashFile) && !nlohmann::json::accept(ReadFile(lHashFile))) {
    throw ContentError(lHashFile, 0, "is malformed");
  }
  WriteFile(lHashFile, lHashes.dump(4) + "\n");
  if (aOnFinish) aOnFinish();
}

}  // namespace zyla::packer
