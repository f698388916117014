/*
 * Parses XML text with pugixml and copies the result into plain XmlElement values that know their
 * source and line. XmlElement::Parse runs one XmlReader, whose Read loads the text, explains a tag
 * mismatch through FindUnclosedElement, and otherwise lets Copy walk the tree. Line numbers come
 * from one forward count over the text, so the reader must ask for offsets in document order. The
 * lookup methods then work on the finished tree alone.
 */
#include "engine/platform/Xml.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <pugixml.hpp>

namespace zyla {
namespace {

// Serves one Read, since counted and line only move forward. text is a view, so the caller's
// buffer must outlive the reader.
class XmlReader {
 public:
  XmlReader(std::string_view aText, const std::string& aSource)
      : text(aText), source(std::make_shared<const std::string>(aSource)) {}

  bool Read(XmlElement& aRoot) {
    pugi::xml_document lDocument;
    // Whitespace alone is kept only where it is an element's whole content; the indentation
    // between child elements is dropped.
    const auto lResult = lDocument.load_buffer(text.data(), text.size(),
                                               pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_utf8);
    if (lResult.status == pugi::status_end_element_mismatch) {
      if (const std::optional<XmlOpenTag> lOpen = FindUnclosedElement(text)) {
        // Computed first because LineAt only moves forward and the order in which a call's
        // arguments are evaluated is unspecified.
        const int lOpened = LineAt(lOpen->offset);
        error = fmt::format("{}:{}: <{}> is never closed (noticed at line {})", *source, lOpened, lOpen->name,
                            LineAt(lResult.offset));
        return false;
      }
    }
    if (!lResult) return Fail(lResult.offset, lResult.description());
    const pugi::xml_node lRoot = lDocument.document_element();
    if (!Copy(lRoot, aRoot, 0, {})) return false;
    return !lRoot.next_sibling() || Fail(lRoot.next_sibling().offset_debug(), "a second root element");
  }

  const std::string& Error() const { return error; }

 private:
  static constexpr int kDeepest = 128;

  // aAuthored is where generated content says its parent was written.
  bool Copy(pugi::xml_node aNode, XmlElement& aElement, int aDepth, const XmlElement& aAuthored) {
    const std::ptrdiff_t lOffset = aNode.offset_debug();
    if (aDepth > kDeepest) return Fail(lOffset, "nested too deeply");
    aElement.name = aNode.name();
    aElement.source = aAuthored.source ? aAuthored.source : source;
    aElement.line = aAuthored.source ? (LineAt(lOffset), aAuthored.line) : LineAt(lOffset);
    for (const pugi::xml_attribute lAttribute : aNode.attributes()) {
      if (aElement.Attribute(lAttribute.name()))
        return Fail(lOffset, fmt::format("{} is set twice", lAttribute.name()));
      // Overrides the place inherited from the parent. The marker is not added to attributes, so
      // Attribute does not find it.
      if (std::string_view(lAttribute.name()) == XmlElement::kAuthoredAt) {
        SetAuthoredAt(aElement, lAttribute.value());
      } else {
        aElement.attributes.push_back({lAttribute.name(), lAttribute.value()});
      }
    }
    // Compares pointers, not names: a place that names this same file is still passed down,
    // because SetAuthoredAt makes a new string. Children inherit the line too.
    const XmlElement lAuthored{.source = aElement.source != source ? aElement.source : nullptr, .line = aElement.line};
    for (const pugi::xml_node lChild : aNode.children()) {
      if (lChild.type() != pugi::node_element) {
        aElement.text += lChild.value();
      } else if (!Copy(lChild, aElement.children.emplace_back(), aDepth + 1, lAuthored)) {
        return false;
      } else {
        aElement.children.back().textBefore = aElement.text.size();
      }
    }
    return true;
  }

  // "file:line"
  static void SetAuthoredAt(XmlElement& aElement, std::string_view aPlace) {
    // The last colon splits, so C:/ui/a.xml:12 gives C:/ui/a.xml and 12. Without a colon the
    // inherited place stays; a line that is no number becomes 0.
    const size_t lColon = aPlace.rfind(':');
    if (lColon == std::string_view::npos) return;
    aElement.source = std::make_shared<const std::string>(aPlace.substr(0, lColon));
    aElement.line = std::atoi(std::string(aPlace.substr(lColon + 1)).c_str());
  }

  // Offsets are asked for in rising order, so every line is counted once.
  int LineAt(std::ptrdiff_t aOffset) {
    // An offset behind the count, such as the -1 that pugixml gives for an unknown one, yields the
    // current line.
    const std::ptrdiff_t lEnd = std::clamp(aOffset, counted, std::ssize(text));
    line += static_cast<int>(std::count(text.begin() + counted, text.begin() + lEnd, '\n'));
    counted = lEnd;
    return line;
  }

