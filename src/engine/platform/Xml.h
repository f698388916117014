// An XML element with everything below it, as a plain value that remembers where it was written.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zyla {

struct XmlAttribute {
  std::string name;
  std::string value;
  // "source:line" where the value was written, when that is not its element: a template's parameter passed in.
  std::shared_ptr<const std::string> origin;
};

struct XmlElement {
  // Content made from another file names the place it was made from in this attribute, "file:line", so that a mistake
  // found in it is reported there. Its children are taken to come from the same place.
  static constexpr const char* kAuthoredAt = "data-source";

  // The root element, or nothing and "source:line: what is wrong" in aError.
  static std::optional<XmlElement> Parse(std::string_view aText, const std::string& aSource,
                                         std::string* aError = nullptr);

  // Null when absent.
  const std::string* Attribute(std::string_view aName) const;
  const XmlElement* Child(std::string_view aName) const;

  std::string AttributeOr(std::string_view aName, std::string_view aFallback = {}) const;

  // All the text at and below it, in order, without the markup.
  std::string InnerText() const;

  // "source:line"
  std::string Where() const;

  std::string name;
  std::vector<XmlAttribute> attributes;
  std::vector<XmlElement> children;
  std::string text;  // its own character data and CDATA, joined
  std::shared_ptr<const std::string> source;
  int line = 0;
  size_t textBefore = 0;  // how much of its parent's text precedes it
};

// An element's start tag: its name and the offset of its '<'.
struct XmlOpenTag {
  std::string name;
  std::ptrdiff_t offset = 0;
};

// In text that a parser found torn, the element that is left open: the one that an end tag of another, or the end of
// the text, finds still open. So that a mistake is told where it was written, not only where the parser noticed it.
std::optional<XmlOpenTag> FindUnclosedElement(std::string_view aText);

}  // namespace zyla
