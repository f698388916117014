// Finding assets by name. The base content is always there; a bundle's assets can be found while it is mounted.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"

namespace zyla {

class Archive;
class Json;
struct XmlElement;

struct AssetKind {
  template <class T>
  static AssetKind Of() {
    return {T::kFolder, &T::LoadFrom};
  }

  const char* folder;
  std::shared_ptr<AssetBase> (*load)(const AssetSource&);
};

// One packed folder of content: the base or a bundle. Its assets keep it open.
class Pack : public std::enable_shared_from_this<Pack> {
 public:
  // Null, with the reason in aError, for a missing or damaged file.
  static std::shared_ptr<Pack> Open(const std::string& aPath, std::string* aError = nullptr);

  Pack(std::string aName, std::unique_ptr<Archive> aArchive, Json aIndex);
  ~Pack();

  const std::string& Name() const { return name; }

  // Null when this pack has no such asset, or when it is broken, which is logged.
  template <class T>
  Asset<T> Find(std::string_view aName) {
    return std::dynamic_pointer_cast<T>(Find(AssetKind::Of<T>(), aName));
  }
  std::shared_ptr<AssetBase> Find(const AssetKind& aKind, std::string_view aName);

  // aFolder is an asset kind's, such as "art" or "scenes".
  bool Has(std::string_view aFolder, std::string_view aName);
  std::vector<std::string> Names(std::string_view aFolder);

  // For asset loaders. Bytes and Xml throw when the asset is missing or malformed. Info is what the packer noted about
  // a sprite ("sprites") or a clip ("sounds").
  std::string Bytes(std::string_view aFolder, std::string_view aName) const;
  const XmlElement& Xml(std::string_view aFolder, std::string_view aName);
  const Json& Info(std::string_view aSection, std::string_view aName) const;
  // The authored file that the asset was made from, as the packer noted it, such as "content/files/a.xml"; empty when
  // there is no such asset or note.
  std::string SourceOf(std::string_view aFolder, std::string_view aName) const;

 private:
  struct Contents;

  const XmlElement* FindXml(const std::string& aKey);
  const XmlElement& Document(const std::string& aKey);

  std::string name;
  std::unique_ptr<Contents> contents;
};

namespace Assets {

const std::shared_ptr<Pack>& Base();
// Where the built-in bundle of that name lies.
std::string BundlePath(std::string_view aBundle);

void Mount(std::shared_ptr<Pack> aBundle);
void Unmount(const std::shared_ptr<Pack>& aBundle);

// The pack that has an asset: aFirst, else the base, else a mounted bundle. Null when none has.
std::shared_ptr<Pack> Locate(std::string_view aFolder, std::string_view aName,
                             const std::shared_ptr<Pack>& aFirst = {});

// Null when there is no such asset.
template <class T>
Asset<T> Find(std::string_view aName) {
  const std::shared_ptr<Pack> lPack = Locate(T::kFolder, aName);
  return lPack ? lPack->Find<T>(aName) : nullptr;
}

[[noreturn]] void ThrowMissing(std::string_view aFolder, std::string_view aName);

// For an asset that must exist: throws when it does not.
template <class T>
Asset<T> Load(std::string_view aName) {
  Asset<T> lAsset = Find<T>(aName);
  if (!lAsset) ThrowMissing(T::kFolder, aName);
  return lAsset;
}

// Assets other than data are kept for a while after their last use, so that the next scene need not decode them again.
// Each call ages them; every single scene load makes one.
void ReleaseUnused();

}  // namespace Assets
}  // namespace zyla
