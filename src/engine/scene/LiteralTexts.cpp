/*
 * Walks the XML of a pack's templates and scenes and records a message where a value written out
 * in letters ends up in a Text. Which attributes count is worked out per template: Finder follows
 * "$" references from a template's texts back to its parameters, through nested templates too, and
 * keeps the answer by name. Visit and TextParameters call each other for this, so one Finder
 * serves the whole search. The messages gather in found and are moved out at the end.
 */
#include "engine/scene/LiteralTexts.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "engine/assets/Assets.h"
#include "engine/base/Strings.h"
#include "engine/platform/Xml.h"
#include "engine/scene/Template.h"

namespace zyla {
namespace {

// The slash matters: "tester/log" is skipped, while "testers/log" is looked at.
bool IsDeveloperOnly(std::string_view aTemplate) { return aTemplate == "tester" || aTemplate.starts_with("tester/"); }

// An element named "ui.Button" uses the template "ui/Button"; a name without a dot leaves it to
// the template attribute. Visit takes an empty result to mean no template.
std::string TemplateOf(const XmlElement& aElement) {
  return Contains(aElement.name, ".") ? ReplaceAll(aElement.name, ".", "/") : aElement.AttributeOr("template");
}

std::set<std::string> ParametersOf(const XmlElement& aTemplate) {
  std::set<std::string> lNames;
  for (const std::string& lParameter : SplitTrimmed(aTemplate.AttributeOr("params"), ';')) {
    // Cuts off a default: "label=Play" gives "label". Without "=" find returns npos, and substr
    // keeps the whole entry.
    lNames.insert(lParameter.substr(0, lParameter.find('=')));
  }
  return lNames;
}

// The names of the parameters that a value passes on, such as "label" in "$label".
std::vector<std::string> ParametersIn(std::string_view aValue) {
  std::vector<std::string> lNames;
  for (size_t lDollar = aValue.find('$'); lDollar != std::string_view::npos; lDollar = aValue.find('$', lDollar + 1)) {
    size_t lEnd = lDollar + 1;
    while (lEnd < aValue.size() && std::isalnum(static_cast<unsigned char>(aValue[lEnd]))) ++lEnd;
    // "$a$b" gives "a" and "b"; a "$" with no letter or digit behind it gives an empty name.
    lNames.emplace_back(aValue.substr(lDollar + 1, lEnd - lDollar - 1));
  }
  return lNames;
}

bool IsWrittenOut(std::string_view aValue) {
  return !Contains(aValue, "$") &&
         std::ranges::any_of(aValue, [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
}

class Finder {
 public:
  explicit Finder(std::shared_ptr<Pack> aPack) : pack(std::move(aPack)) {}

  // aTemplate is the template's name, or empty for a scene.
  void Look(const XmlElement& aElement, const std::string& aTemplate) {
    const auto lReport = [&](const XmlElement& aAt, const std::string& aValue) {
      if (!IsWrittenOut(aValue)) return;
      found.push_back(fmt::format(
          "{}: \"{}\" is written out where the player reads it; give it a key in the menu's translation file",
          aAt.Where(), aValue));
    };
    Visit(aElement, lReport);
    if (aTemplate.empty()) return;
    for (const std::string& lParameter : SplitTrimmed(aElement.AttributeOr("params"), ';')) {
      const size_t lEquals = lParameter.find('=');
      // A default can reach the player as well: with params="label=Play", "Play" is reported if
      // label reaches a text.
      if (lEquals != std::string::npos && TextParameters(aTemplate).contains(lParameter.substr(0, lEquals))) {
        lReport(aElement, lParameter.substr(lEquals + 1));
      }
    }
  }

  std::vector<std::string> found;

 private:
  // Calls aSink with every value below aElement that ends up as a text.
  template <class Sink>
  void Visit(const XmlElement& aElement, const Sink& aSink) {
    const std::string lTemplate = TemplateOf(aElement);
    const std::set<std::string> lTexts = lTemplate.empty() ? std::set<std::string>{} : TextParameters(lTemplate);
    for (const XmlAttribute& lAttribute : aElement.attributes) {
      if ((aElement.name == "Text" && lAttribute.name == "text") || lTexts.contains(lAttribute.name)) {
        aSink(aElement, lAttribute.value);
      }
    }
    for (const XmlElement& lChild : aElement.children) {
      if (aElement.name == "Text" && lChild.name == "text") aSink(lChild, lChild.InnerText());
      Visit(lChild, aSink);
    }
  }

  // The parameters of a template that reach a text, below it or through the templates it uses.
  const std::set<std::string>& TextParameters(const std::string& aTemplate) {
    if (const auto lKnown = texts.find(aTemplate); lKnown != texts.end()) return lKnown->second;
    std::set<std::string>& lTexts = texts[aTemplate];  // empty while it is being worked out, against loops
    const std::shared_ptr<Pack> lPack = Assets::Locate(Template::kFolder, aTemplate, pack);
    // The empty entry stays behind, so a template that can't be found is looked up once and counts
    // as having no text parameters.
    if (!lPack) return lTexts;
    const XmlElement& lElement = lPack->Xml(Template::kFolder, aTemplate);
    const std::set<std::string> lOwn = ParametersOf(lElement);
    std::set<std::string> lFound;
    Visit(lElement, [&](const XmlElement&, const std::string& aValue) {
      for (const std::string& lName : ParametersIn(aValue)) {
        // If this template passes caption="$label" to another whose caption reaches a text, label
        // reaches one here too. Names that are not its own parameters are dropped.
        if (lOwn.contains(lName)) lFound.insert(lName);
      }
    });
    return texts[aTemplate] = std::move(lFound);
  }

  std::shared_ptr<Pack> pack;
  std::map<std::string, std::set<std::string>> texts;
};

}  // namespace

std::vector<std::string> FindLiteralTexts(const std::shared_ptr<Pack>& aPack) {
  Finder lFinder(aPack);
  for (const std::string& lName : aPack->Names(Template::kFolder)) {
    if (!IsDeveloperOnly(lName)) lFinder.Look(aPack->Xml(Template::kFolder, lName), lName);
  }
  for (const std::string& lName : aPack->Names("scenes")) lFinder.Look(aPack->Xml("scenes", lName), {});
  return std::move(lFinder.found);
}

}  // namespace zyla
