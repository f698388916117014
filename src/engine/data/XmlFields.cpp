/*
 * Fills described values from XML content by following a Shape, which tells how a value is built
 * and where its parts go. ReadFields matches attributes and child elements to the fields of a
 * type, ReadElement decides by shape whether an element holds a record, items, an inline asset or
 * plain text, and ReadText turns a string into a value. The three call each other for nested
 * values. Helpers throw a plain Error, and the nearest caller that knows the element or attribute
 * turns it into a ContentError with its place. Hooks and OnLoaded run after the fields they may
 * depend on are read.
 */
#include "engine/data/XmlFields.h"

#include <algorithm>
#include <cctype>

#include "engine/base/Strings.h"
#include "engine/data/Type.h"
#include "engine/scene/ObjectPaths.h"

namespace zyla {
namespace {

using Kind = Shape::Kind;

// Joins the words between bars with a bitwise or, so two names worth 1 and 4 written as "a|b" give
// 5. A word may be spelled with hyphens where the member has underscores, and a word that is no
// name may still be a number.
int ReadEnum(const Shape& aShape, std::string_view aText) {
  int lValue = 0;
  for (const std::string& lWord : Split(aText, '|')) {
    const EnumTable::Member* lMember =
        aShape.names ? aShape.names().Find(ReplaceAll(std::string(Trim(lWord)), "-", "_")) : nullptr;
    const std::optional<int> lPart = lMember ? lMember->value : ParseInt(lWord);
    if (!lPart) throw Error(fmt::format("\"{}\" is not one of the choices", lWord));
    lValue |= *lPart;
  }
  return lValue;
}

// Returns the address of the element stored under the key, for the caller to fill. The key is read
// by its own shape into a temporary that is held only until this returns.
void* AddToMap(const Shape& aShape, void* aMap, std::string_view aKey, const ReadContext& aContext) {
  const std::shared_ptr<void> lKey = aShape.key().make();
  ReadText(aShape.key(), lKey.get(), aKey, aContext);
  return aShape.add(aMap, lKey.get());
}

void ReadContainerText(const Shape& aShape, void* aValue, std::string_view aText, const ReadContext& aContext) {
  // Text replaces the contents instead of adding to them, so default items don't survive.
  aShape.clear(aValue);
  for (const std::string& lItem : SplitTrimmed(aText, ',')) {
    // The first equals sign splits key from value, so "a=b=c" has the key "a" and the value "b=c".
    const size_t lEquals = aShape.kind == Kind::Map ? lItem.find('=') : std::string::npos;
    if (aShape.kind == Kind::Map && lEquals == std::string::npos) throw Error("\"" + lItem + "\" should be key=value");
    const std::string_view lView = lItem;
    void* lElement = aShape.kind == Kind::Map ? AddToMap(aShape, aValue, Trim(lView.substr(0, lEquals)), aContext)
                                              : aShape.add(aValue, nullptr);
    // For a list lEquals is npos, and npos + 1 wraps to 0, so the view covers the whole item.
    ReadText(aShape.element(), lElement, Trim(lView.substr(lEquals + 1)), aContext);
  }
}

// An empty path or "none" leaves the value as it was, while ReadAsset binds null for the same
// text.
void ReadReference(const Shape& aShape, void* aValue, std::string_view aPath, const ReadContext& aContext) {
  if (aPath.empty() || aPath == "none") return;
  if (Resolve(aPath, aContext, [&](Object& aTarget) { return aShape.bindObject(aValue, aTarget); })) return;
  // The second search accepts any object at the path. It only serves to tell a wrong path from an
  // object that could not be bound.
  const bool lExists = Resolve(aPath, aContext, [](Object&) { return true; }) != nullptr;
  throw Error(
      fmt::format(fmt::runtime(lExists ? "\"{}\" lacks the right component" : "there is no object \"{}\""), aPath));
}

void ReadAsset(const Shape& aShape, void* aValue, std::string_view aName, const ReadContext& aContext) {
  if (aName.empty() || aName == "none") {
    aShape.bindAsset(aValue, nullptr);
    return;
  }
  const AssetKind lKind = aShape.assetKind();
  const std::shared_ptr<Pack> lPack = Assets::Locate(lKind.folder, aName, aContext.pack);
  // ThrowMissing must not return, because lPack is dereferenced right after.
  if (!lPack) Assets::ThrowMissing(lKind.folder, aName);
  if (!aShape.bindAsset(aValue, lPack->Find(lKind, aName))) {
    throw Error(fmt::format("\"{}\" is broken or of another type", aName));
  }
}

// A tag that starts with a capital names a type, other tags name a field or an item. The cast is
// needed because isupper is undefined for negative chars.
bool IsTypeTag(const XmlElement& aElement) { return std::isupper(static_cast<unsigned char>(aElement.name[0])) != 0; }

// <item value="x"/> and <item>x</item> are the same.
std::string_view TextOf(const XmlElement& aElement) {
  // The attribute wins when both are present and is taken exactly as written, while the element's
  // text is trimmed. The view points into aElement and must not outlive it.
  const std::string* lValue = aElement.Attribute("value");
  return lValue ? std::string_view(*lValue) : Trim(aElement.text);
}

void ReadInlineAsset(const Shape& aShape, void* aValue, const XmlElement& aElement, const ReadContext& aContext) {
  if (!aShape.bindAsset(aValue, ReadDataAsset(aElement, aContext))) {
    throw ContentError(aElement, fmt::format("<{}> is not of the type wanted here", aElement.name));
  }
}

// Each child element is one item, whatever its tag. Old items are cleared first, as with text.
void ReadItems(const Shape& aShape, void* aValue, const XmlElement& aElement, const ReadContext& aContext) {
  aShape.clear(aValue);
  for (const XmlElement& lItem : aElement.children) {
    if (aShape.kind == Kind::List) {
      ReadElement(aShape.element(), aShape.add(aValue, nullptr), lItem, aContext);
      continue;
    }
    // The item is copied without its key, since ReadElement would otherwise take "key" for a field
    // of a record or reject it as an extra attribute. The key itself is then read from the
    // untouched lItem.
    XmlElement lValue = lItem;
    if (std::erase_if(lValue.attributes, [](const XmlAttribute& a) { return a.name == "key"; }) == 0) {
      throw ContentError(lItem, "an item of a map needs a key");
    }
    ReadElement(aShape.element(), AddToMap(aShape, aValue, *lItem.Attribute("key"), aContext), lValue, aContext);
  }
}

// Gives a plain error the place in the file that caused it.
template <class Work>
void At(const XmlElement& aElement, std::string_view aField, Work aWork) {
  try {
    aWork();
  } catch (const ContentError&) {
    throw;
  } catch (const Error& lError) {
    throw ContentError(aElement, fmt::format("{}: {}", aField, lError.what()));
  }
}

// aElement serves only to give the error a place.
const FieldInfo& FieldOf(const TypeInfo& aType, const std::string& aName, const XmlElement& aElement) {
  if (const FieldInfo* lField = aType.FindField(aName)) return *lField;
  throw ContentError(aElement, fmt::format("{} has no field \"{}\"", aType.name, aName));
}

// "Path:Name(argument)", of which only the name is required.
struct ActionText {
  // "Shop:Buy(3)" becomes path "Shop", name "Buy" and argument "3". Without a parenthesis find
  // gives npos and the whole text is the name. "Close()" has an empty argument, which is not the
  // same as having none.
  explicit ActionText(std::string_view aText) : name(Trim(aText.substr(0, aText.find('(')))) {
    if (const size_t lOpen = aText.find('('); lOpen != std::string_view::npos) {
      argument = aText.substr(lOpen + 1, aText.rfind(')') - lOpen - 1);
    }
    // The argument is already cut off, so a colon inside it is not taken for the end of a path.
    // The last colon counts, which lets the path hold colons.
    if (const size_t lColon = name.rfind(':'); lColon != std::string_view::npos) {
      path = name.substr(0, lColon);
      name.remove_prefix(lColon + 1);
    }
  }

