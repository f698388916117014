/*
 * Builds object trees from blueprints, and checks or admits the copies. TreeBuilder first makes
 * the objects and records each component beside its XML element, then fills in the fields from
 * those records. The records point into the blueprints, which must therefore outlive the builder.
 * Build hands out a tree that is still outside the world, Instantiate passes one on to World, and
 * Mistakes builds one only to collect errors and lets it go.
 */
#include "engine/scene/Template.h"

#include <algorithm>

#include "engine/data/Type.h"
#include "engine/data/XmlFields.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/World.h"

namespace zyla {
namespace {

// Makes all objects and components first and reads the fields afterwards, since a field may name any of them.
class TreeBuilder {
 public:
  // With aMistakes, a component whose fields can't be read is noted there and the others are still read.
  TreeBuilder(std::span<const Blueprint> aRoots, const std::shared_ptr<Pack>& aPack,
              std::vector<std::string>* aMistakes = nullptr) {
    std::vector<Object*> lRoots;
    for (const Blueprint& lRoot : aRoots) lRoots.push_back(trees.emplace_back(MakeObject(lRoot)).get());
    for (const auto& [lComponent, lElement] : authored) {
      // Without a list the first error leaves the constructor, and the trees made so far are freed
      // with it.
      if (!aMistakes) {
        ReadComponent(*lComponent, *lElement, lRoots, aPack);
        continue;
      }
      try {
        ReadComponent(*lComponent, *lElement, lRoots, aPack);
        // Reached only when the read did not throw, so Validate never looks at a component with
        // half-read fields.
        read.push_back(lComponent);
      } catch (const Error& lError) {
        aMistakes->emplace_back(lError.what());
      }
    }
  }

  // Only the components whose fields were read.
  void Validate(std::vector<std::string>& aMistakes) const {
    // Each component is tried on its own, so one mistake does not hide those of the next.
    // ElementOf can't give null for lComponent here, since what is read comes from the authored
    // list.
    for (Component* lComponent : read) {
      try {
        lComponent->Validate();
      } catch (const ForeignFieldError& lError) {
        // The mistake lies in another component's field, so it is reported at that one's element.
        // An owner that code added has no element, and then the message goes to the component that
        // was validating.
        const XmlElement* lOwner = ElementOf(lError.owner);
        aMistakes.push_back(lOwner ? Locate(*lOwner, lError) : Locate(*ElementOf(lComponent), lError.what()));
      } catch (const FieldError& lError) {
        aMistakes.push_back(Locate(*ElementOf(lComponent), lError));
      } catch (const Error& lError) {
        aMistakes.push_back(Locate(*ElementOf(lComponent), lError.what()));
      }
    }
  }

  std::vector<std::unique_ptr<Object>> trees;

 private:
  // Null for a component that code added.
  const XmlElement* ElementOf(const Component* aComponent) const {
    const auto lFound = std::ranges::find(authored, aComponent, &std::pair<Component*, const XmlElement*>::first);
    return lFound == authored.end() ? nullptr : lFound->second;
  }

  static std::string Locate(const XmlElement& aElement, const std::string& aWhat) {
    return ContentError(aElement, aWhat).what();
  }

  // At the attribute's value, which may have been passed in to a template, or the list's item; else at the element.
  static std::string Locate(const XmlElement& aElement, const FieldError& aError) {
    // The qualifier is needed: inside the class the plain name finds these static overloads, and
    // the call would go to itself for ever.
    return zyla::Locate(aElement, aError);
  }

