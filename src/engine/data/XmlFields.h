// Reading described values from content files. Every mistake throws a ContentError that says where it was written.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Error.h"
#include "engine/data/Shape.h"
#include "engine/platform/Xml.h"

namespace zyla {

class ContentError : public Error {
 public:
  ContentError(const XmlElement& aElement, const std::string& aWhat) : Error(aElement.Where() + ": " + aWhat) {}
  // At the place where the attribute's value was written.
  ContentError(const XmlElement& aElement, const XmlAttribute& aAttribute, const std::string& aWhat)
      : Error((aAttribute.origin ? *aAttribute.origin : aElement.Where()) + ": " + aWhat) {}
};

// "source:line: what", at the place in aElement where the error's field was written: the attribute's value, the element
// of a list's item, or else the nearest element that holds it. The message names the last field of its path.
std::string Locate(const XmlElement& aElement, const FieldError& aError);

// Reads aElement's attributes and child elements into the fields they name, and runs the AfterRead hooks.
void ReadFields(const TypeInfo& aType, void* aInstance, const XmlElement& aElement, const ReadContext& aContext,
                std::initializer_list<std::string_view> aIgnoredAttributes = {});

void ReadElement(const Shape& aShape, void* aValue, const XmlElement& aElement, const ReadContext& aContext);
void ReadText(const Shape& aShape, void* aValue, std::string_view aText, const ReadContext& aContext);

// Content given as text rather than in a pack.
XmlElement ParseContent(std::string_view aXml);

const TypeInfo& TypeNamedBy(const XmlElement& aElement);

// A new instance of the registered type that aElement's tag names, with no field read yet.
template <class Base>
std::unique_ptr<Base> CreateNamedBy(const XmlElement& aElement) {
  std::unique_ptr<Owner> lMade = TypeNamedBy(aElement).create();
  if (!dynamic_cast<Base*>(lMade.get())) throw ContentError(aElement, "<" + aElement.name + "> can't be used here");
  return std::unique_ptr<Base>(dynamic_cast<Base*>(lMade.release()));
}

// Binds one action such as "Close" or "Shop:Buy(3)". The result takes the argument to use when the action has none.
Callback<std::string_view> BindAction(std::string_view aAction, const ReadContext& aContext);

// A data asset of the type that aElement's tag names, read and loaded.
std::shared_ptr<AssetBase> ReadDataAsset(const XmlElement& aElement, const ReadContext& aContext,
                                         const std::string& aName = {});

}  // namespace zyla
