/*
 * Turns an authored XML element into a Blueprint tree. For an element that uses a template, Expand
 * first builds the template's own tree through a second Expander one level deeper, with the
 * parameters substituted in its text, and then lays the element's component, attributes and
 * children over the result. Elements therefore act as overrides: what they leave out keeps the
 * template's value. Mistakes are thrown as ContentErrors that carry the place where they were
 * written.
 */
#include "engine/scene/Blueprint.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>

#include "engine/base/Strings.h"
#include "engine/data/Type.h"
#include "engine/data/XmlFields.h"
#include "engine/scene/Template.h"

namespace zyla {
namespace {

// A parameter's value, and where it was passed, if it was: a mistake in it is reported there, not in the template.
struct Argument {
  std::string value;
  // Set when the value had itself been passed down from an outer template's user. It goes before
  // user, so a mistake is reported at the outermost place that wrote it.
  std::shared_ptr<const std::string> origin;
  const XmlElement* user = nullptr;

  std::shared_ptr<const std::string> Origin() const {
    return origin ? origin : user ? std::make_shared<const std::string>(user->Where()) : nullptr;
  }
};

using Arguments = std::map<std::string, Argument, std::less<>>;

// Stops a template that uses itself. The first template is entered at depth 0, so 24 may be nested
// and the next one is refused.
constexpr int kMaxTemplateDepth = 24;

// These belong to the object and not to a component. ComponentPartOf strips them from an element
// such as <Image name="a" size="…">, so a component's field with one of these names has to be
// written as a child element.
constexpr std::array<std::string_view, 16> kObjectAttributes{"name", "tag",   "active", "anchor",   "pivot", "at",
                                                             "size", "inset", "scale",  "rotation", "slot",  "template",
                                                             "into", "id",    "params", "partial"};

struct NamedAnchor {
  std::string_view name;
  Vec2 min;
  Vec2 max;
};

constexpr std::array<NamedAnchor, 16> kAnchors{{
    {"top-left", {0, 0}, {0, 0}},
    {"top", {0.5F, 0}, {0.5F, 0}},
    {"top-right", {1, 0}, {1, 0}},
    {"left", {0, 0.5F}, {0, 0.5F}},
    {"center", {0.5F, 0.5F}, {0.5F, 0.5F}},
    {"right", {1, 0.5F}, {1, 0.5F}},
    {"bottom-left", {0, 1}, {0, 1}},
    {"bottom", {0.5F, 1}, {0.5F, 1}},
    {"bottom-right", {1, 1}, {1, 1}},
    {"fill", {0, 0}, {1, 1}},
    {"fill-x", {0, 0.5F}, {1, 0.5F}},
    {"fill-y", {0.5F, 0}, {0.5F, 1}},
    {"top-fill", {0, 0}, {1, 0}},
    {"bottom-fill", {0, 1}, {1, 1}},
    {"left-fill", {0, 0}, {0, 1}},
    {"right-fill", {1, 0}, {1, 1}},
}};

bool IsObjectAttribute(std::string_view aName) { return std::ranges::count(kObjectAttributes, aName) > 0; }

// The case of the first letter decides: <color> is a field, <Image> a component, and a name with a
// dot, such as <menu.button>, a template.
bool IsField(const XmlElement& aElement) { return std::islower(aElement.name[0]) && !Contains(aElement.name, "."); }

// <menu.button> stands for the template "menu/button". An empty result means that no template is
// used.
std::string TemplateOf(const XmlElement& aElement) {
  return Contains(aElement.name, ".") ? ReplaceAll(aElement.name, ".", "/") : aElement.AttributeOr("template");
}

// Anything else that is not a field is a component of the object around it: <Image/> adds to that
// object, while <Image name="icon"/> makes a child object with an Image on it.
bool IsObject(const XmlElement& aElement) {
  return aElement.name == "Object" || aElement.Attribute("name") || !TemplateOf(aElement).empty();
}

template <class V>
void ReadAttribute(const XmlElement& aElement, std::string_view aName, V& aValue) {
  const std::string* lText = aElement.Attribute(aName);
  // An absent attribute leaves the value alone, which is how values inherited from a template
  // survive.
  if (!lText) return;
  try {
    ReadText(ShapeOf<V>(), &aValue, *lText);
  } catch (const Error& lError) {
    throw ContentError(aElement, fmt::format("{}: {}", aName, lError.what()));
  }
}

void ReadAnchor(const XmlElement& aElement, Placement& aPlacement) {
  if (!aElement.Attribute("anchor")) return;
  const auto* lNamed = std::ranges::find(kAnchors, *aElement.Attribute("anchor"), &NamedAnchor::name);
  Edges lCorners;
  // Text that is no known name is read as edges: left and top give the minimum corner, right and
  // bottom the maximum.
  if (lNamed == kAnchors.end()) ReadAttribute(aElement, "anchor", lCorners);
  aPlacement.anchorMin = lNamed != kAnchors.end() ? lNamed->min : Vec2{lCorners.left, lCorners.top};
  aPlacement.anchorMax = lNamed != kAnchors.end() ? lNamed->max : Vec2{lCorners.right, lCorners.bottom};
  // The pivot of a named anchor is the middle of its corners: "top-right" gives (1, 0),
  // "left-fill" gives (0, 0.5).
  aPlacement.pivot = lNamed != kAnchors.end() ? (lNamed->min + lNamed->max) / 2 : Vec2{0.5F, 0.5F};
  // A size inherited from a template means nothing on an axis that now fills.
  if (aPlacement.anchorMin.x != aPlacement.anchorMax.x) aPlacement.size.x = 0;
  if (aPlacement.anchorMin.y != aPlacement.anchorMax.y) aPlacement.size.y = 0;
}

void ReadInset(const XmlElement& aElement, Placement& aPlacement) {
  if (!aElement.Attribute("inset")) return;
  Edges lInset;
  ReadAttribute(aElement, "inset", lInset);
  // The position is that of the pivot, so the inset's share on the pivot's near side is taken off.
  // With 10 on the left, a horizontal total of 40 and a pivot of 0.5, position.x becomes 10 - 40 *
  // 0.5 = -10 and size.x becomes -40.
  const Vec2 lPosition = Vec2{lInset.left, lInset.top} - lInset.Total() * aPlacement.pivot;
  for (float Vec2::* lAxis : {&Vec2::x, &Vec2::y}) {
    // Where both anchors coincide nothing stretches, so the inset is ignored there and the axis
    // keeps its "at" and "size".
    if (aPlacement.anchorMin.*lAxis == aPlacement.anchorMax.*lAxis) continue;
    aPlacement.size.*lAxis = -(lInset.Total().*lAxis);
    aPlacement.position.*lAxis = lPosition.*lAxis;
  }
}

void ReadObjectAttributes(const XmlElement& aElement, Blueprint& aBlueprint) {
  ReadAttribute(aElement, "name", aBlueprint.name);
  ReadAttribute(aElement, "tag", aBlueprint.tag);
  ReadAttribute(aElement, "active", aBlueprint.active);
  ReadAttribute(aElement, "slot", aBlueprint.isSlot);
  // The order matters. An anchor sets a pivot and may clear a size, so the explicit "pivot" and
  // "size" have to come after it; the inset comes last because it uses the final pivot and
  // replaces position and size on stretched axes.
  ReadAnchor(aElement, aBlueprint.placement);
  ReadAttribute(aElement, "pivot", aBlueprint.placement.pivot);
  ReadAttribute(aElement, "at", aBlueprint.placement.position);
  ReadAttribute(aElement, "size", aBlueprint.placement.size);
  ReadAttribute(aElement, "scale", aBlueprint.placement.scale);
  ReadAttribute(aElement, "rotation", aBlueprint.placement.rotation);
  ReadInset(aElement, aBlueprint.placement);
}

// A "$" that no parameter's name follows stays as it is. aPassed is set to an argument that its user passed, if one
// was used.
std::string Substitute(std::string_view aText, const Arguments& aArguments, const Argument** aPassed = nullptr) {
  std::string lResult;
  for (size_t lDollar = aText.find('$'); lDollar != std::string_view::npos; lDollar = aText.find('$')) {
    size_t lEnd = lDollar + 1;
    while (lEnd < aText.size() && std::isalnum(static_cast<unsigned char>(aText[lEnd]))) ++lEnd;
    // The name is the longest run of letters and digits, so "$size2" looks for "size2" and never
    // for "size". With a=1 and no b, "$a-$b" becomes "1-$b".
    const auto lArgument = aArguments.find(aText.substr(lDollar + 1, lEnd - lDollar - 1));
    lResult.append(aText.substr(0, lArgument == aArguments.end() ? lEnd : lDollar));
    if (lArgument != aArguments.end()) {
      lResult += lArgument->second.value;
      if (aPassed && (lArgument->second.user || lArgument->second.origin)) *aPassed = &lArgument->second;
    }
    // Going on behind the name means that an inserted value is not searched again, so a "$" inside
    // an argument stays as it is.
    aText.remove_prefix(lEnd);
  }
  return lResult.append(aText);
}

// A child that says when="$name" is there only when that parameter is given; it is dropped otherwise.
bool SubstituteAll(XmlElement& aElement, const Arguments& aArguments) {
  // Rewrites the element in place and returns whether it is wanted. The parent acts on the answer,
  // so at the root of a template a "when" drops nothing.
  std::vector<XmlAttribute> lKept;
  bool lWanted = true;
  for (const XmlAttribute& lAttribute : aElement.attributes) {
    const Argument* lPassed = nullptr;
    std::string lValue = Substitute(lAttribute.value, aArguments, &lPassed);
    if (lAttribute.name == "when") {
      lWanted = !lValue.empty();
    } else if (!lValue.empty() || lAttribute.value.empty()) {
      // An attribute that only became empty through substitution is left out, so that a parameter
      // without a value does not override the field's default. One that was written empty is kept.
      lKept.push_back({lAttribute.name, std::move(lValue), lPassed ? lPassed->Origin() : lAttribute.origin});
    }
  }
  aElement.attributes = std::move(lKept);
  aElement.text = Substitute(aElement.text, aArguments);
  std::erase_if(aElement.children, [&](XmlElement& aChild) { return !SubstituteAll(aChild, aArguments); });
  return lWanted;
}

Arguments DefaultsOf(const XmlElement& aTemplate) {
  Arguments lDefaults;
  for (const std::string& lParameter : SplitTrimmed(aTemplate.AttributeOr("params"), ';')) {
    const size_t lEquals = lParameter.find('=');
    // A parameter without "=" defaults to empty text: "label;size=12" gives label "" and size
    // "12". Only the first "=" separates, so a default may contain others.
    lDefaults[lParameter.substr(0, lEquals)].value = lEquals == std::string::npos ? "" : lParameter.substr(lEquals + 1);
  }
  return lDefaults;
}

template <class Test>
Blueprint* FindShallowest(Blueprint& aTop, const Test& aTest) {
  // Searches breadth first, level by level, without testing aTop itself. The loop uses an index
  // because the queue grows under it. The pointer that is returned holds only until the children
  // list it points into changes.
  std::vector<Blueprint*> lQueue{&aTop};
  for (size_t i = 0; i < lQueue.size(); ++i) {
    if (i > 0 && aTest(*lQueue[i])) return lQueue[i];
    for (Blueprint& lChild : lQueue[i]->children) lQueue.push_back(&lChild);
  }
  return nullptr;
}

Blueprint& FindInside(Blueprint& aTop, const std::string& aPath, const XmlElement& aAsker) {
  Blueprint* lFound = &aTop;
  for (const std::string& lName : Split(aPath, '/')) {
    // Each name may lie at any depth below the one before: "panel/title" takes the nearest "panel"
    // and then the nearest "title" somewhere inside it. A "." stays where it is.
    if (lName != ".") lFound = FindShallowest(*lFound, [&](const Blueprint& a) { return a.name == lName; });
    if (!lFound) throw ContentError(aAsker, fmt::format("there is no \"{}\" inside \"{}\"", aPath, aTop.name));
  }
  return *lFound;
}

void RemoveFrom(Blueprint& aTop, const Blueprint* aUnwanted) {
  for (auto lChild = aTop.children.begin(); lChild != aTop.children.end(); ++lChild) {
    // Compares addresses, since several children may share a name.
    if (&*lChild != aUnwanted) continue;
    aTop.children.erase(lChild);
    return;
  }
  for (Blueprint& lChild : aTop.children) RemoveFrom(lChild, aUnwanted);
}

// Fields given again replace the earlier ones, however those were written. A mistake in one is reported where it was
// written: the later place for what it gives, the earlier for what it keeps.
void Merge(XmlElement& aComponent, const XmlElement& aOverride) {
  // A field can be an attribute or a child element, so both forms are removed; otherwise color="…"
  // would remain beside an overriding <color>.
  const auto lForget = [&](const std::string& aField) {
    std::erase_if(aComponent.attributes, [&](const XmlAttribute& a) { return a.name == aField; });
    std::erase_if(aComponent.children, [&](const XmlElement& a) { return a.name == aField; });
  };
  for (const XmlAttribute& lAttribute : aOverride.attributes) lForget(lAttribute.name);
  for (const XmlElement& lChild : aOverride.children) lForget(lChild.name);
  // What stays was written where the component was until now.
  std::shared_ptr<const std::string> lEarlier;
  // This has to come before the source and line are replaced below, because Where() would then
  // give the override's place. The text is made once, when first needed, and shared.
  for (XmlAttribute& lKept : aComponent.attributes) {
    if (!lKept.origin)
      lKept.origin = lEarlier ? lEarlier : (lEarlier = std::make_shared<std::string>(aComponent.Where()));
  }
  std::ranges::copy(aOverride.attributes, std::back_inserter(aComponent.attributes));
  std::ranges::copy(aOverride.children, std::back_inserter(aComponent.children));
  aComponent.source = aOverride.source;
  aComponent.line = aOverride.line;
}

// The component that an element such as <Image name="…"> stands for, without what belongs to its object.
XmlElement ComponentPartOf(const XmlElement& aElement) {
  XmlElement lComponent{aElement.name, aElement.attributes, {}, {}, aElement.source, aElement.line};
  std::erase_if(lComponent.attributes, [](const XmlAttribute& a) { return IsObjectAttribute(a.name); });
  // Only fields are taken; Apply handles the other children as parts of the object.
  std::ranges::copy_if(aElement.children, std::back_inserter(lComponent.children), IsField);
  return lComponent;
}

class Expander {
 public:
  Expander(std::shared_ptr<Pack> aPack, int aDepth) : pack(std::move(aPack)), depth(aDepth) {}

