/*
 * Reads the title's values out of the asset packs and turns the date terms written in them into
 * real dates. Read and ReadFolder give parsed JSON, and Publish turns such a value into text,
 * handing each "${...}" term to Evaluate, which builds on CycleNumber. Cycles are counted from one
 * fixed day, so no state is kept and calls on the same day agree.
 */
#include "services/TitleContent.h"

#include <cmath>

#include "engine/assets/Assets.h"
#include "engine/base/Strings.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"

namespace zyla::TitleContent {
namespace {

constexpr const char* kFiles = TextAsset::kFolder;

// 1 January 2024 was a Monday, which is what puts cycles of whole weeks on Mondays. Moving it
// shifts every published date and cycle number.
DateTime FirstCycleStart() { return *DateTime::From(2024, 1, 1); }

std::optional<std::string> ReadPacked(const char* aFolder, const std::string& aName) {
  const std::shared_ptr<Pack> lPack = Assets::Locate(aFolder, aName);
  return lPack ? std::optional(lPack->Bytes(aFolder, aName)) : std::nullopt;
}

std::optional<std::string> Evaluate(std::string_view aTerm, DateTime aNow) {
  const size_t lMark = aTerm.find_first_of("+#");
  const int lDays = ParseInt(aTerm.substr(0, lMark)).value_or(0);
  // Text that is no number counts as 0 and stops here too, so CycleNumber never divides by zero
  // for a term.
  if (lDays <= 0) return std::nullopt;
  const int lCycle = CycleNumber(lDays, aNow);
  if (aTerm.ends_with('#')) return std::to_string(lCycle);
  const std::optional<double> lOffset = lMark == std::string_view::npos ? 0 : ParseReal(aTerm.substr(lMark + 1));
  if (!lOffset) return std::nullopt;
  // For "7+2" on 10 January 2024, 9 days have passed, so the cycle is 1 and the result is day 1 *
  // 7 + 2 = 9, which is 10 January again.
  return FirstCycleStart().AddDays(static_cast<double>(lCycle) * lDays + *lOffset).ToString();
}

}  // namespace

std::optional<Json> Read(const std::string& aName) {
  const std::optional<std::string> lText = ReadPacked(kFiles, "title/" + aName);
  if (!lText) return std::nullopt;
  std::string lError;
  std::optional<Json> lJson = Json::Parse(*lText, &lError);
  if (!lJson) Log::Error("[Title Content] - '{}' is not JSON: {}", aName, lError);
  return lJson;
}

Json ReadFolder(const std::string& aFolder) {
  const std::string lPrefix = "title/" + aFolder + "/";
  Json lValues = Json::Object();
  for (const std::string& lName : Assets::Base()->Names(kFiles)) {
    if (!lName.starts_with(lPrefix)) continue;
    const std::string lKey = lName.substr(lPrefix.size());
    if (auto lValue = Read(fmt::format("{}/{}", aFolder, lKey))) lValues.Set(lKey, std::move(*lValue));
  }
  return lValues;
}

std::optional<std::string> ReadContentFile(std::string_view aKey) {
  if (aKey.starts_with("AssetBundles/")) return Files().Read(Assets::BundlePath(aKey.substr(aKey.rfind('/') + 1)));
  // Without a dot, rfind gives npos and the whole key is kept.
  const std::string lName(aKey.substr(0, aKey.rfind('.')));
  if (auto lPicture = ReadPacked("art", "cdn/" + lName)) return lPicture;
  return ReadPacked(kFiles, "title/files/" + lName);
}

int CycleNumber(int aDays, DateTime aNow) {
  const int64_t lSeconds = aNow.Date().ToUnixSeconds() - FirstCycleStart().ToUnixSeconds();
  // The time of day is dropped first, so a cycle turns at midnight. Rounding down, not towards
  // zero, puts the day before the first start in cycle -1 instead of 0.
  return static_cast<int>(std::floor(static_cast<double>(lSeconds) / TimeSpan::FromDays(aDays).TotalSeconds()));
}

std::string Publish(const Json& aValue, DateTime aNow) {
  std::string lText = aValue.IsString() ? aValue.AsString() : aValue.Dump();
  // The search goes on one character further, so a term that failed stays in the text and is not
  // tried again.
  for (size_t i = lText.find("${"); i != std::string::npos; i = lText.find("${", i + 1)) {
    const size_t lEnd = lText.find('}', i);
    if (lEnd == std::string::npos) break;
    const std::string lTerm = lText.substr(i + 2, lEnd - i - 2);
    if (const std::optional<std::string> lResult = Evaluate(lTerm, aNow)) {
      lText.replace(i, lEnd - i + 1, *lResult);
    } else {
      Log::Error("[Title Content] - '{}' is not a date in a cycle.", lTerm);
    }
  }
  return lText;
}

}  // namespace zyla::TitleContent
