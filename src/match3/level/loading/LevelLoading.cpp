/*
 * Turns a level's index into a bundle and asset name and loads that asset. PreloadLevel takes the
 * address from the built-in list if it can; otherwise LoadLevelFromSequence reads it from an XML
 * table in the organizer bundle. Both paths end in LoadFrom, and a failed look-up travels along as
 * an empty address, so the caller gets null data instead of an error.
 */
#include "match3/level/loading/LevelLoading.h"

#include "engine/Engine.h"
#include "engine/data/JsonFields.h"
#include "engine/platform/Xml.h"
#include "shell/bundles/AssetBundleManager.h"
#include "shell/loading/LoadingController.h"

namespace zyla {
namespace {

struct LevelAddress {
  std::string bundle;
  std::string asset;
};

// Searches depth first, starting with the element itself, and returns the first match. The pointer
// leads into aElement's tree and is valid only as long as that is.
const XmlElement* FindElement(const XmlElement& aElement, const std::string& aName) {
  if (aElement.name == aName) return &aElement;
  for (const XmlElement& lChild : aElement.children) {
    if (const XmlElement* lFound = FindElement(lChild, aName)) return lFound;
  }
  return nullptr;
}

LevelAddress ReadAddress(const Asset<TextAsset>& aSequence, int aIndex) {
  if (!aSequence) return {};
  std::string lError;
  const std::optional<XmlElement> lRoot = XmlElement::Parse(aSequence->text, aSequence->Name(), &lError);
  if (!lRoot) Log::Error("[Level Loading] - {}", lError);
  const XmlElement* lEntry = lRoot ? FindElement(*lRoot, fmt::format("Level_{}", aIndex)) : nullptr;
  // The strings are copied out because lEntry points into lRoot, which ends with this function.
  return lEntry ? LevelAddress{lEntry->AttributeOr("AssetBundle"), std::string(Trim(lEntry->text))} : LevelAddress{};
}

int ReadLevelCount(const Asset<TextAsset>& aMeta) {
  Match3LevelsMetaData lMeta;
  if (aMeta) FromJsonText(aMeta->text, lMeta);
  return lMeta.levelCount;
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): its callers await it.
Routine LoadFrom(LevelAddress aAddress, bool aSafetyCheck, LoadedLevel& aResult) {
  if (aAddress.bundle.empty() || aAddress.asset.empty()) co_return;
  Log::Info("[Level Loading] - {} from the bundle {}", aAddress.asset, aAddress.bundle);
  // The lease lives in the coroutine, so it holds the bundle across the wait and until the asset
  // has been taken out.
  BundleLease lBundle(aAddress.bundle);
  co_await lBundle.Load(aSafetyCheck);
  aResult.data = lBundle.LoadAsset<Match3LevelData>(aAddress.asset);
}

}  // namespace

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): its callers await it.
Routine LoadLevelFromSequence(int aIndex, LoadedLevel& aResult) {
  BundleLease lOrganizer("level_organizer");
  co_await lOrganizer.Load(true);
  // Stored before the look-up, so the count is there even when the index has no level.
  aResult.levelCount = ReadLevelCount(lOrganizer.LoadAsset<TextAsset>("Match3LevelsMeta"));
  co_await LoadFrom(ReadAddress(lOrganizer.LoadAsset<TextAsset>("LevelSequence"), aIndex), true, aResult);
}

Routine PreloadLevel(int aIndex, Asset<Match3DefaultLevelsMetaData> aBuiltIn,
                     Callback<const Asset<Match3LevelData>&> aOnLoaded) {
  // Held until the routine ends, so the lock also covers the callback.
  LoadingController::Lock lLock(fmt::format("Loading Level: {}", aIndex));
  lLock.Take();
  LoadedLevel lLevel;
  // The count and the list of names may differ: with a count of 10 but 8 names, index 8 goes to
  // the sequence instead of reading past the list.
  if (aBuiltIn && aIndex >= 0 && aIndex < aBuiltIn->defaultLevelCount &&
      aIndex < std::ssize(aBuiltIn->defaultLevelNames)) {
    co_await LoadFrom({aBuiltIn->assetBundleName, aBuiltIn->defaultLevelNames[aIndex]}, false, lLevel);
  } else {
    co_await LoadLevelFromSequence(aIndex, lLevel);
  }
  aOnLoaded(lLevel.data);
}

}  // namespace zyla
