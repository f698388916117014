// Things loaded from content by name: sprites, clips, templates, animator controllers, data and raw files. They are
// shared, and stay usable for as long as they are held, also after their bundle is unloaded.
#pragma once

#include <memory>
#include <string>

#include "engine/base/Ref.h"

namespace zyla {

class Pack;

// Where an asset is to be loaded from.
struct AssetSource {
  std::shared_ptr<Pack> pack;
  std::string name;
};

// A kind of asset says which folder of a pack holds it (kFolder) and how it is loaded (LoadFrom, which throws on broken
// content).
class AssetBase : public Owner {
 public:
  // Without folder or extension: "icons/life". Empty for one that was made in code or written inline.
  const std::string& Name() const { return name; }
  // The last part of the name: "life".
  std::string ShortName() const { return name.substr(name.rfind('/') + 1); }
  void SetName(std::string aName) { name = std::move(aName); }
  std::string Path() const override { return name; }

 private:
  std::string name;
};

template <class T>
using Asset = std::shared_ptr<T>;

// Settings authored under data/. A subclass lists its fields in Describe and is registered like a component. Everyone
// who names it gets the same one; once nobody holds it, the next load reads it afresh.
class DataAsset : public AssetBase {
 public:
  static constexpr const char* kFolder = "data";
  static std::shared_ptr<AssetBase> LoadFrom(const AssetSource& aSource);

  template <class Builder>
  static void Describe(Builder) {}

  // After its fields have been read.
  virtual void OnLoaded() {}
  // For the content check. Throw an Error to refuse the content.
  virtual void Validate() const {}

  // "file:line" where it was written, for messages; empty for one made in code.
  const std::string& Where() const { return where; }
  void SetWhere(std::string aWhere) { where = std::move(aWhere); }

 private:
  std::string where;
};

// A file under files/, as it is. Its name has no extension.
class TextAsset : public AssetBase {
 public:
  static constexpr const char* kFolder = "files";
  static std::shared_ptr<AssetBase> LoadFrom(const AssetSource& aSource);

  std::string text;
  std::string source;  // the authored file, for messages; may be empty
};

}  // namespace zyla
