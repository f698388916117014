/*
 * Resolves a folder and a name to a live object. Assets::Locate picks a pack, and Pack::Find
 * returns the copy already loaded or runs the kind's loader, which calls back into the pack for
 * bytes, parsed XML or index notes. Packs cache by "folder/name" keys and hold loaded assets
 * weakly, while the Library in RunState holds strong references to assets other than data until
 * ReleaseUnused has aged them out. An XML entry whose root is Library stands for several assets,
 * each addressed by the file's name plus the member's id.
 */
#include "engine/assets/Assets.h"

#include <algorithm>
#include <set>

#include "engine/base/RunState.h"
#include "engine/data/XmlFields.h"
#include "engine/platform/Archive.h"
#include "engine/platform/Environment.h"
#include "engine/platform/Json.h"
#include "engine/platform/Log.h"

namespace zyla {
namespace {

// How many scene loads an unused asset survives. Every scene change passes through an empty scene, so it takes two to
// reach the next real one.
constexpr int kSparedLoads = 2;

struct Kept {
  std::shared_ptr<AssetBase> asset;
  // ReleaseUnused calls in a row that found no holder besides this list; another holder sets it
  // back to 0.
  int idleLoads = 0;
};

struct Library {
  std::shared_ptr<Pack> base;
  std::vector<std::shared_ptr<Pack>> mounted;
  std::vector<Kept> kept;
};

std::string KeyOf(std::string_view aFolder, std::string_view aName) { return fmt::format("{}/{}", aFolder, aName); }

// A dot starts an extension only when no slash follows it: "art/icons/life.png" becomes
// "art/icons/life", but "art/v1.2/life" stays whole.
std::string WithoutExtension(const std::string& aEntry) {
  const size_t lDot = aEntry.rfind('.');
  return lDot == std::string::npos || aEntry.find('/', lDot) != std::string::npos ? aEntry : aEntry.substr(0, lDot);
}

bool MayHoldLibraries(std::string_view aKey) {
  return aKey.starts_with("templates/") || aKey.starts_with("animators/") || aKey.starts_with("data/");
}

}  // namespace

struct Pack::Contents {
  std::unique_ptr<Archive> archive;
  std::map<std::string, Json, std::less<>> infos;            // by section and name
  std::map<std::string, std::string, std::less<>> entries;   // by folder and name
  std::map<std::string, XmlElement, std::less<>> documents;  // likewise
  // Weak, so that the cache alone keeps nothing alive; an expired entry is loaded again and
  // overwritten.
  std::map<std::string, std::weak_ptr<AssetBase>, std::less<>> loaded;
  // Keys whose loader is running at this moment, by which Find notices a cycle.
  std::set<std::string, std::less<>> loading;
};

std::shared_ptr<Pack> Pack::Open(const std::string& aPath, std::string* aError) {
  std::unique_ptr<Archive> lArchive = Archive::Open(aPath, aError);
  if (!lArchive) return nullptr;
  std::optional<Json> lIndex = Json::Parse(lArchive->Read("index.json").value_or(""), aError);
  if (!lIndex) return nullptr;
  return std::make_shared<Pack>(aPath.substr(aPath.rfind('/') + 1), std::move(lArchive), *std::move(lIndex));
}

Pack::Pack(std::string aName, std::unique_ptr<Archive> aArchive, Json aIndex)
    : name(std::move(aName)), contents(std::make_unique<Contents>()) {
  contents->archive = std::move(aArchive);
  // Entries that differ only in their extension share a key, and the last one listed wins.
  for (const std::string& lEntry : contents->archive->Entries()) contents->entries[WithoutExtension(lEntry)] = lEntry;
  for (const auto& [lSection, lInfos] : aIndex.Members()) {
    for (const auto& [lName, lInfo] : lInfos.Members()) contents->infos[KeyOf(lSection, lName)] = lInfo;
  }
}

Pack::~Pack() = default;

// A loader's error is logged here and becomes null. Nothing is remembered about the failure, so
// the next call tries again.
std::shared_ptr<AssetBase> Pack::Find(const AssetKind& aKind, std::string_view aName) {
  const std::string lKey = KeyOf(aKind.folder, aName);
  if (const auto lLoaded = contents->loaded.find(lKey); lLoaded != contents->loaded.end()) {
    if (auto lAsset = lLoaded->second.lock()) return lAsset;
  }
  // Thrown outside the try, so it reaches the loader that asked. If a loads b and b asks for a
  // again, the error ends b's load, and a's loader gets null for b.
  if (!contents->loading.insert(lKey).second) throw Error(lKey + " refers back to itself");
  std::shared_ptr<AssetBase> lAsset;
  try {
    if (Has(aKind.folder, aName)) lAsset = aKind.load({shared_from_this(), std::string(aName)});
  } catch (...) {
    LogCurrentError("");
  }
  // Has to happen after a failure too: a key left behind would make each later load of that name
  // look like a cycle.
  contents->loading.erase(lKey);
  if (!lAsset) return nullptr;
  lAsset->SetName(std::string(aName));
  contents->loaded[lKey] = lAsset;
  // Data assets stay off the list, so they expire with their last holder.
  if (!dynamic_cast<DataAsset*>(lAsset.get())) RunState<Library>().kept.push_back({lAsset});
  return lAsset;
}

bool Pack::Has(std::string_view aFolder, std::string_view aName) {
  const std::string lKey = KeyOf(aFolder, aName);
  // The plain lookup comes first, as looking for a library member may parse a whole document,
  // which throws if it is malformed.
  return contents->entries.contains(lKey) || (MayHoldLibraries(lKey) && FindXml(lKey));
}

std::vector<std::string> Pack::Names(std::string_view aFolder) {
  // The empty name leaves a trailing slash, "art/", so a folder that merely begins with "art" does
  // not match.
  const std::string lPrefix = KeyOf(aFolder, "");
  std::vector<std::string> lNames;
  for (const auto& [lKey, lEntry] : contents->entries) {
    if (!lKey.starts_with(lPrefix)) continue;
    const std::string lName = lKey.substr(lPrefix.size());
    if (!MayHoldLibraries(lKey) || Document(lKey).name != "Library") {
      lNames.push_back(lName);
      continue;
    }
    // A library is listed by its members instead of itself: "items" with the ids "a" and "b" gives
    // "items/a" and "items/b".
    for (const XmlElement& lMember : Document(lKey).children) lNames.push_back(KeyOf(lName, lMember.AttributeOr("id")));
  }
  return lNames;
}

std::string Pack::Bytes(std::string_view aFolder, std::string_view aName) const {
  const auto lEntry = contents->entries.find(KeyOf(aFolder, aName));
  if (lEntry == contents->entries.end()) Assets::ThrowMissing(aFolder, aName);
  std::optional<std::string> lBytes = contents->archive->Read(lEntry->second);
  if (!lBytes) throw Error(fmt::format("{} is damaged in {}", lEntry->second, name));
  return *std::move(lBytes);
}

// The reference points into the pack's document map, where entries are neither erased nor
// replaced, so it is good for as long as the pack lives.
const XmlElement& Pack::Xml(std::string_view aFolder, std::string_view aName) {
  const XmlElement* lElement = FindXml(KeyOf(aFolder, aName));
  if (!lElement) Assets::ThrowMissing(aFolder, aName);
  return *lElement;
}

const Json& Pack::Info(std::string_view aSection, std::string_view aName) const {
  // Static because a reference to it is returned when nothing was noted.
  static const Json kNone;
  const auto lInfo = contents->infos.find(KeyOf(aSection, aName));
  return lInfo == contents->infos.end() ? kNone : lInfo->second;
}

std::string Pack::SourceOf(std::string_view aFolder, std::string_view aName) const {
  const auto lEntry = contents->entries.find(KeyOf(aFolder, aName));
  if (lEntry == contents->entries.end()) return {};
  const Json& lSource = Info("sources", lEntry->second);
  return lSource.IsString() ? lSource.AsString() : std::string();
}

// An entry of exactly that key wins. Otherwise the key is split at its last slash:
// "data/items/sword" is looked for as the member "sword" of the library "data/items".
const XmlElement* Pack::FindXml(const std::string& aKey) {
  if (contents->entries.contains(aKey)) return &Document(aKey);
  const size_t lSlash = aKey.rfind('/');
  const std::string lFile = aKey.substr(0, lSlash);
  if (!contents->entries.contains(lFile) || Document(lFile).name != "Library") return nullptr;
  for (const XmlElement& lMember : Document(lFile).children) {
    const std::string* lId = lMember.Attribute("id");
    if (lId && *lId == std::string_view(aKey).substr(lSlash + 1)) return &lMember;
  }
  return nullptr;
}

// Parses at first use and keeps the result. The key must be in entries, or at() throws.
const XmlElement& Pack::Document(const std::string& aKey) {
  if (const auto lKnown = contents->documents.find(aKey); lKnown != contents->documents.end()) return lKnown->second;
  const std::string& lEntry = contents->entries.at(aKey);
  const std::string& lSource = Info("sources", lEntry).AsString();
  // The first slash, unlike in FindXml: here the folder is split off, and the rest of the name may
  // contain slashes of its own.
  const size_t lSlash = aKey.find('/');
  std::string lError;
  std::optional<XmlElement> lRoot = XmlElement::Parse(Bytes(aKey.substr(0, lSlash), aKey.substr(lSlash + 1)),
                                                      lSource.empty() ? lEntry : lSource, &lError);
  if (!lRoot) throw Error(lError);
  return contents->documents[aKey] = *std::move(lRoot);
}

std::shared_ptr<AssetBase> DataAsset::LoadFrom(const AssetSource& aSource) {
  return ReadDataAsset(aSource.pack->Xml(kFolder, aSource.name), {.pack = aSource.pack}, aSource.name);
}

std::shared_ptr<AssetBase> TextAsset::LoadFrom(const AssetSource& aSource) {
  auto lAsset = std::make_shared<TextAsset>();
  lAsset->text = aSource.pack->Bytes(kFolder, aSource.name);
  lAsset->source = aSource.pack->SourceOf(kFolder, aSource.name);
  return lAsset;
}

namespace Assets {

// Opened by the first call that needs it. After a failure the pointer is still null, so the next
// call tries again.
const std::shared_ptr<Pack>& Base() {
  std::shared_ptr<Pack>& lBase = RunState<Library>().base;
  std::string lError;
  if (!lBase) lBase = Pack::Open(Environment::Current().contentFolder + "/base.pack", &lError);
  if (!lBase) throw Error("The game's content can't be read: " + lError);
  return lBase;
}

std::string BundlePath(std::string_view aBundle) {
  return fmt::format("{}/bundles/{}", Environment::Current().contentFolder, aBundle);
}

void Mount(std::shared_ptr<Pack> aBundle) { RunState<Library>().mounted.push_back(std::move(aBundle)); }

// Removes every occurrence, so one call undoes repeated mounts of the same pack.
void Unmount(const std::shared_ptr<Pack>& aBundle) { std::erase(RunState<Library>().mounted, aBundle); }

std::shared_ptr<Pack> Locate(std::string_view aFolder, std::string_view aName, const std::shared_ptr<Pack>& aFirst) {
  if (aFirst && aFirst->Has(aFolder, aName)) return aFirst;
  if (Base()->Has(aFolder, aName)) return Base();
  // Among bundles that have the same name, the one mounted first wins.
  for (const std::shared_ptr<Pack>& lBundle : RunState<Library>().mounted) {
    if (lBundle->Has(aFolder, aName)) return lBundle;
  }
  return nullptr;
}

void ThrowMissing(std::string_view aFolder, std::string_view aName) {
  throw Error(fmt::format("there is no \"{}\" under {}/", aName, aFolder));
}

void ReleaseUnused() {
  std::vector<Kept>& lKept = RunState<Library>().kept;
  // The list holds one reference itself, so a count of 1 means that nobody else uses the asset.
  // The first such call makes idleLoads 1 and spares it; the second makes it 2, and it is dropped
  // below.
  for (Kept& lEntry : lKept) lEntry.idleLoads = lEntry.asset.use_count() > 1 ? 0 : lEntry.idleLoads + 1;
  std::erase_if(lKept, [](const Kept& aEntry) { return aEntry.idleLoads >= kSparedLoads; });
}

}  // namespace Assets
}  // namespace zyla