  std::unique_ptr<Object> MakeObject(const Blueprint& aBlueprint) {
    auto lObject = std::make_unique<Object>(aBlueprint.name);
    lObject->SetTag(aBlueprint.tag);
    lObject->SetActive(aBlueprint.active);
    lObject->GetPlacement() = aBlueprint.placement;
    // Components come before children, so the authored list, and with it the reading of fields,
    // runs from parent to child.
    for (const XmlElement& lElement : aBlueprint.components) {
      Component& lComponent = lObject->Attach(CreateNamedBy<Component>(lElement), *Types::Find(lElement.name));
      // Both addresses stay good: the component stays where it is when the tree that owns it is
      // moved, and the element belongs to the blueprint, which is passed by reference all the way.
      authored.emplace_back(&lComponent, &lElement);
    }
    for (const Blueprint& lChild : aBlueprint.children) lObject->Attach(MakeObject(lChild));
    return lObject;
  }

  static void ReadComponent(Component& aComponent, const XmlElement& aElement, const std::vector<Object*>& aRoots,
                            const std::shared_ptr<Pack>& aPack) {
    // Only the exact text "false" disables a component; "0" or "False" leaves it as it was.
    if (aElement.AttributeOr("enabled") == "false") aComponent.SetEnabled(false);
    // The cast to void* gives the start of the whole object. A Component& may point further in
    // when the class has several bases, as Control has, and field offsets would then be wrong.
    ReadFields(*aComponent.GetType(), dynamic_cast<void*>(&aComponent), aElement,
               {&aComponent.GetObject(), &aRoots, aPack}, {"enabled"});
  }

  std::vector<std::pair<Component*, const XmlElement*>> authored;
  std::vector<Component*> read;
};

Asset<Template> MakeTemplate(const XmlElement& aElement, const std::shared_ptr<Pack>& aPack) {
  // The pack is kept beside the blueprint because fields are read anew for each copy, not once at
  // loading.
  return std::make_shared<Template>(std::make_shared<Blueprint>(Blueprint::From(aElement, aPack)), aPack);
}

}  // namespace

std::vector<std::unique_ptr<Object>> BuildObjects(std::span<const Blueprint> aRoots,
                                                  const std::shared_ptr<Pack>& aPack) {
  // A member of a temporary is moved out, so the trees outlive the builder while its records of
  // elements end here.
  return TreeBuilder(aRoots, aPack).trees;
}

std::vector<std::string> ValidateObjects(std::span<const Blueprint> aRoots, const std::shared_ptr<Pack>& aPack) {
  std::vector<std::string> lMistakes;
  // The constructor adds what could not be read before Validate adds the rest, so reading mistakes
  // stand first in the list. The trees die at the end of this statement without having entered the
  // world.
  TreeBuilder(aRoots, aPack, &lMistakes).Validate(lMistakes);
  return lMistakes;
}

std::shared_ptr<AssetBase> Template::LoadFrom(const AssetSource& aSource) {
  return MakeTemplate(aSource.pack->Xml(kFolder, aSource.name), aSource.pack);
}

Asset<Template> Template::Parse(std::string_view aXml) { return MakeTemplate(ParseContent(aXml), nullptr); }

Template::Template(std::shared_ptr<const Blueprint> aBlueprint, std::shared_ptr<Pack> aPack)
    : blueprint(std::move(aBlueprint)), pack(std::move(aPack)) {}

Ref<Object> Template::Instantiate(const Ref<Object>& aParent) const {
  std::unique_ptr<Object> lCopy = Build();
  // Renamed before admission, so that creation hooks already see the clone's name.
  lCopy->SetName(lCopy->Name() + "(Clone)");
  return World::Current().Admit(std::move(lCopy), aParent.Get());
}

// The blueprint is passed as a list of one. The builder makes one tree for each entry, so front()
// exists.
std::unique_ptr<Object> Template::Build() const { return std::move(BuildObjects({blueprint.get(), 1}, pack).front()); }

std::vector<std::string> Template::Mistakes() const { return ValidateObjects({blueprint.get(), 1}, pack); }

void Template::Validate() const {
  const std::vector<std::string> lMistakes = Mistakes();
  if (!lMistakes.empty()) throw Error(lMistakes.front());
}

}  // namespace zyla