  bool Fail(std::ptrdiff_t aOffset, std::string_view aMessage) {
    error = fmt::format("{}:{}: {}", *source, LineAt(aOffset), aMessage);
    return false;
  }

  std::string_view text;
  std::shared_ptr<const std::string> source;
  std::ptrdiff_t counted = 0;
  int line = 1;
  std::string error;
};

}  // namespace

// Walks the tags with a stack of open elements. If a holds an open b and the end tag of a comes
// next, b is on top of the stack and is returned. An end tag with nothing open gives nothing, and
// Read then falls back to the parser's own message.
std::optional<XmlOpenTag> FindUnclosedElement(std::string_view aText) {
  std::vector<XmlOpenTag> lOpen;
  for (size_t i = aText.find('<'); i != std::string_view::npos; i = aText.find('<', i + 1)) {
    const std::string_view lRest = aText.substr(i);
    if (lRest.starts_with("<!--") || lRest.starts_with("<![CDATA[") || lRest.starts_with("<?") ||
        lRest.starts_with("<!")) {
      // Comments and CDATA may hold '<' and '>', so each is skipped to its own terminator. Both
      // also start like a declaration, so they must be told apart from one first.
      const char* lEnd = lRest.starts_with("<!--") ? "-->" : lRest.starts_with("<![CDATA[") ? "]]>" : ">";
      i = aText.find(lEnd, i);
      if (i == std::string_view::npos) return std::nullopt;
      continue;
    }
    const bool lCloses = lRest.starts_with("</");
    const size_t lNameStart = i + (lCloses ? 2 : 1);
    const size_t lNameEnd = aText.find_first_of(" \t\r\n/>", lNameStart);
    if (lNameEnd == std::string_view::npos) break;
    std::string lName(aText.substr(lNameStart, lNameEnd - lNameStart));
    // The tag ends at the first '>' outside a quoted value.
    size_t lEnd = lNameEnd;
    for (char lQuote = 0; lEnd < aText.size() && (lQuote || aText[lEnd] != '>'); ++lEnd) {
      if (lQuote && aText[lEnd] == lQuote)
        lQuote = 0;
      else if (!lQuote && (aText[lEnd] == '"' || aText[lEnd] == '\''))
        lQuote = aText[lEnd];
    }
    // A tag cut off by the end of the text is not pushed, so the result is the element around it.
    if (lEnd == aText.size()) break;
    if (lCloses) {
      if (lOpen.empty() || lOpen.back().name != lName)
        return lOpen.empty() ? std::nullopt : std::optional(lOpen.back());
      lOpen.pop_back();
    } else if (aText[lEnd - 1] != '/') {
      lOpen.push_back({std::move(lName), static_cast<std::ptrdiff_t>(i)});
    }
    i = lEnd;
  }
  return lOpen.empty() ? std::nullopt : std::optional(lOpen.back());
}

std::optional<XmlElement> XmlElement::Parse(std::string_view aText, const std::string& aSource, std::string* aError) {
  XmlReader lReader(aText, aSource);
  if (XmlElement lRoot; lReader.Read(lRoot)) return lRoot;
  if (aError) *aError = lReader.Error();
  return std::nullopt;
}

const std::string* XmlElement::Attribute(std::string_view aName) const {
  const auto lFound = std::ranges::find(attributes, aName, &XmlAttribute::name);
  return lFound == attributes.end() ? nullptr : &lFound->value;
}

const XmlElement* XmlElement::Child(std::string_view aName) const {
  const auto lFound = std::ranges::find(children, aName, &XmlElement::name);
  return lFound == children.end() ? nullptr : &*lFound;
}

std::string XmlElement::AttributeOr(std::string_view aName, std::string_view aFallback) const {
  const std::string* lValue = Attribute(aName);
  return lValue ? *lValue : std::string(aFallback);
}

std::string XmlElement::InnerText() const {
  std::string lText;
  size_t lTaken = 0;
  for (const XmlElement& lChild : children) {
    // Splices each child's text in where it stood: with text "ac" and a child "x" whose textBefore
    // is 1, the result is "axc".
    lText += text.substr(lTaken, lChild.textBefore - lTaken) + lChild.InnerText();
    lTaken = lChild.textBefore;
  }
  return lText + text.substr(lTaken);
}

std::string XmlElement::Where() const { return fmt::format("{}:{}", source ? *source : name, line); }

}  // namespace zyla
