// An authored tree of objects that can be copied into the world any number of times. A copy is named "Name(Clone)", and
// its creation and enable hooks have run by the time Instantiate returns.
#pragma once

#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/scene/Object.h"

namespace zyla {

struct Blueprint;

class Template : public AssetBase {
 public:
  static constexpr const char* kFolder = "templates";
  static std::shared_ptr<AssetBase> LoadFrom(const AssetSource& aSource);

  // From text in the template format; for tests and tools. Throws when it is malformed.
  static Asset<Template> Parse(std::string_view aXml);

  Template(std::shared_ptr<const Blueprint> aBlueprint, std::shared_ptr<Pack> aPack);

  // Without a parent the copy is a root of the active scene.
  Ref<Object> Instantiate(const Ref<Object>& aParent = {}) const;

  // The copy's own component of that type.
  template <class T>
  Ref<T> Instantiate(const Ref<Object>& aParent = {}) const {
    return Instantiate(aParent)->template Get<T>();
  }

  // A copy outside the world, with its fields read and no hook run: for looking at what was authored.
  std::unique_ptr<Object> Build() const;

  // For the content check: builds a copy and has its components validate themselves. Mistakes() lists every one;
  // Validate() throws the first.
  std::vector<std::string> Mistakes() const;
  void Validate() const;

 private:
  std::shared_ptr<const Blueprint> blueprint;
  std::shared_ptr<Pack> pack;
};

}  // namespace zyla