  // An element that declares parameters is expanded with their defaults.
  Blueprint ExpandRoot(const XmlElement& aElement) const { return ExpandWith(aElement, DefaultsOf(aElement)); }

 private:
  // Takes a copy, because SubstituteAll edits the element and the template's XML must keep its "$"
  // names for the next use.
  Blueprint ExpandWith(XmlElement aElement, const Arguments& aArguments) const {
    if (!aArguments.empty()) SubstituteAll(aElement, aArguments);
    return Expand(aElement);
  }

  Blueprint Expand(const XmlElement& aElement) const {
    const std::string lTemplate = TemplateOf(aElement);
    const bool lIsComponent = aElement.name != "Object" && !Contains(aElement.name, ".");
    Blueprint lBlueprint = lTemplate.empty() ? Blueprint() : ExpandTemplate(lTemplate, aElement, lIsComponent);
    // With a template, ExpandTemplate checks the attributes against its parameters, and on a
    // component the others are fields, so only a plain object is checked here.
    if (lTemplate.empty() && !lIsComponent) RefuseOtherAttributes(aElement);
    // A name that came from the template stays, and otherwise the id or the tag serves. A "name"
    // attribute replaces any of these later, in Apply.
    if (lBlueprint.name.empty()) lBlueprint.name = aElement.AttributeOr("id", aElement.name);
    // All components present at this point came from the template, so the element's own may merge
    // with one of them.
    if (lIsComponent) AddComponent(lBlueprint, ComponentPartOf(aElement), lBlueprint.components.size());
    Apply(aElement, lBlueprint, !lTemplate.empty(), lIsComponent);
    return lBlueprint;
  }

