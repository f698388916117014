#include "engine/scene/Template.h"

#include "engine/data/Type.h"
#include "engine/data/XmlFields.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/World.h"

namespace zyla {
namespace {

// Makes all objects and components first and reads the fields afterwards, since a field may name any of them.
class TreeBuilder {
 public:
  TreeBuilder(std::span<const Blueprint> aRoots, const std::shared_ptr<Pack>& aPack) {
    std::vector<Object*> lRoots;
    for (const Blueprint& lRoot : aRoots) lRoots.push_back(trees.emplace_back(MakeObject(lRoot)).get());
    for (const auto& [lComponent, lElement] : authored) ReadComponent(*lComponent, *lElement, lRoots, aPack);
  }

  void Validate() const {
    for (const auto& [lComponent, lElement] : authored) {
      try {
        lComponent->Validate();
      } catch (const Error& lError) {
        throw ContentError(*lElement, lError.what());
      }
    }
  }

  std::vector<std::unique_ptr<Object>> trees;

 private:
  std::unique_ptr<Object> MakeObject(const Blueprint& aBlueprint) {
    auto lObject = std::make_unique<Object>(aBlueprint.name);
    lObject->SetTag(aBlueprint.tag);
    lObject->SetActive(aBlueprint.active);
    lObject->GetPlacement() = aBlueprint.placement;
    for (const XmlElement& lElement : aBlueprint.components) {
      Component& lComponent = lObject->Attach(CreateNamedBy<Component>(lElement), *Types::Find(lElement.name));
      authored.emplace_back(&lComponent, &lElement);
    }
    for (const Blueprint& lChild : aBlueprint.children) lObject->Attach(MakeObject(lChild));
    return lObject;
  }

  static void ReadComponent(Component& aComponent, const XmlElement& aElement, const std::vector<Object*>& aRoots,
                            const std::shared_ptr<Pack>& aPack) {
    if (aElement.AttributeOr("enabled") == "false") aComponent.SetEnabled(false);
    ReadFields(*aComponent.GetType(), dynamic_cast<void*>(&aComponent), aElement,
               {&aComponent.GetObject(), &aRoots, aPack}, {"enabled"});
  }

  std::vector<std::pair<Component*, const XmlElement*>> authored;
};

Asset<Template> MakeTemplate(const XmlElement& aElement, const std::shared_ptr<Pack>& aPack) {
  return std::make_shared<Template>(std::make_shared<Blueprint>(Blueprint::From(aElement, aPack)), aPack);
}

}  // namespace

std::vector<std::unique_ptr<Object>> BuildObjects(std::span<const Blueprint> aRoots,
                                                  const std::shared_ptr<Pack>& aPack) {
  return TreeBuilder(aRoots, aPack).trees;
}

void ValidateObjects(std::span<const Blueprint> aRoots, const std::shared_ptr<Pack>& aPack) {
  TreeBuilder(aRoots, aPack).Validate();
}

std::shared_ptr<AssetBase> Template::LoadFrom(const AssetSource& aSource) {
  return MakeTemplate(aSource.pack->Xml(kFolder, aSource.name), aSource.pack);
}

Asset<Template> Template::Parse(std::string_view aXml) { return MakeTemplate(ParseContent(aXml), nullptr); }

Template::Template(std::shared_ptr<const Blueprint> aBlueprint, std::shared_ptr<Pack> aPack)
    : blueprint(std::move(aBlueprint)), pack(std::move(aPack)) {}

Ref<Object> Template::Instantiate(const Ref<Object>& aParent) const {
  std::unique_ptr<Object> lCopy = Build();
  lCopy->SetName(lCopy->Name() + "(Clone)");
  return World::Current().Admit(std::move(lCopy), aParent.Get());
}

std::unique_ptr<Object> Template::Build() const { return std::move(BuildObjects({blueprint.get(), 1}, pack).front()); }

void Template::Validate() const { ValidateObjects({blueprint.get(), 1}, pack); }

}  // namespace zyla