  // path and name are views into the text given to the constructor. The argument is a copy,
  // because the bound callback keeps it for later.
  std::string_view path;
  std::string_view name;
  std::optional<std::string> argument;
};

// With a path, only what it resolves to is asked. Without one the search climbs from the context's
// object through its parents and stops at the nearest that has the action; with no such object the
// result is null.
Component* FindActor(const ActionText& aAction, const ReadContext& aContext) {
  Component* lActor = nullptr;
  const auto lHasAction = [&](Object& aObject) {
    for (const auto& lComponent : aObject.ComponentList()) {
      // The first component with the action wins, and later ones don't replace it.
      if (!lActor && lComponent->GetType()->FindAction(aAction.name)) lActor = lComponent.get();
    }
    return lActor != nullptr;
  };
  if (!aAction.path.empty()) {
    Resolve(aAction.path, aContext, lHasAction);
    return lActor;
  }
  Object* lObject = aContext.self;
  while (lObject && !lHasAction(*lObject)) lObject = lObject->Parent().Get();
  return lActor;
}

}  // namespace

Callback<std::string_view> BindAction(std::string_view aAction, const ReadContext& aContext) {
  const ActionText lText(aAction);
  Component* lActor = FindActor(lText, aContext);
  if (!lActor) throw Error(fmt::format("nothing has the action \"{}\"", aAction));
  const ActionInfo* lAction = lActor->GetType()->FindAction(lText.name);
  if (lText.argument && !lAction->argument) throw Error(fmt::format("{} takes no argument", lText.name));
  if (lText.argument && lAction->argument().make) {
    // Reads the argument into a throwaway value, so that a mistake shows while the content is read
    // and not when the action first runs.
    ReadText(lAction->argument(), lAction->argument().make().get(), *lText.argument);
  }
  return {lActor, [lActor, lAction, lFixed = lText.argument](std::string_view aGiven) {
            // The argument written in the content goes before the one given at the call. The cast
            // to void* yields the address of the complete object, whichever base lActor points to.
            lAction->Invoke(dynamic_cast<void*>(lActor), lFixed ? *lFixed : aGiven);
          }};
}

void ReadText(const Shape& aShape, void* aValue, std::string_view aText) { ReadText(aShape, aValue, aText, {}); }

void ReadText(const Shape& aShape, void* aValue, std::string_view aText, const ReadContext& aContext) {
  switch (aShape.kind) {
    case Kind::Scalar:
      return aShape.fromText(aValue, aText);
    case Kind::Enum: {
      const int lValue = ReadEnum(aShape, aText);
      // Copies the bytes of an int, so the enum behind the shape must be as wide as an int.
      std::memcpy(aValue, &lValue, sizeof lValue);
      return;
    }
    case Kind::List:
    case Kind::Map:
      return ReadContainerText(aShape, aValue, aText, aContext);
    case Kind::Optional:
      return ReadText(aShape.element(), aShape.add(aValue, nullptr), aText, aContext);
    case Kind::Reference:
      return ReadReference(aShape, aValue, aText, aContext);
    case Kind::Asset:
      return ReadAsset(aShape, aValue, aText, aContext);
    case Kind::Event:
      // "Close; Shop:Buy(3)" binds two actions in that order. Nothing is cleared first, unlike
      // with containers.
      for (const std::string& lAction : SplitTrimmed(aText, ';')) aShape.listen(aValue, BindAction(lAction, aContext));
      return;
    case Kind::Record:
      throw Error("a record must be written as an element");
  }
}

void ReadElement(const Shape& aShape, void* aValue, const XmlElement& aElement, const ReadContext& aContext) {
  At(aElement, aElement.name, [&] {
    const bool lHasItems = !aElement.children.empty();
    if (aShape.kind == Kind::Record) return ReadFields(aShape.type(), aValue, aElement, aContext);
    // Must come before the test for add below, because an optional has add too and its children
    // would be read as items.
    if (aShape.kind == Kind::Optional)
      return ReadElement(aShape.element(), aShape.add(aValue, nullptr), aElement, aContext);
    // The element can be the asset itself, as in a list of assets, or a field's element around it,
    // whose first child is then the asset.
    if (aShape.kind == Kind::Asset && IsTypeTag(aElement)) return ReadInlineAsset(aShape, aValue, aElement, aContext);
    if (aShape.kind == Kind::Asset && lHasItems) return ReadInlineAsset(aShape, aValue, aElement.children[0], aContext);
    if (aShape.add && lHasItems) return ReadItems(aShape, aValue, aElement, aContext);
    // Only "value" may be present: value="3" alone gives 1 > 1 and passes, value="3" with a second
    // attribute gives 2 > 1 and fails, and a lone other attribute gives 1 > 0 and fails.
    if (lHasItems || aElement.attributes.size() > (aElement.Attribute("value") ? 1U : 0U))
      throw Error("takes only a value");
    ReadText(aShape, aValue, TextOf(aElement), aContext);
  });
}

void ReadFields(const TypeInfo& aType, void* aInstance, const XmlElement& aElement, const ReadContext& aContext,
                std::initializer_list<std::string_view> aIgnoredAttributes) {
  // Attributes are read before child elements, so where both set a field the element comes last.
  for (const XmlAttribute& lAttribute : aElement.attributes) {
    if (std::ranges::count(aIgnoredAttributes, lAttribute.name) > 0) continue;
    const FieldInfo& lField = FieldOf(aType, lAttribute.name, aElement);
    try {
      ReadText(lField.shape(), lField.AddressIn(aInstance), lAttribute.value, aContext);
    } catch (const ContentError&) {
      throw;
    } catch (const Error& lError) {
      throw ContentError(aElement, lAttribute, fmt::format("{}: {}", lField.name, lError.what()));
    }
  }
  for (const XmlElement& lChild : aElement.children) {
    const FieldInfo& lField = FieldOf(aType, lChild.name, lChild);
    ReadElement(lField.shape(), lField.AddressIn(aInstance), lChild, aContext);
  }
  // Runs once all fields are set. A nested record has run its own hooks by then, as it was read by
  // its own call.
  for (const ActionInfo& lHook : aType.afterRead) At(aElement, aType.name, [&] { lHook.Invoke(aInstance); });
}

XmlElement ParseContent(std::string_view aXml) {
  std::string lError;
  std::optional<XmlElement> lRoot = XmlElement::Parse(aXml, "text", &lError);
  if (!lRoot) throw Error(lError);
  return *std::move(lRoot);
}

const TypeInfo& TypeNamedBy(const XmlElement& aElement) {
  if (const TypeInfo* lType = Types::Find(aElement.name)) return *lType;
  throw ContentError(aElement, fmt::format("there is no type \"{0}\": a class that content names is registered with "
                                           "Types::Register<{0}>() in its layer's Register...Types function",
                                           aElement.name));
}

// Follows the error's path down from aElement. For a step to item 2 of "items" and then "cost", it
// goes to the "items" child, to its third child, and then to the "cost" attribute or element
// there. When a step can't be followed, the last element reached is the place.
std::string Locate(const XmlElement& aElement, const FieldError& aError) {
  const XmlElement* lAt = &aElement;
  std::string lField = aError.field;
  for (const FieldError::Step& lStep : aError.path) {
    lField = lStep.field;
    if (const XmlAttribute* lAttribute = [&]() -> const XmlAttribute* {
          const auto lFound = std::ranges::find(lAt->attributes, lStep.field, &XmlAttribute::name);
          return lFound == lAt->attributes.end() ? nullptr : &*lFound;
        }()) {
      // An attribute's value has no elements below it, so the rest of the path can't lead to a
      // closer place.
      return ContentError(*lAt, *lAttribute, lField + ": " + aError.what()).what();
    }
    const XmlElement* lChild = lAt->Child(lStep.field);
    if (!lChild) break;
    lAt = lChild;
    if (!lStep.item) continue;
    if (*lStep.item >= lAt->children.size()) break;
    lAt = &lAt->children[*lStep.item];
  }
  return ContentError(*lAt, lField + ": " + aError.what()).what();
}

std::shared_ptr<AssetBase> ReadDataAsset(const XmlElement& aElement, const ReadContext& aContext,
                                         const std::string& aName) {
  const std::shared_ptr<DataAsset> lAsset = CreateNamedBy<DataAsset>(aElement);
  const TypeInfo& lType = TypeNamedBy(aElement);
  // Name and place are set before any field is read, so hooks and OnLoaded can already use them.
  lAsset->SetName(aName);
  lAsset->SetWhere(aElement.Where());
  // In a library "id" names the asset, and is also its field when it has one of that name.
  ReadFields(lType, dynamic_cast<void*>(lAsset.get()), aElement, aContext, {lType.FindField("id") ? "" : "id"});
  At(aElement, lType.name, [&] { lAsset->OnLoaded(); });
  return lAsset;
}

}  // namespace zyla