  Blueprint ExpandTemplate(const std::string& aName, const XmlElement& aUser, bool aUserIsComponent) const {
    const std::shared_ptr<Pack> lPack = Assets::Locate(Template::kFolder, aName, pack);
    if (!lPack) throw ContentError(aUser, fmt::format("there is no template \"{}\"", aName));
    if (depth >= kMaxTemplateDepth)
      throw ContentError(aUser, fmt::format("the template \"{}\" contains itself", aName));
    const XmlElement& lTemplate = lPack->Xml(Template::kFolder, aName);
    Arguments lArguments = DefaultsOf(lTemplate);
    for (const auto& [lName, lValue, lOrigin] : aUser.attributes) {
      if (lArguments.contains(lName)) {
        // Recording the user marks the value as passed, so that mistakes in it are reported there.
        // A parameter that shares its name with an object attribute also takes effect on the
        // object, since Apply reads the same element.
        lArguments[lName] = {lValue, lOrigin, &aUser};
      } else if (!IsObjectAttribute(lName) && !aUserIsComponent) {
        throw ContentError(aUser, fmt::format("the template \"{}\" has no parameter \"{}\"", aName, lName));
      }
    }
    try {
      // Hands on its own pack and not the one where the template was found, so that nested
      // templates are looked for in the same first pack.
      return Expander(pack, depth + 1).ExpandWith(lTemplate, lArguments);
    } catch (const ContentError& lError) {
      // Only the outermost level adds its user's place, so the message gains it once however deep
      // the mistake lies.
      if (depth > 0) throw;
      throw ContentError(aUser, lError.what());
    }
  }

  static void RefuseOtherAttributes(const XmlElement& aElement) {
    for (const XmlAttribute& lAttribute : aElement.attributes) {
      if (IsObjectAttribute(lAttribute.name) || (aElement.name == "Edit" && lAttribute.name == "path")) continue;
      throw ContentError(aElement, fmt::format("an object has no attribute \"{}\"", lAttribute.name));
    }
  }

  // Only the first aInherited components came from a template, and can be merged into.
  static void AddComponent(Blueprint& aBlueprint, const XmlElement& aComponent, size_t aInherited) {
    const std::span lInherited(aBlueprint.components.data(), aInherited);
    const auto lSame = std::ranges::find(lInherited, aComponent.name, &XmlElement::name);
    lSame == lInherited.end() ? aBlueprint.components.push_back(aComponent) : Merge(*lSame, aComponent);
  }

  void Apply(const XmlElement& aElement, Blueprint& aBlueprint, bool aUsesSlot, bool aHasFields) const {
    ReadObjectAttributes(aElement, aBlueprint);
    // Counted before any child is read, so two components of one type written side by side stay
    // two when none was inherited, instead of merging.
    const size_t lInherited = aBlueprint.components.size();
    for (const XmlElement& lChild : aElement.children) {
      if (IsField(lChild)) {
        // Under a component the field was already taken by ComponentPartOf and is skipped here.
        // Under an Object or an Edit there is no component that could own it.
        if (!aHasFields) throw ContentError(lChild, fmt::format("<{}> must be inside a component", lChild.name));
      } else if (lChild.name == "Edit") {
        RefuseOtherAttributes(lChild);
        // Edit works on the found object itself, so children added here go directly under it and
        // not into a slot, unless they say "into".
        Apply(lChild, FindInside(aBlueprint, lChild.AttributeOr("path"), lChild), false, false);
      } else if (lChild.name == "Remove") {
        RemoveFrom(aBlueprint, &FindInside(aBlueprint, lChild.AttributeOr("path"), lChild));
      } else if (IsObject(lChild)) {
        AddChild(lChild, aBlueprint, aUsesSlot);
      } else {
        AddComponent(aBlueprint, lChild, lInherited);
      }
    }
  }

  void AddChild(const XmlElement& aElement, Blueprint& aBlueprint, bool aUsesSlot) const {
    Blueprint lChild = Expand(aElement);
    Blueprint* lParent = aUsesSlot ? SlotOf(aBlueprint) : &aBlueprint;
    // An explicit "into" goes before the slot, and is searched from the object and not from its
    // slot.
    if (const std::string* lInto = aElement.Attribute("into")) lParent = &FindInside(aBlueprint, *lInto, aElement);
    // The slots of a template that is used here were for this user, unless the user marks the object itself as one.
    if (!TemplateOf(aElement).empty()) CloseSlots(lChild, aElement);
    lParent->children.push_back(std::move(lChild));
  }

  // The innermost slot, so that a template built on another can offer one of its own.
  static Blueprint* SlotOf(Blueprint& aBlueprint) {
    // Repeats from each slot found until there is none below it, and gives the object itself if it
    // has no slot.
    Blueprint* lSlot = FindShallowest(aBlueprint, [](const Blueprint& a) { return a.isSlot; });
    return lSlot ? SlotOf(*lSlot) : &aBlueprint;
  }

  static bool MarksSlot(const XmlElement& aElement) {
    // The mere presence of the attribute counts, whatever its value, on the element or anywhere
    // below it.
    return aElement.Attribute("slot") || std::ranges::any_of(aElement.children, MarksSlot);
  }

  static void CloseSlots(Blueprint& aBlueprint, const XmlElement& aUser) {
    if (MarksSlot(aUser)) return;
    while (Blueprint* lSlot = FindShallowest(aBlueprint, [](const Blueprint& a) { return a.isSlot; })) {
      lSlot->isSlot = false;
    }
  }

  std::shared_ptr<Pack> pack;
  int depth;
};

}  // namespace

Blueprint Blueprint::From(const XmlElement& aElement, const std::shared_ptr<Pack>& aPack) {
  return Expander(aPack, 0).ExpandRoot(aElement);
}

}  // namespace zyla
